#include "AccountStore.h"
#include "Account.h"
#include "AccountTypeLinks.h"
#include "StoredRecords.h"

#include <OtherProcess.h>
#include <StoredRecord.h>

#include <QStringList>

namespace {

class AccountStoreTest : public SeededProject
{
protected:
    // Stores an account and answers its id.
    qint64 storeAccount(const QString &name, qint64 typeID, double balance, bool isDefault = false)
    {
        return storedAccount(m_connector, name,
                             {.currency = 2, .balance = balance, .isDefault = isDefault, .type = typeID});
    }
    qint64 storeType(const QString &name)
    {
        AccountType type;
        type.setName(name);
        EXPECT_EQ(m_connector.insert(type), 1);
        return type.id();
    }
    std::unique_ptr<Account> stored(qint64 id) { return m_connector.get<Account>(id); }
    // What posting does to an account's balance, through a record of its own.
    void post(qint64 id, double balance)
    {
        std::unique_ptr<Account> account = stored(id);
        account->setBalance(balance);
        ASSERT_EQ(m_connector.update(*account), 1);
    }
    void loadAccounts()
    {
        m_loaded = m_connector.freeSQL<Account>();
        m_accounts.clear();
        for (auto &account : m_loaded)
            m_accounts.append(account.get());
    }
    Account *named(const QString &name) const
    {
        for (Account *account : m_accounts) {
            if (account->name() == name)
                return account;
        }
        return nullptr;
    }
    QStringList defaultsStored()
    {
        QStringList names;
        for (auto &account : m_connector.freeSQL<Account>()) {
            if (account->isDefault())
                names << account->name();
        }
        return names;
    }

    std::vector<std::unique_ptr<Account>> m_loaded;
    QList<Account *> m_accounts;
};

} // namespace

TEST_F(AccountStoreTest, EveryLoadLinksTheStoredTypeAndARelinkFollowsTheCatalog)
{
    const qint64 bank = storeType("Bank");
    const qint64 cash = storeType("Cash");
    storeAccount("Main", cash, 0);
    storeAccount("Loose", 0, 0);
    storeAccount("Gone type", 99, 0);
    loadAccounts();
    EXPECT_EQ(named("Main")->accountType()->id(), cash);
    EXPECT_EQ(named("Main")->accountTypeName(), "Cash");

    std::vector<std::unique_ptr<AccountType>> types = m_connector.freeSQL<AccountType>();
    QList<AccountType *> catalog{types[0].get(), types[1].get()};
    catalog[1]->setName("Cash box");
    AccountTypeLinks::link(m_accounts, catalog);
    EXPECT_EQ(named("Main")->accountTypeName(), "Cash box");
    EXPECT_EQ(named("Main")->accountType()->id(), cash);
    EXPECT_NE(named("Main")->accountType(), catalog[1]) << "an account owns a copy";
    for (const char *noType : {"Loose", "Gone type"}) {
        EXPECT_EQ(named(noType)->accountType()->id(), 0) << noType;
        EXPECT_EQ(named(noType)->accountTypeName(), "New Account Type") << noType;
    }
    // The account keeps its stored type id through a write of the relinked record.
    AccountStore store(m_connector);
    ASSERT_TRUE(store.update(*named("Main")));
    EXPECT_EQ(stored(named("Main")->id())->accountTypeID(), cash);
    EXPECT_EQ(AccountTypeLinks::typeWithID(catalog, bank), catalog[0]);
    EXPECT_EQ(AccountTypeLinks::typeWithID(catalog, 0), nullptr);
}

TEST_F(AccountStoreTest, AnEditOpenAcrossAPostingKeepsThePostedBalance)
{
    const qint64 id = storeAccount("Till", 0, 100);
    loadAccounts();
    Account *till = named("Till");
    post(id, 250);
    till->setName("Front till");
    AccountStore store(m_connector);
    ASSERT_TRUE(store.update(*till));
    EXPECT_EQ(stored(id)->balance(), 250.0);
    EXPECT_EQ(stored(id)->name(), "Front till");
    EXPECT_EQ(till->balance(), 250.0) << "the page shows what is stored";

    // The check boxes write through the same door.
    post(id, 300);
    ASSERT_TRUE(store.setHidden(*till, true));
    EXPECT_EQ(stored(id)->balance(), 300.0);
    EXPECT_TRUE(stored(id)->isHidden());
}

TEST_F(AccountStoreTest, MarkingTheDefaultClearsEveryOtherInOneWrite)
{
    storeAccount("A", 0, 1);
    const qint64 b = storeAccount("B", 0, 2, true);
    storeAccount("C", 0, 3);
    loadAccounts();
    named("A")->setIsHidden(true);
    post(b, 20);
    AccountStore store(m_connector);
    ASSERT_TRUE(store.setDefault(m_accounts, *named("A"), true));
    EXPECT_EQ(defaultsStored(), QStringList{"A"});
    EXPECT_FALSE(named("A")->isHidden()) << "the default account is never hidden";
    EXPECT_FALSE(named("B")->isDefault());
    EXPECT_EQ(stored(b)->balance(), 20.0) << "clearing a mark keeps the posted balance";

    // Clearing the mark leaves no default and writes that account alone.
    m_connector.refuse = [](const QObject &record) {
        return qobject_cast<const Account *>(&record)->name() != "A";
    };
    ASSERT_TRUE(store.setDefault(m_accounts, *named("A"), false));
    EXPECT_TRUE(defaultsStored().isEmpty());
}

