#include "IntegrityCheck.h"

#include "ProjectProbe.h"
#include "SqlValues.h"
#include "StatementCache.h"

#include <sqlite3.h>

namespace {

// The full check: unlike the quick one it compares every index with its table, so an index
// that lost rows (a period's documents missing from a list) is damage too. One problem found
// is enough for the verdict.
const QString checkStatement = QStringLiteral("PRAGMA integrity_check(1)");

// SQLite asks this every so many steps; a check no one waits for any more ends early.
int stopRequested(void *stop)
{
    return static_cast<const std::atomic<bool> *>(stop)->load() ? 1 : 0;
}

IntegrityCheck::Verdict failed(sqlite3 *db, int result)
{
    const int code = db ? sqlite3_extended_errcode(db) : result;
    const bool damaged = (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
    return {damaged ? IntegrityCheck::Verdict::Outcome::Damaged : IntegrityCheck::Verdict::Outcome::Failed,
            code, QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(result))};
}

} // namespace

IntegrityCheck::Verdict IntegrityCheck::run(const QString &path, int busyTimeout,
                                            const std::atomic<bool> &stop)
{
    int opened = SQLITE_OK;
    const DatabaseHandle db = openDatabase(path, SQLITE_OPEN_READONLY, &opened);
    if (!db)
        return failed(nullptr, opened);
    sqlite3_busy_timeout(db.get(), busyTimeout);
    // Read through the memory map, a third faster than copying every page in. The check is one
    // read transaction: while it holds its shared lock no connection can change or cut the file.
    sqlite3_exec(db.get(), "PRAGMA mmap_size=2147418112", nullptr, nullptr, nullptr);
    sqlite3_progress_handler(db.get(), 10000, stopRequested, const_cast<std::atomic<bool> *>(&stop));
    const StatementHandle check = StatementCache::prepare(db.get(), checkStatement);
    const int result = check ? sqlite3_step(check.get()) : sqlite3_errcode(db.get());
    if (result != SQLITE_ROW)
        return failed(db.get(), result);
    const QString first = SqlValues::columnText(check.get(), 0);
    return {first == QLatin1String("ok") ? Verdict::Outcome::Sound : Verdict::Outcome::Damaged, 0, first};
}

IntegrityCheck::IntegrityCheck(Run check, std::function<void()> finished)
    : m_thread([this, check = std::move(check), finished = std::move(finished)] {
          m_promise.set_value(check(m_stop));
          if (finished)
              finished();
      })
{}

IntegrityCheck::~IntegrityCheck()
{
    m_stop = true;
    m_thread.join();
}

bool IntegrityCheck::isFinished() const
{
    return m_future.valid() && m_future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

IntegrityCheck::Verdict IntegrityCheck::verdict()
{
    return m_future.valid() ? m_future.get() : Verdict{};
}
