#pragma once

#include <ListCatalogPage.h>

class Account;
class AccountViewController;

// The account page: currency flag, name, type, balance and the default and hidden marks
// (stored where they are ticked, one default account at most), sorting by name, type or
// balance, export (the currency by its code).
class AccountView : public ListCatalogPage
{
    Q_OBJECT

public:
    explicit AccountView(QWidget *parent = nullptr);

    RecordListItemModel *treeModel() const { return listModel(); }

protected:
    QStringList exportCells(const QObject &record) const override;

private:
    RecordColumn storedFlag(const QString &identifier, const QString &title,
                            bool (AccountViewController::*store)(Account *, bool));
};
