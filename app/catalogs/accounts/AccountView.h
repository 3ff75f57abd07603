#pragma once

#include <CatalogPage.h>

#include <QPointer>

class AccountViewController;
class QPushButton;
class RecordTreeItemModel;

// The account page: currency flag, name, type, balance and the default and hidden marks
// (stored where they are ticked, one default account at most), sorting by name, type or
// balance, export.
class AccountView : public CatalogPage
{
    Q_OBJECT

public:
    explicit AccountView(QWidget *parent = nullptr);

    void setController(AccountViewController *controller);
    AccountViewController *controller() const;
    RecordTreeItemModel *treeModel() const { return m_model; }
    QPushButton *addButton() const { return m_addButton; }

    // Shows the controller's list afresh.
    void reloadData();
    // Redraws the rows in the controller's order (marks changed in place).
    void refreshRows();

protected:
    QStringList exportCells(const QObject &record) const override;

private:
    void sortBy(const QString &identifier, Qt::SortOrder order);

    QPointer<AccountViewController> m_controller;
    RecordTreeItemModel *m_model;
    QPushButton *m_addButton;
};
