#include "StatementCache.h"

#include "SqlValues.h"

#include <sqlite3.h>

StatementCache::Lease::Lease(Lease &&other) noexcept
    : m_statement(other.m_statement), m_entry(std::move(other.m_entry)), m_own(std::move(other.m_own)),
      m_ownPlacement(std::move(other.m_ownPlacement))
{
    other.m_statement = nullptr;
}

StatementCache::Lease &StatementCache::Lease::operator=(Lease &&other) noexcept
{
    if (this != &other) {
        giveBack();
        m_statement = other.m_statement;
        m_entry = std::move(other.m_entry);
        m_own = std::move(other.m_own);
        m_ownPlacement = std::move(other.m_ownPlacement);
        other.m_statement = nullptr;
    }
    return *this;
}

StatementCache::Lease::~Lease()
{
    giveBack();
}

void StatementCache::Lease::giveBack()
{
    if (m_entry) {
        // A statement left on a row would keep the read lock on the file.
        sqlite3_reset(m_statement);
        sqlite3_clear_bindings(m_statement);
        m_entry->inUse = false;
        m_entry.reset();
    }
    m_own.reset();
    m_ownPlacement = {};
    m_statement = nullptr;
}

StatementCache::Lease StatementCache::acquire(sqlite3 *db, const QString &text)
{
    Lease lease;
    if (!db)
        return lease;
    if (db != m_db) {
        clear();
        m_db = db;
    }
    std::shared_ptr<CacheEntry> entry = m_entries.value(text);
    if (entry && entry->inUse) {
        lease.m_own = prepare(db, text);
        lease.m_statement = lease.m_own.get();
        return lease;
    }
    if (!entry) {
        StatementHandle statement = prepare(db, text);
        if (!statement)
            return lease;
        if (m_entries.size() >= maxEntries)
            dropIdle();
        entry = std::make_shared<CacheEntry>();
        entry->statement = std::move(statement);
        m_entries.insert(text, entry);
    }
    entry->inUse = true;
    lease.m_statement = entry->statement.get();
    lease.m_entry = std::move(entry);
    return lease;
}

void StatementCache::clear()
{
    m_entries.clear();
    m_db = nullptr;
}

void StatementCache::dropIdle()
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (!(*it)->inUse)
            it = m_entries.erase(it);
        else
            ++it;
    }
}

StatementHandle StatementCache::prepare(sqlite3 *db, const QString &text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_stmt *raw = nullptr;
    const int result = sqlite3_prepare_v2(db, utf8.constData(), static_cast<int>(utf8.size()), &raw, nullptr);
    StatementHandle statement(raw);
    if (!SqlValues::check(result, SQLITE_OK, db, "prepare"))
        statement.reset();
    return statement;
}
