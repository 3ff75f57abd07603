#include "BalanceComputation.h"
#include "ReportFixture.h"

#include <QSet>

#include <sqlite3.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The child: another process of the program that moves money between the bank and the
// customer's debt, one transaction at a time, until it is killed. Every state it commits has
// the same balance.
[[noreturn]] void transferUntilKilled(const QString &path)
{
    Connector connector;
    if (!connector.checkDB(path))
        _exit(2);
    for (int i = 0;; ++i) {
        const int amount = i % 2 == 0 ? 7 : -7;
        connector.execService(QStringLiteral("BEGIN")) &&
            connector.execService(QStringLiteral("UPDATE account SET balance=balance+%1").arg(amount)) &&
            connector.execService(QStringLiteral("UPDATE contragent SET balance=balance+%1").arg(amount)) &&
            connector.execService(QStringLiteral("COMMIT"));
    }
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

    const pid_t child = fork();
    if (child == 0)
        transferUntilKilled(path);
    constexpr int builds = 1500;
    // The writer may start late on a busy or a fast machine: go on building until it has
    // committed, within a bound.
    constexpr int mostBuilds = 100 * builds;
    int mixed = 0;
    int built = 0;
    QSet<QStringList> states;
    const bool opened = connector.checkDB(path);
    for (; opened && (built < builds || (states.size() < 2 && built < mostBuilds)); ++built) {
        // A read that waited out the busy timeout gives no sheet, never a short one.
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
    ASSERT_TRUE(opened);
    EXPECT_EQ(mixed, 0) << "of " << built << " builds";
    EXPECT_GT(states.size(), 1) << "the other process posted nothing meanwhile";
    EXPECT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself: " << status;
    // A transfer the kill cut off is rolled back by the next read.
    EXPECT_EQ(BalanceComputation::compute(connector).value().balance, expected);
}
