#include "ProjectProbe.h"

#include "SqlValues.h"
#include "StatementCache.h"

#include <QFileInfo>
#include <QSet>

#include <sqlite3.h>

namespace {
const QString probeStatement = QStringLiteral("SELECT * FROM params WHERE id=1");
const QString tablesStatement = QStringLiteral("SELECT name FROM sqlite_master WHERE type='table'");
} // namespace

DatabaseHandle openDatabase(const QString &path, int flags, int *result)
{
    sqlite3 *raw = nullptr;
    *result = sqlite3_open_v2(path.toUtf8().constData(), &raw, flags, nullptr);
    // SQLite may hand back a connection even when opening failed; it is closed here.
    DatabaseHandle handle(raw);
    if (*result != SQLITE_OK)
        handle.reset();
    return handle;
}

ProjectProbe::ProjectProbe(QStringList requiredTables, int busyTimeout)
    : m_requiredTables(std::move(requiredTables)), m_busyTimeout(busyTimeout)
{}

ProjectProbe::Result ProjectProbe::open(const QString &path) const
{
    if (!QFileInfo::exists(path))
        return {nullptr, QStringLiteral("DB doesn't exist")};
    return probe(path);
}

ProjectProbe::Result ProjectProbe::probe(const QString &path) const
{
    // Without the create flag, so probing a missing path never creates a file; not read-only,
    // so the journal a crash left in the middle of a write is rolled back instead of making
    // the project look malformed.
    Result result;
    int opened = SQLITE_OK;
    DatabaseHandle handle = openDatabase(path, SQLITE_OPEN_READWRITE, &opened);
    if (!handle) {
        result.error = QStringLiteral("Can't open DB from path: ") + path;
        return result;
    }
    sqlite3_busy_timeout(handle.get(), m_busyTimeout);
    if (holdsProjectTables(handle.get(), result)) {
        result.handle = std::move(handle);
        return result;
    }
    // A file another program holds past the busy timeout is no malformed file: say it is busy.
    const int code = sqlite3_errcode(handle.get()) & 0xff;
    result.error = code == SQLITE_BUSY || code == SQLITE_LOCKED
                       ? QStringLiteral("DB is busy: another program is using the project file")
                       : QStringLiteral("DB has incorrect format");
    return result;
}

// The parameters row and every required table; the version is the parameters row's id.
bool ProjectProbe::holdsProjectTables(sqlite3 *db, Result &result) const
{
    const StatementHandle statement = StatementCache::prepare(db, probeStatement);
    if (!statement || !SqlValues::check(sqlite3_step(statement.get()), SQLITE_ROW, db, "probe") ||
        !holdsRequiredTables(db))
        return false;
    result.version = SqlValues::columnId(statement.get(), 0);
    return true;
}

// One pass over the schema's tables, whatever their number.
bool ProjectProbe::holdsRequiredTables(sqlite3 *db) const
{
    if (m_requiredTables.isEmpty())
        return true;
    const StatementHandle statement = StatementCache::prepare(db, tablesStatement);
    if (!statement)
        return false;
    QSet<QString> held;
    int stepped = SQLITE_ROW;
    while ((stepped = sqlite3_step(statement.get())) == SQLITE_ROW)
        held.insert(SqlValues::columnText(statement.get(), 0));
    if (stepped != SQLITE_DONE)
        return false;
    for (const QString &table : m_requiredTables) {
        if (!held.contains(table))
            return false;
    }
    return true;
}
