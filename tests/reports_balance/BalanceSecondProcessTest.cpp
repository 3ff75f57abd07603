#include "BalanceComputation.h"
#include "ReportFixture.h"

#include <QSet>

#include <sqlite3.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// However loaded the machine, the other process opens the file and commits within this; it is a
// bound on a wait for its word, never a time it is given.
constexpr int childBoundMs = 10 * 60 * 1000;

// The child: another process of the program that moves money between the bank and the
// customer's debt, one transaction at a time, until it is killed. Every state it commits has
// the same balance. It says on `ready` when its first transfer is committed; a child that cannot
// open the file ends, which closes `ready` unsaid. After that it makes one transfer for each word
// on `turns`, one a build: a writer that commits without pause holds the lock nearly all the
// time, and a reader that sleeps in SQLite's busy handler seldom wakes while it is free.
[[noreturn]] void transferUntilKilled(const QString &path, int ready, int turns)
{
    Connector connector;
    connector.setBusyTimeout(childBoundMs);
    if (!connector.checkDB(path))
        _exit(2);
    // What is checked is what the reader sees, not that the writer's commits outlive a power loss:
    // unsynced, a commit takes as long in a folder on disk as in memory.
    if (sqlite3_exec(connector.getDB(), "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr) != SQLITE_OK)
        _exit(4);
    for (int i = 0;; ++i) {
        char word = 0;
        if (ready < 0 && ::read(turns, &word, 1) != 1)
            _exit(5);
        const int amount = i % 2 == 0 ? 7 : -7;
        const bool committed =
            connector.execService(QStringLiteral("BEGIN")) &&
            connector.execService(QStringLiteral("UPDATE account SET balance=balance+%1").arg(amount)) &&
            connector.execService(QStringLiteral("UPDATE contragent SET balance=balance+%1").arg(amount)) &&
            connector.execService(QStringLiteral("COMMIT"));
        if (committed && ready >= 0) {
            word = 'c';
            if (::write(ready, &word, 1) != 1)
                _exit(3);
            ::close(ready);
            ready = -1;
        }
    }
}

// Waits for the child's word on `ready`; false when it ended unsaid or said nothing within the bound.
bool childCommitted(int ready)
{
    pollfd wait = {ready, POLLIN, 0};
    char word = 0;
    return ::poll(&wait, 1, childBoundMs) == 1 && ::read(ready, &word, 1) == 1;
}

} // namespace

using BalanceSecondProcess = ReportFixture;

// While a second process posts without pause, every balance built here is one a committed
// state has: no build mixes the bank before a transfer with the debts after it.
TEST_F(BalanceSecondProcess, PostingsElsewhereNeverShowAMixedBalance)
{
    addAccountIn("Bank", 1000, euro);
    addContragent("Customer", -250);
    const Decimal expected = BalanceComputation::compute(connector).value().balance;
    ASSERT_EQ(expected, Decimal(1250));
    const QString path = QString::fromUtf8(sqlite3_db_filename(connector.getDB(), "main"));
    connector.close(); // nothing of SQLite's open file state goes into the child

    int ready[2] = {-1, -1};
    ASSERT_EQ(::pipe(ready), 0);
    int turns[2] = {-1, -1};
    ASSERT_EQ(::pipe(turns), 0);
    // A full pipe (a writer far behind) takes no more words; the builds go on.
    ASSERT_EQ(::fcntl(turns[1], F_SETFL, O_NONBLOCK), 0);
    const pid_t child = fork();
    if (child == 0) {
        ::close(ready[0]);
        ::close(turns[1]);
        transferUntilKilled(path, ready[1], turns[0]);
    }
    ::close(ready[1]);
    ::close(turns[0]);
    // The builds start once the writer is at work, however late a loaded machine starts it.
    const bool writing = childCommitted(ready[0]);
    ::close(ready[0]);
    constexpr int builds = 1500;
    // Between two of its commits the writer may still be slow: go on building until another state
    // was seen, within a bound.
    constexpr int mostBuilds = 100 * builds;
    int mixed = 0;
    int built = 0;
    QSet<QStringList> states;
    const bool opened = writing && connector.checkDB(path);
    for (; opened && (built < builds || (states.size() < 2 && built < mostBuilds)); ++built) {
        // A read that waited out the busy timeout gives no sheet, never a short one.
        // The writer's turn: its transfer races with this build.
        const char word = 't';
        (void)::write(turns[1], &word, 1);
        const std::optional<BalanceSheet> sheet = BalanceComputation::compute(connector);
        if (!sheet)
            continue;
        states.insert(lines(sheet->rows()));
        if (!(sheet->balance == expected))
            ++mixed;
    }
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ::close(turns[1]);
    ASSERT_TRUE(writing) << "the other process never committed: " << status;
    ASSERT_TRUE(opened);
    EXPECT_EQ(mixed, 0) << "of " << built << " builds";
    EXPECT_GT(states.size(), 1) << "the other process posted nothing meanwhile";
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself: " << status;
    // A transfer the kill cut off is rolled back by the next read.
    EXPECT_EQ(BalanceComputation::compute(connector).value().balance, expected);
}
