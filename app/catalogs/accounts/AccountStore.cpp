#include "AccountStore.h"

#include "Account.h"
#include "CatalogController.h"
#include "Connector.h"
#include "DefaultMarks.h"
#include "StoreTransaction.h"

namespace {

DefaultMarks marksOf(AccountStore &store, Connector &connector)
{
    return DefaultMarks(connector,
                        [&store](QObject &record) { return store.write(static_cast<Account &>(record)); });
}

} // namespace

AccountStore::AccountStore(Connector &connector) : m_connector(connector) {}

bool AccountStore::write(Account &account)
{
    CatalogController::Write write;
    write.postingOwned = "innerBalance";
    return CatalogController::store(m_connector, account, write, m_refusal);
}

bool AccountStore::update(Account &account)
{
    StoreTransaction transaction(m_connector);
    return write(account) && transaction.commit();
}

bool AccountStore::setHidden(Account &account, bool hidden)
{
    return marksOf(*this, m_connector).setHidden(account, hidden);
}

bool AccountStore::setDefault(const QList<Account *> &accounts, Account &account, bool isDefault)
{
    return marksOf(*this, m_connector).setDefault(accounts, account, isDefault);
}
