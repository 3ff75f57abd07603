#pragma once

#include <CatalogPage.h>

#include <QPointer>

class ManagerViewController;
class QPushButton;
class RecordTreeItemModel;

// The employee page: name, job position, balance (red below 0, black at 0, blue above) and
// the hidden mark (stored when ticked), sorted by a header click, exported as a table.
class ManagerView : public CatalogPage
{
    Q_OBJECT

public:
    explicit ManagerView(QWidget *parent = nullptr);

    void setController(ManagerViewController *controller) { m_controller = controller; }
    ManagerViewController *controller() const { return m_controller; }
    RecordTreeItemModel *treeModel() const { return m_model; }
    QPushButton *addButton() const { return m_addButton; }

    // Shows the controller's list afresh.
    void reloadData();
    // Shows the same rows with their values read again.
    void refreshRows();

protected:
    QStringList exportCells(const QObject &record) const override;

private:
    QList<QObject *> rows() const;
    bool storeHidden(QObject &record, bool hidden);

    QPointer<ManagerViewController> m_controller;
    RecordTreeItemModel *m_model;
    QPushButton *m_addButton;
};
