#include "StoreTransaction.h"

#include "Connector.h"

#include <utility>

StoreTransaction::StoreTransaction(Connector &connector, Reload reloadAfterRollback)
    : m_connector(connector), m_reload(std::move(reloadAfterRollback))
{
    if (!m_connector.execService(QStringLiteral("BEGIN")))
        return;
    m_level = m_connector.transactionDepth();
    m_state = m_level > 0 ? State::Open : State::NotBegun;
}

StoreTransaction::~StoreTransaction()
{
    if (m_state == State::Open)
        rollBackOpenLevels();
    if (m_state == State::Open || m_state == State::NotBegun)
        endUnstored();
}

bool StoreTransaction::commit()
{
    if (m_state != State::Open)
        return endIfNeverBegun();
    if (m_connector.execService(QStringLiteral("COMMIT"))) {
        m_state = State::Committed;
        return true;
    }
    // An inner level whose release failed is still open; a failed outermost COMMIT has
    // rolled everything back already.
    rollBackOpenLevels();
    endUnstored();
    return false;
}

bool StoreTransaction::rollback()
{
    if (m_state != State::Open)
        return endIfNeverBegun();
    const bool ok = rollBackOpenLevels();
    endUnstored();
    return ok;
}

bool StoreTransaction::rollBackOpenLevels()
{
    // Levels opened above this one and still open end with it: their scope has ended too.
    while (m_connector.transactionDepth() >= m_level) {
        if (!m_connector.execService(QStringLiteral("ROLLBACK")))
            return false;
    }
    return true;
}

bool StoreTransaction::endIfNeverBegun()
{
    if (m_state == State::NotBegun)
        endUnstored();
    return false;
}

void StoreTransaction::endUnstored()
{
    m_state = State::RolledBack;
    if (m_reload)
        std::exchange(m_reload, nullptr)();
}
