#include "AccountViewController.h"

#include "AccountStore.h"
#include "AccountTypeLinks.h"
#include "AccountTypeViewController.h"

#include <Connector.h>
#include <Constants.h>
#include <NameOrder.h>
#include <NotificationCenter.h>
#include <TaggedPopUpButton.h>

#include <QPushButton>

AccountViewController::AccountViewController(AccountView *view, AccountTypeViewController *typeController,
                                             QObject *parent)
    : ListCatalogController(Account::staticMetaObject, parent), m_typeController(typeController),
      m_typeAdd(notificationCenter(), AccountTypeAddCanceledNotification)
{
    setListPage(view);
    auto *editor = new AccountEditor(view);
    setEditor(editor, tr("Add New Account"), tr("Edit Account"));
    setChangeNotification(AccountChangedNotification);
    setSortText(QStringLiteral("typeName"), [](const QObject &account) {
        return static_cast<const Account &>(account).accountTypeName();
    });
    setSortLess(QStringLiteral("balance"), [](const QObject &a, const QObject &b) {
        return static_cast<const Account &>(a).innerBalance() <
               static_cast<const Account &>(b).innerBalance();
    });
    connect(editor->addTypeButton(), &QPushButton::clicked, this,
            [this, editor] { addAccountType(editor->addTypeButton()); });
    if (m_typeController)
        m_typeAdd.setAdder([this](QWidget *anchor) {
            if (m_typeController)
                m_typeController->addAccountType(anchor);
        });
    NotificationCenter &center = notificationCenter();
    m_subscriptions.push_back(center.observe(AccountTypeChangedNotification,
                                             [this](const Notification &note) { updateAccountTypes(note); }));
    m_subscriptions.push_back(
        center.observe(AccountBalanceChangedNotification, [this](const Notification &) { load(); }));
}

void AccountViewController::prepareAccountTypes()
{
    std::vector<std::unique_ptr<AccountType>> previous = std::move(m_types);
    m_types = connector().freeSQL<AccountType>();
    m_typeList.clear();
    for (const auto &type : m_types)
        m_typeList.append(type.get());
    NameOrder::stableSortByName(m_typeList, [](AccountType *type) { return type->name(); });
    // Every account shows its own type, whatever the mapping list linked.
    AccountTypeLinks::link(accounts(), m_typeList);
    editor()->setAccountTypes(m_typeList);
}

void AccountViewController::prepareEdited(QObject &record, bool isNew)
{
    if (isNew)
        return;
    auto &account = static_cast<Account &>(record);
    account.setAccountType(getAccountTypeWithID(account.accountTypeID()).release());
}

bool AccountViewController::prepareWrite(QObject &record, Write &write)
{
    auto &account = static_cast<Account &>(record);
    if (account.currencyID() == 0) {
        editor()->showCurrencyMissing();
        return false;
    }
    account.setAccountType(getAccountTypeWithID(account.accountTypeID()).release());
    write.postingOwned = "innerBalance";
    return true;
}

void AccountViewController::addAccountType(QWidget *anchor)
{
    m_typeAdd.open(anchor);
}

bool AccountViewController::updateAccount(Account *account)
{
    AccountStore store(connector());
    return account && (store.update(*account) || refuseWrite(store.refusal()));
}

bool AccountViewController::setAccountHidden(Account *account, bool hidden)
{
    AccountStore store(connector());
    const bool stored = account && (store.setHidden(*account, hidden) || refuseWrite(store.refusal()));
    refreshRows();
    return stored;
}

bool AccountViewController::setAccountDefault(Account *account, bool isDefault)
{
    AccountStore store(connector());
    const bool stored =
        account && (store.setDefault(accounts(), *account, isDefault) || refuseWrite(store.refusal()));
    refreshRows();
    return stored;
}

std::unique_ptr<AccountType> AccountViewController::getAccountTypeWithID(qint64 id) const
{
    return AccountTypeLinks::linkedType(m_typeList, id);
}

QString AccountViewController::getNameOfAccountTypeWithID(qint64 id) const
{
    const AccountType *type = AccountTypeLinks::typeWithID(m_typeList, id);
    return type ? type->name() : QString();
}

void AccountViewController::updateAccountTypes(const Notification &notification)
{
    prepareAccountTypes();
    refreshRows();
    m_typeAdd.chooseAnnounced(notification, *editor()->accountTypeSelect());
}

void AccountViewController::refreshRows()
{
    if (listPage())
        listPage()->reorderRecords(records());
}