TEST_F(AccountStoreTest, ARefusedWriteOfAnyAccountUndoesTheWholeDefaultChange)
{
    storeAccount("A", 0, 1);
    storeAccount("B", 0, 2, true);
    storeAccount("C", 0, 3);
    for (const char *refused : {"A", "C"}) {
        loadAccounts();
        named("A")->setIsHidden(true);
        m_connector.refuse = [refused](const QObject &record) {
            return qobject_cast<const Account *>(&record)->name() == QLatin1String(refused);
        };
        AccountStore store(m_connector);
        EXPECT_FALSE(store.setDefault(m_accounts, *named("A"), true)) << refused;
        m_connector.refuse = nullptr;
        EXPECT_EQ(defaultsStored(), QStringList{"B"}) << refused;
        EXPECT_FALSE(named("A")->isDefault()) << refused;
        EXPECT_TRUE(named("A")->isHidden()) << refused;
        EXPECT_TRUE(named("B")->isDefault()) << refused;
        EXPECT_FALSE(named("C")->isDefault()) << refused;
        EXPECT_FALSE(stored(named("A")->id())->isDefault()) << refused;
    }
}

TEST_F(AccountStoreTest, HidingTheDefaultAccountDropsItsMarkAndARefusalRestoresBoth)
{
    storeAccount("B", 0, 2, true);
    loadAccounts();
    AccountStore store(m_connector);
    m_connector.refuse = [](const QObject &) { return true; };
    EXPECT_FALSE(store.setHidden(*named("B"), true));
    EXPECT_TRUE(named("B")->isDefault());
    EXPECT_FALSE(named("B")->isHidden());
    m_connector.refuse = nullptr;
    ASSERT_TRUE(store.setHidden(*named("B"), true));
    EXPECT_FALSE(named("B")->isDefault());
    EXPECT_TRUE(defaultsStored().isEmpty());
}

// Another process posted into the accounts and renamed one after the page read them: the check
// boxes store their marks alone. An account deleted there is refused in words.
TEST_F(AccountStoreTest, TheCheckBoxesWriteTheirMarksAloneOverWhatAnotherProcessStored)
{
    const qint64 a = storeAccount("A", 0, 1);
    const qint64 b = storeAccount("B", 0, 2, true);
    const qint64 c = storeAccount("C", 0, 3);
    loadAccounts();
    OtherProcess other(m_path);
    ASSERT_TRUE(other.isOpen());
    for (qint64 id : {a, b})
        ASSERT_TRUE(other.change<Account>(id, [](Account &elsewhere) {
            elsewhere.setName(elsewhere.name() + " bank");
            elsewhere.setBalance(elsewhere.balance() + 100);
        }));
    AccountStore store(m_connector);
    ASSERT_TRUE(store.setDefault(m_accounts, *named("A"), true));
    ASSERT_TRUE(store.setHidden(*named("B"), true));
    EXPECT_EQ(defaultsStored(), QStringList{"A bank"});
    EXPECT_TRUE(stored(b)->isHidden());
    EXPECT_EQ(stored(a)->balance(), 101.0);
    EXPECT_EQ(stored(b)->balance(), 102.0);
    EXPECT_EQ(stored(b)->name(), "B bank");

    ASSERT_TRUE(other.remove<Account>(c));
    EXPECT_FALSE(store.setHidden(*named("C"), true));
    EXPECT_EQ(store.refusal(), StoredRecord::deletedText());
    EXPECT_FALSE(stored(c));
    EXPECT_FALSE(named("C")->isHidden());
}

// Another process hid an account after the page read it: marking another the default clears
// the default mark alone, so the hidden mark stays as stored.
TEST_F(AccountStoreTest, MarkingTheDefaultKeepsAHiddenMarkStoredElsewhere)
{
    storeAccount("A", 0, 1);
    const qint64 b = storeAccount("B", 0, 2, true);
    const qint64 c = storeAccount("C", 0, 3);
    loadAccounts();
    OtherProcess other(m_path);
    ASSERT_TRUE(other.isOpen());
    for (qint64 id : {b, c})
        ASSERT_TRUE(other.change<Account>(id, [](Account &elsewhere) {
            elsewhere.setIsHidden(true);
            elsewhere.setIsDefault(false);
        }));
    AccountStore store(m_connector);
    ASSERT_TRUE(store.setDefault(m_accounts, *named("A"), true));
    EXPECT_EQ(defaultsStored(), QStringList{"A"});
    EXPECT_TRUE(stored(b)->isHidden());
    EXPECT_TRUE(stored(c)->isHidden());
}

TEST_F(AccountStoreTest, ANewAccountIsInsertedOnceAndARefusedOneStaysUnstored)
{
    AccountStore store(m_connector);
    Account account;
    account.setName("New");
    account.setCurrencyID(3);
    m_connector.refuse = [](const QObject &) { return true; };
    EXPECT_FALSE(store.update(account));
    EXPECT_EQ(account.id(), 0);
    m_connector.refuse = nullptr;
    ASSERT_TRUE(store.update(account));
    EXPECT_NE(account.id(), 0);
    EXPECT_EQ(m_connector.freeSQL<Account>().size(), 1u);
}
