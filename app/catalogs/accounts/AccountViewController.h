#pragma once

#include "Account.h"
#include "AccountEditor.h"
#include "AccountView.h"

#include <CatalogController.h>
#include <Subscription.h>

#include <QPointer>
#include <QRect>

#include <memory>
#include <vector>

class AccountTypeViewController;
class QWidget;
struct Notification;

// The account catalog: loads accounts and account types (each account linked to its type by
// id), runs the account editor (a type can be added from inside it, through the account type
// catalog's editor), stores the hidden and default marks, and reloads when postings change
// balances. No write of it changes a balance: posting owns them.
class AccountViewController : public CatalogController
{
    Q_OBJECT

public:
    AccountViewController(AccountView *view, AccountTypeViewController *typeController,
                          QObject *parent = nullptr);
    ~AccountViewController() override;

    AccountView *view() const { return m_view; }
    const QList<Account *> &accounts() const { return m_list; }
    const QList<AccountType *> &accountTypes() const { return m_typeList; }
    AccountEditor *editor() const { return m_editor; }
    bool isAddingNewAccountType() const { return m_addNewAccountType; }

    void prepareAccounts();
    void prepareAccountTypes();
    // "type" sorts by type name, "balance" by balance, any other key by name.
    void sortAccounts(const QString &key, bool ascending);

    void addAccount(QWidget *anchor);
    void editAccount(Account *account, const QRect &rowRect);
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

private:
    void writeAccount(QObject *record);
    void updateAccountTypes(const Notification &notification);
    void refreshRows();

    QPointer<AccountView> m_view;
    QPointer<AccountTypeViewController> m_typeController;
    QPointer<AccountEditor> m_editor;
    std::vector<std::unique_ptr<Account>> m_accounts;
    QList<Account *> m_list;
    std::vector<std::unique_ptr<AccountType>> m_types;
    QList<AccountType *> m_typeList;
    bool m_addNewAccountType = false;
    std::vector<Subscription> m_subscriptions;
};
