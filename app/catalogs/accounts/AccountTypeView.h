#pragma once

#include <CatalogPage.h>

#include <QPointer>

class AccountTypeViewController;
class QPushButton;
class RecordTreeItemModel;

// The account type page: name, description and the hidden mark (stored where it is ticked),
// sorting by name or description, export.
class AccountTypeView : public CatalogPage
{
    Q_OBJECT

public:
    explicit AccountTypeView(QWidget *parent = nullptr);

    void setController(AccountTypeViewController *controller);
    AccountTypeViewController *controller() const;
    RecordTreeItemModel *treeModel() const { return m_model; }
    QPushButton *addButton() const { return m_addButton; }

    // Shows the controller's list afresh.
    void reloadData();

protected:
    QStringList exportCells(const QObject &record) const override;

private:
    bool storeHidden(QObject &record, bool hidden);
    void sortBy(const QString &identifier, Qt::SortOrder order);

    QPointer<AccountTypeViewController> m_controller;
    RecordTreeItemModel *m_model;
    QPushButton *m_addButton;
};
