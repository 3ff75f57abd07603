#pragma once

#include "ColumnPlacement.h"
#include "SqliteHandles.h"

#include <QHash>
#include <QString>

#include <memory>

// A kept statement; a lease holds it alive even when the cache lets go of it meanwhile.
struct CacheEntry
{
    StatementHandle statement;
    bool inUse = false;
    ColumnPlacement placement; // kept as long as the statement
};

// Prepared statements kept per statement text on one connection, so a statement the
// connector runs again is bound and stepped instead of parsed again. A statement is lent out
// and goes back reset, its parameters cleared; a text whose statement is still lent out (a
// read that loads relations of the same kind while stepping) gets a statement of its own.
class StatementCache
{
public:
    class Lease
    {
    public:
        Lease() = default;
        Lease(Lease &&other) noexcept;
        Lease &operator=(Lease &&other) noexcept;
        Lease(const Lease &) = delete;
        Lease &operator=(const Lease &) = delete;
        ~Lease();

        sqlite3_stmt *get() const { return m_statement; }
        explicit operator bool() const { return m_statement != nullptr; }
        // Where records read from this statement find their columns.
        ColumnPlacement &placement() { return m_entry ? m_entry->placement : m_ownPlacement; }

    private:
        friend class StatementCache;
        void giveBack();

        sqlite3_stmt *m_statement = nullptr;
        std::shared_ptr<CacheEntry> m_entry; // null for a statement of its own
        StatementHandle m_own;
        ColumnPlacement m_ownPlacement;
    };

    // Nothing when SQLite rejects the text or the handle is null.
    Lease acquire(sqlite3 *db, const QString &text);
    // Finalises every kept statement (before the connection closes or changes).
    void clear();
    int size() const { return static_cast<int>(m_entries.size()); }

    // Free selections could in principle bring any number of texts; past this many the
    // statements not lent out are dropped.
    static constexpr int maxEntries = 512;

    // A statement of the caller's own; null when SQLite rejects the text.
    static StatementHandle prepare(sqlite3 *db, const QString &text);

private:
    void dropIdle();

    sqlite3 *m_db = nullptr;
    QHash<QString, std::shared_ptr<CacheEntry>> m_entries;
};
