#include "IntegrityCheck.h"

#include "ProjectProbe.h"
#include "SqlValues.h"
#include "StatementCache.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <iterator>

namespace {

// The full check: unlike the quick one it compares every index with its table, so an index
// that lost rows (a period's documents missing from a list) is damage too. One problem found
// is enough for the verdict.
const QString checkStatement = QStringLiteral("PRAGMA integrity_check(1)");

// SQLite asks this every so many steps; a check no one waits for any more ends early.
int stopRequested(void *stop)
{
    return static_cast<const StopSignal *>(stop)->requested() ? 1 : 0;
}

// Another program's lock is waited for as SQLite's own busy timeout waits (short sleeps growing
// to a tenth of a second, until the timeout), except that a stop ends the wait at once: SQLite's
// own sleeps ask no one, and closing the project would wait for them.
struct LockWait
{
    const StopSignal &stop;
    std::chrono::milliseconds timeout;
    std::chrono::steady_clock::time_point deadline{};
};

int waitForLock(void *context, int waitedBefore)
{
    using std::chrono::milliseconds;
    static constexpr int delays[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    auto *wait = static_cast<LockWait *>(context);
    const auto now = std::chrono::steady_clock::now();
    if (waitedBefore == 0)
        wait->deadline = now + wait->timeout;
    if (now >= wait->deadline)
        return 0;
    const int step = std::min(waitedBefore, static_cast<int>(std::size(delays)) - 1);
    const milliseconds left = std::chrono::ceil<milliseconds>(wait->deadline - now);
    return wait->stop.sleepUnlessRequested(std::min(milliseconds(delays[step]), left)) ? 0 : 1;
}

IntegrityCheck::Verdict failed(sqlite3 *db, int result)
{
    const int code = db ? sqlite3_extended_errcode(db) : result;
    const bool damaged = (code & 0xff) == SQLITE_CORRUPT || (code & 0xff) == SQLITE_NOTADB;
    return {damaged ? IntegrityCheck::Verdict::Outcome::Damaged : IntegrityCheck::Verdict::Outcome::Failed,
            code, QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(result))};
}

} // namespace

IntegrityCheck::Verdict IntegrityCheck::run(const QString &path, int busyTimeout, const StopSignal &stop)
{
    int opened = SQLITE_OK;
    const DatabaseHandle db = openDatabase(path, SQLITE_OPEN_READONLY, &opened);
    if (!db)
        return failed(nullptr, opened);
    LockWait lockWait{stop, std::chrono::milliseconds(busyTimeout)};
    sqlite3_busy_handler(db.get(), waitForLock, &lockWait);
    // Read through the memory map, a third faster than copying every page in. The check is one
    // read transaction: while it holds its shared lock no connection can change or cut the file.
    sqlite3_exec(db.get(), "PRAGMA mmap_size=2147418112", nullptr, nullptr, nullptr);
    sqlite3_progress_handler(db.get(), 10000, stopRequested, const_cast<StopSignal *>(&stop));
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
    m_stop.request();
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
