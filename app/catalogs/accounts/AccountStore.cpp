#include "AccountStore.h"

#include "Account.h"
#include "CatalogController.h"
#include "Connector.h"
#include "DefaultMarks.h"
#include "StoreTransaction.h"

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
    DefaultMarks marks(m_connector);
    const bool stored = marks.setHidden(account, hidden);
    m_refusal = marks.refusal();
    return stored;
}

bool AccountStore::setDefault(const QList<Account *> &accounts, Account &account, bool isDefault)
{
    DefaultMarks marks(m_connector);
    const bool stored = marks.setDefault(accounts, account, isDefault);
    m_refusal = marks.refusal();
    return stored;
}
