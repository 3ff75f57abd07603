#include "AccountViewController.h"

#include "AccountEditor.h"
#include "AccountStore.h"
#include "AccountTypeLinks.h"
#include "AccountTypeViewController.h"
#include "AccountView.h"

#include <CatalogOutline.h>
#include <Connector.h>
#include <Constants.h>
#include <NameOrder.h>
#include <NotificationCenter.h>
#include <TaggedPopUpButton.h>

#include <QPushButton>

#include <algorithm>

AccountViewController::AccountViewController(AccountView *view, AccountTypeViewController *typeController,
                                             QObject *parent)
    : CatalogController(parent), m_view(view), m_typeController(typeController),
      m_editor(new AccountEditor(view))
{
    if (m_view)
        m_view->setController(this);
    connect(m_editor, &CatalogEditor::okPressed, this, &AccountViewController::writeAccount);
    connect(m_editor->addTypeButton(), &QPushButton::clicked, this,
            [this] { addAccountType(m_editor->addTypeButton()); });
    NotificationCenter &center = notificationCenter();
    m_subscriptions.push_back(center.observe(AccountTypeChangedNotification,
                                             [this](const Notification &note) { updateAccountTypes(note); }));
    m_subscriptions.push_back(center.observe(AccountTypeAddCanceledNotification,
                                             [this](const Notification &) { m_addNewAccountType = false; }));
    m_subscriptions.push_back(center.observe(AccountBalanceChangedNotification,
                                             [this](const Notification &) { prepareAccounts(); }));
}

AccountViewController::~AccountViewController() = default;

void AccountViewController::prepareAccounts()
{
    std::vector<std::unique_ptr<Account>> previous = std::move(m_accounts);
    m_accounts = connector().freeSQL<Account>();
    m_list.clear();
    for (const auto &account : m_accounts)
        m_list.append(account.get());
    sortAccounts(QStringLiteral("name"), true);
    prepareAccountTypes();
    if (m_view)
        m_view->reloadData();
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
    AccountTypeLinks::link(m_list, m_typeList);
    m_editor->setAccountTypes(m_typeList);
}

void AccountViewController::sortAccounts(const QString &key, bool ascending)
{
    if (key == QLatin1String("balance")) {
        std::stable_sort(m_list.begin(), m_list.end(), [ascending](const Account *a, const Account *b) {
            return ascending ? a->innerBalance() < b->innerBalance() : b->innerBalance() < a->innerBalance();
        });
        return;
    }
    const bool byType = key == QLatin1String("type");
    NameOrder::stableSortByName(
        m_list, [byType](Account *account) { return byType ? account->accountTypeName() : account->name(); });
    if (!ascending)
        std::reverse(m_list.begin(), m_list.end());
}

void AccountViewController::addAccount(QWidget *anchor)
{
    m_editor->openFor(std::make_unique<Account>(), tr("Add New Account"), anchor);
}

void AccountViewController::editAccount(Account *account, const QRect &rowRect)
{
    if (!account || !m_view)
        return;
    // The editor works on a fresh read of the stored account, never on the page's own.
    std::unique_ptr<Account> stored = connector().get<Account>(account->id());
    if (!stored)
        return;
    stored->setAccountType(getAccountTypeWithID(stored->accountTypeID()).release());
    m_editor->openForRow(std::move(stored), tr("Edit Account"), m_view->outlineView()->viewport(), rowRect);
}

void AccountViewController::addAccountType(QWidget *anchor)
{
    if (!m_typeController)
        return;
    m_typeController->addAccountType(anchor);
    m_addNewAccountType = true;
}

bool AccountViewController::updateAccount(Account *account)
{
    return account && (AccountStore(connector()).update(*account) || refuseWrite());
}

bool AccountViewController::setAccountHidden(Account *account, bool hidden)
{
    const bool stored = account && (AccountStore(connector()).setHidden(*account, hidden) || refuseWrite());
    refreshRows();
    return stored;
}

bool AccountViewController::setAccountDefault(Account *account, bool isDefault)
{
    const bool stored =
        account && (AccountStore(connector()).setDefault(m_list, *account, isDefault) || refuseWrite());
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

void AccountViewController::writeAccount(QObject *record)
{
    auto *account = qobject_cast<Account *>(record);
    if (!account)
        return;
    if (account->currencyID() == 0) {
        m_editor->showCurrencyMissing();
        return;
    }
    account->setAccountType(getAccountTypeWithID(account->accountTypeID()).release());
    Write write;
    write.beforeWrite = [this](QObject &written) {
        AccountStore(connector()).keepStoredBalance(static_cast<Account &>(written));
        return true;
    };
    write.stored = [this](QObject &, bool) {
        prepareAccounts();
        notificationCenter().post(AccountChangedNotification);
    };
    write.reloadAfterRollback = [this] { prepareAccounts(); };
    writeRecord(*account, write);
    m_editor->close();
}

void AccountViewController::updateAccountTypes(const Notification &notification)
{
    prepareAccountTypes();
    refreshRows();
    const QVariant id = notification.userInfo.value(QStringLiteral("id"));
    if (m_addNewAccountType && id.isValid()) {
        // The new type by its id: a name may be shared by several types.
        m_editor->accountTypeSelect()->selectTag(id.toLongLong());
        m_addNewAccountType = false;
    }
}

void AccountViewController::refreshRows()
{
    if (m_view)
        m_view->refreshRows();
}
