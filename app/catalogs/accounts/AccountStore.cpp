#include "AccountStore.h"

#include "Account.h"
#include "Connector.h"
#include "StoreTransaction.h"

#include <utility>
#include <vector>

namespace {

// The two flags of accounts as they were, put back when a write is not stored.
class FlagMemory
{
public:
    void remember(Account *account)
    {
        m_flags.push_back({account, {account->isDefault(), account->isHidden()}});
    }
    void restore() const
    {
        for (const auto &[account, flags] : m_flags) {
            account->setIsDefault(flags.first);
            account->setIsHidden(flags.second);
        }
    }

private:
    std::vector<std::pair<Account *, std::pair<bool, bool>>> m_flags;
};

} // namespace

AccountStore::AccountStore(Connector &connector) : m_connector(connector) {}

void AccountStore::keepStoredBalance(Account &account)
{
    if (account.id() == 0)
        return;
    if (const std::unique_ptr<Account> stored = m_connector.get<Account>(account.id()))
        account.setInnerBalance(stored->innerBalance());
}

bool AccountStore::write(Account &account)
{
    if (account.id() == 0)
        return m_connector.insert(account) == 1;
    keepStoredBalance(account);
    return m_connector.update(account) == 1;
}

bool AccountStore::update(Account &account)
{
    StoreTransaction transaction(m_connector);
    if (!write(account)) {
        transaction.rollback();
        return false;
    }
    return transaction.commit();
}

bool AccountStore::setHidden(Account &account, bool hidden)
{
    FlagMemory before;
    before.remember(&account);
    account.setIsHidden(hidden);
    if (hidden)
        account.setIsDefault(false);
    if (update(account))
        return true;
    before.restore();
    return false;
}

bool AccountStore::setDefault(const QList<Account *> &accounts, Account &account, bool isDefault)
{
    FlagMemory before;
    before.remember(&account);
    for (Account *other : accounts) {
        if (other != &account)
            before.remember(other);
    }
    StoreTransaction transaction(m_connector);
    account.setIsDefault(isDefault);
    if (isDefault)
        account.setIsHidden(false);
    bool stored = write(account);
    for (Account *other : accounts) {
        if (!stored || !isDefault)
            break;
        if (other == &account)
            continue;
        other->setIsDefault(false);
        stored = write(*other);
    }
    if (stored && transaction.commit())
        return true;
    transaction.rollback();
    before.restore();
    return false;
}
