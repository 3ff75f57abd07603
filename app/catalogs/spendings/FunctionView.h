#pragma once

#include <CatalogPage.h>

#include <QPointer>

class FunctionViewController;
class QPushButton;
class RecordTreeItemModel;

// The job position page: name, salary and the hidden mark (stored when ticked), sorted by a
// header click (salary by amount, any other column by name), exported as a table.
class FunctionView : public CatalogPage
{
    Q_OBJECT

public:
    explicit FunctionView(QWidget *parent = nullptr);

    void setController(FunctionViewController *controller) { m_controller = controller; }
    FunctionViewController *controller() const { return m_controller; }
    RecordTreeItemModel *treeModel() const { return m_model; }
    QPushButton *addButton() const { return m_addButton; }

    // Shows the controller's list afresh.
    void reloadData();

protected:
    QStringList exportCells(const QObject &record) const override;

private:
    QList<QObject *> rows() const;
    bool storeHidden(QObject &record, bool hidden);

    QPointer<FunctionViewController> m_controller;
    RecordTreeItemModel *m_model;
    QPushButton *m_addButton;
};
