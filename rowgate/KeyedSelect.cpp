#include "KeyedSelect.h"

#include "Connector.h"
#include "StatementText.h"

#include <sqlite3.h>

#include <algorithm>

namespace {

constexpr int chunkSizes[] = {8, 64, 512};

} // namespace

KeyedSelect::KeyedSelect(Connector &connector, const QString &table, const QString &column)
    : m_connector(connector), m_table(table), m_column(column)
{}

bool KeyedSelect::run(const QList<qint64> &keys, const RowHandler &onRow)
{
    if (keys.size() == 1)
        return runBound(StatementText::selectWhereEquals(m_table, m_column), keys.constData(), 1, onRow);
    bool all = true;
    for (qsizetype start = 0; start < keys.size();) {
        const int places = placesFor(keys.size() - start);
        const qsizetype count = std::min<qsizetype>(places, keys.size() - start);
        all = runBound(StatementText::selectWhereIn(m_table, m_column, places), keys.constData() + start,
                       count, onRow) &&
              all;
        start += count;
    }
    return all;
}

bool KeyedSelect::runBound(const QString &text, const qint64 *keys, qsizetype count, const RowHandler &onRow)
{
    StatementCache::Lease statement = m_connector.statement(text);
    if (!statement)
        return false;
    for (qsizetype i = 0; i < count; ++i) {
        if (sqlite3_bind_int64(statement.get(), static_cast<int>(i + 1), keys[i]) != SQLITE_OK)
            return false;
    }
    // With more keys than one, a row's key is the column added after the table's own, however
    // many the file holds: counted after the step, as a kept statement prepared anew for a
    // changed table gives its columns only then.
    int result = SQLITE_ROW;
    while ((result = m_connector.step(statement.get())) == SQLITE_ROW) {
        const qint64 key =
            count == 1 ? keys[0]
                       : sqlite3_column_int64(statement.get(), sqlite3_column_count(statement.get()) - 1);
        onRow(key, statement.get(), statement.placement());
    }
    return result == SQLITE_DONE;
}

int KeyedSelect::placesFor(qsizetype count) const
{
    const int limit = std::max(1, sqlite3_limit(m_connector.getDB(), SQLITE_LIMIT_VARIABLE_NUMBER, -1));
    for (int size : chunkSizes) {
        if (size >= count || size >= limit)
            return std::min(size, limit);
    }
    return std::min(chunkSizes[std::size(chunkSizes) - 1], limit);
}
