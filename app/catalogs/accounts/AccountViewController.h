#pragma once

#include "Account.h"
#include "AccountEditor.h"
#include "AccountView.h"

#include <ListCatalogController.h>
#include <NestedAdd.h>
#include <Subscription.h>

#include <QPointer>

#include <memory>
#include <vector>

class AccountTypeViewController;
class QWidget;
struct Notification;

// The account catalog: loads accounts and account types (each account linked to its type by
// id), runs the account editor (a type can be added from inside it, through the account type
// catalog's editor), stores the hidden and default marks, and reloads when postings change
// balances. No write of it changes a balance: posting owns them.
class AccountViewController : public ListCatalogController
{
    Q_OBJECT

public:
    AccountViewController(AccountView *view, AccountTypeViewController *typeController,
                          QObject *parent = nullptr);

    AccountView *view() const { return static_cast<AccountView *>(listPage()); }
    QList<Account *> accounts() const { return recordsAs<Account>(); }
    const QList<AccountType *> &accountTypes() const { return m_typeList; }
    AccountEditor *editor() const { return static_cast<AccountEditor *>(listEditor()); }
    bool isAddingNewAccountType() const { return m_typeAdd.isWaiting(); }

    void prepareAccounts() { load(); }
    void prepareAccountTypes();

    void addAccount(QWidget *anchor) { add(anchor); }
    // Opens the account type editor from inside the account editor; a type stored there becomes
    // the account's chosen type.
    void addAccountType(QWidget *anchor);

    // The marks ticked in the page: one transaction each, every mark back on a refusal.
    bool updateAccount(Account *account);
    bool setAccountHidden(Account *account, bool hidden);
    bool setAccountDefault(Account *account, bool isDefault);

    // A copy of the listed type with that id, or a new "New Account Type".
    std::unique_ptr<AccountType> getAccountTypeWithID(qint64 id) const;
    QString getNameOfAccountTypeWithID(qint64 id) const;

protected:
    void linkRecords(const QList<QObject *> &) override { prepareAccountTypes(); }
    void prepareEdited(QObject &record, bool isNew) override;
    bool prepareWrite(QObject &record, Write &write) override;

private:
    void updateAccountTypes(const Notification &notification);
    void refreshRows();

    QPointer<AccountTypeViewController> m_typeController;
    std::vector<std::unique_ptr<AccountType>> m_types;
    QList<AccountType *> m_typeList;
    NestedAdd m_typeAdd;
    std::vector<Subscription> m_subscriptions;
};
