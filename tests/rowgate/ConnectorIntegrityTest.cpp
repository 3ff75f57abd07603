#include "ConnectorFixture.h"
#include "PageDamage.h"
#include "TestFiles.h"
#include "TestRecords.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <limits>
#include <mutex>
#include <thread>
#include <utility>

using namespace rowgatetest;

namespace {

const QString dayIndex = QStringLiteral("CREATE INDEX IF NOT EXISTS entry_day ON entry(day)");

// A connector whose whole-file check waits, on its worker, until the test lets it go.
class HeldCheckConnector : public Connector
{
public:
    ~HeldCheckConnector() override
    {
        release();
        close();
    }
    void release()
    {
        if (!m_released.exchange(true))
            m_gate.set_value();
    }

protected:
    IntegrityCheck::Verdict checkFile(const QString &path, int busyTimeout,
                                      const StopSignal &stop) const override
    {
        m_opened.wait();
        return Connector::checkFile(path, busyTimeout, stop);
    }

private:
    std::promise<void> m_gate;
    std::shared_future<void> m_opened = m_gate.get_future().share();
    std::atomic<bool> m_released{false};
};

// A second connection holding the project in an exclusive lock (readers wait too) while held.
class ExclusiveLock
{
public:
    explicit ExclusiveLock(QString path) : m_path(std::move(path)) {}
    ~ExclusiveLock() { release(); }
    void hold()
    {
        sqlite3_open(m_path.toUtf8().constData(), &m_db);
        EXPECT_EQ(sqlite3_exec(m_db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void release() { sqlite3_close_v2(std::exchange(m_db, nullptr)); }

private:
    QString m_path;
    sqlite3 *m_db = nullptr;
};

// Lets a lock go only when a test would otherwise wait for it without end: what waited for the
// lock then goes on, and `outlasted()` tells the case that it waited.
class LockGuardian
{
public:
    explicit LockGuardian(ExclusiveLock &lock)
        : m_thread([this, &lock] {
              std::unique_lock<std::mutex> guard(m_mutex);
              if (!m_ended.wait_for(guard, std::chrono::seconds(30), [this] { return m_done; })) {
                  m_outlasted = true;
                  lock.release();
              }
          })
    {}
    ~LockGuardian() { end(); }
    // True when the lock had to be let go before the test got here.
    bool end()
    {
        {
            const std::lock_guard<std::mutex> guard(m_mutex);
            m_done = true;
        }
        m_ended.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        return m_outlasted;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    bool m_outlasted = false;
    std::thread m_thread; // last: it starts once everything it uses is made
};

// A connector whose check calls `beforeAttempt` (on the check's thread) before each attempt.
class AttemptHookConnector : public Connector
{
public:
    ~AttemptHookConnector() override { close(); }
    std::function<void(int attempt)> beforeAttempt;
    int attempts() const { return m_attempts; }

protected:
    IntegrityCheck::Verdict checkFile(const QString &path, int busyTimeout,
                                      const StopSignal &stop) const override
    {
        const int attempt = ++m_attempts;
        if (beforeAttempt)
            beforeAttempt(attempt);
        return Connector::checkFile(path, busyTimeout, stop);
    }

private:
    mutable std::atomic<int> m_attempts{0};
};

class ConnectorIntegrityTest : public ConnectorFixture
{
protected:
    void SetUp() override
    {
        ConnectorFixture::SetUp();
        openProject();
        // Entries on a page of their own, with an index small enough to live on one page.
        exec("CREATE TABLE entry (id INTEGER PRIMARY KEY, day INTEGER)");
        exec("CREATE TABLE other (id INTEGER PRIMARY KEY, note TEXT)");
        for (int i = 1; i <= 12; ++i)
            exec(QStringLiteral("INSERT INTO entry (id, day) VALUES (%1, %2)").arg(i + 10).arg(i * 86400));
        exec("INSERT INTO other (note) VALUES ('kept')");
        exec(dayIndex);
        m_connector.close();
    }

    QString project() const { return path(QStringLiteral("project.pdb")); }

    // The index the opening statements make again, dropped, and the other table's first page
    // zeroed: a file that is damaged and misses an index.
    void damageAndDropIndex()
    {
        dropIndex();
        ASSERT_TRUE(
            PageDamage::zeroPage(project(), PageDamage::rootPage(project(), QStringLiteral("other"))));
    }

    void dropIndex()
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(project().toUtf8().constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, "DROP INDEX entry_day", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    static QString pragma(const QString &file, const char *statement)
    {
        sqlite3 *db = nullptr;
        sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt *raw = nullptr;
        sqlite3_prepare_v2(db, statement, -1, &raw, nullptr);
        QString first;
        if (sqlite3_step(raw) == SQLITE_ROW)
            first = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(raw, 0)));
        sqlite3_finalize(raw);
        sqlite3_close(db);
        return first;
    }

    static bool holdsIndex(Connector &connector)
    {
        bool held = false;
        connector.selectRows(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name='entry_day'"), {},
                             [&held](const SqlRow &) { held = true; });
        return held;
    }

    static int insertWarehouse(Connector &connector)
    {
        Warehouse warehouse;
        warehouse.m_name = QStringLiteral("late");
        return connector.insert(warehouse);
    }

    // Opens the project on the connector, checked at once or on the worker; the verdict is
    // taken as the program takes it, in a later turn of the event loop.
    void openChecked(Connector &connector, bool deferred)
    {
        connector.setOpeningStatements({dayIndex});
        connector.setFailureReporter([this](const QString &text) { reports.append(text); });
        connector.setIntegrityCheckDeferred(deferred);
        ASSERT_TRUE(connector.checkDB(project()));
        while (connector.integrityCheckPending())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }

    QStringList reports;
};

} // namespace

// Damage found by the check leaves the file as it was, whether the check ran at once or on the
// worker: no index is made in it at opening and no write reaches it. An index entry that points
// at another row passes SQLite's quick check; the whole-file check compares the index with its
// table and finds it.
TEST_F(ConnectorIntegrityTest, DamageFoundAtOpeningKeepsTheFileAsItWas)
{
    struct Case
    {
        const char *name;
        std::function<void()> damage;
    };
    const QByteArray sound = TestFiles::read(project());
    const Case cases[] = {
        {"a table's first page zeroed and an index missing", [this] { damageAndDropIndex(); }},
        {"an index entry pointing at another row",
         [this] {
             ASSERT_TRUE(PageDamage::flipRowIdInIndex(project(), QStringLiteral("entry_day")));
             ASSERT_EQ(pragma(project(), "PRAGMA quick_check"), "ok");
         }},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(TestFiles::write(project(), sound));
        c.damage();
        const QByteArray damaged = TestFiles::read(project());
        for (const bool deferred : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (deferred ? ", deferred" : ", at once"));
            reports.clear();
            openChecked(m_connector, deferred);
            EXPECT_TRUE(m_connector.isDamaged());
            EXPECT_EQ(reports, QStringList{"The project file is damaged"});
            EXPECT_FALSE(m_connector.execService(QStringLiteral("BEGIN")));
            EXPECT_EQ(insertWarehouse(m_connector), 0);
            m_connector.close();
            EXPECT_EQ(TestFiles::read(project()), damaged);
        }
    }
}

// A sound file gets the indexes it misses once its verdict is in, not before.
TEST_F(ConnectorIntegrityTest, OpeningStatementsWaitForASoundVerdict)
{
    dropIndex();
    HeldCheckConnector connector;
    connector.setOpeningStatements({dayIndex});
    connector.setIntegrityCheckDeferred(true);
    ASSERT_TRUE(connector.checkDB(project()));
    EXPECT_TRUE(connector.integrityCheckPending());
    // Reads go on while the check runs.
    int entries = 0;
    EXPECT_TRUE(
        connector.selectRows(QStringLiteral("SELECT COUNT(*) FROM entry"), {},
                             [&entries](const SqlRow &row) { entries = static_cast<int>(row.integer(0)); }));
    EXPECT_EQ(entries, 12);
    EXPECT_FALSE(holdsIndex(connector));
    connector.release();
    while (connector.integrityCheckPending())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_FALSE(connector.isDamaged());
    EXPECT_TRUE(holdsIndex(connector));
}

// A write made while the check runs waits for the verdict: it lands on a sound file (after
// the opening statements) and is refused on a damaged one, which keeps its bytes.
TEST_F(ConnectorIntegrityTest, WriteMadeWhileTheCheckRunsWaitsForItsVerdict)
{
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        int stored;
    };
    const QByteArray pristine = TestFiles::read(project());
    const Case cases[] = {
        {"sound, missing its index", [this] { dropIndex(); }, 1},
        {"damaged index",
         [this] { ASSERT_TRUE(PageDamage::flipRowIdInIndex(project(), QStringLiteral("entry_day"))); }, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(TestFiles::write(project(), pristine));
        c.arrange();
        const QByteArray before = TestFiles::read(project());
        HeldCheckConnector connector;
        connector.setOpeningStatements({dayIndex});
        connector.setIntegrityCheckDeferred(true);
        ASSERT_TRUE(connector.checkDB(project()));
        std::atomic<bool> writing{false};
        std::thread releaser([&] {
            while (!writing)
                std::this_thread::yield();
            connector.release();
        });
        writing = true;
        const int stored = insertWarehouse(connector);
        releaser.join();
        EXPECT_EQ(stored, c.stored);
        EXPECT_FALSE(connector.integrityCheckPending());
        EXPECT_EQ(connector.isDamaged(), c.stored == 0);
        EXPECT_TRUE(holdsIndex(connector));
        connector.close();
        if (c.stored == 0) {
            EXPECT_EQ(TestFiles::read(project()), before);
        }
    }
}

// A check another program's lock keeps from running is tried again. A file that stays
// unchecked is said in words and kept unwritten for that opening, damaged or not, even once the
// lock is gone; opened again, it is checked again.
TEST_F(ConnectorIntegrityTest, CheckKeptFromRunningByALockIsTriedAgainElseTheFileStaysUnwritten)
{
    struct Case
    {
        const char *name;
        bool damaged;
        int lockedAttempts;
        QStringList said; // nothing said: the write lands
    };
    const QString unchecked =
        QStringLiteral("The project file could not be checked; it is read-only until it is opened again");
    const QString damaged = QStringLiteral("The project file is damaged");
    const QByteArray pristine = TestFiles::read(project());
    const Case cases[] = {
        {"damaged, locked through every attempt", true, IntegrityGate::attempts, {unchecked}},
        {"sound, locked through every attempt", false, IntegrityGate::attempts, {unchecked}},
        {"damaged, the lock gone after the first attempt", true, 1, {damaged}},
        {"sound, the lock gone before the last attempt", false, IntegrityGate::attempts - 1, {}},
    };
    for (const Case &c : cases) {
        for (const bool deferred : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (deferred ? ", deferred" : ", at once"));
            ASSERT_TRUE(TestFiles::write(project(), pristine));
            if (c.damaged) {
                ASSERT_TRUE(PageDamage::flipRowIdInIndex(project(), QStringLiteral("entry_day")));
            }
            const QByteArray before = TestFiles::read(project());
            AttemptHookConnector connector;
            connector.setBusyTimeout(50);
            ExclusiveLock lock(project());
            connector.beforeAttempt = [&lock, &c](int attempt) {
                if (attempt == 1)
                    lock.hold();
                if (attempt == c.lockedAttempts + 1)
                    lock.release();
            };
            reports.clear();
            openChecked(connector, deferred);
            lock.release();
            EXPECT_EQ(connector.attempts(), std::min(c.lockedAttempts + 1, IntegrityGate::attempts));
            EXPECT_EQ(insertWarehouse(connector), c.said.isEmpty() ? 1 : 0);
            EXPECT_EQ(reports, c.said) << "said once";
            if (c.said.isEmpty())
                continue;
            EXPECT_FALSE(connector.execService(QStringLiteral("BEGIN")));
            EXPECT_EQ(connector.writeFailureText(), c.said.constFirst());
            connector.close();
            EXPECT_EQ(TestFiles::read(project()), before);
            // Opened again with nothing in the way, the file gets its verdict.
            connector.beforeAttempt = {};
            openChecked(connector, deferred);
            EXPECT_EQ(connector.isDamaged(), c.damaged);
            EXPECT_EQ(insertWarehouse(connector), c.damaged ? 0 : 1);
        }
    }
}

// A write that waits for the verdict keeps the event loop turning (a timer fires meanwhile, as
// the window's paints do), says that it waits while it waits, and ends the moment the verdict is
// in: the notice ends before a damaged file is said.
TEST_F(ConnectorIntegrityTest, WriteWaitingForTheVerdictKeepsEventsComingAndSaysSo)
{
    struct Case
    {
        const char *name;
        bool damaged;
        int stored;
        QStringList said;
    };
    const QByteArray pristine = TestFiles::read(project());
    const Case cases[] = {
        {"sound", false, 1, {"waiting", "timer", "done"}},
        {"damaged", true, 0, {"waiting", "timer", "done", "The project file is damaged"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(TestFiles::write(project(), pristine));
        if (c.damaged) {
            ASSERT_TRUE(PageDamage::flipRowIdInIndex(project(), QStringLiteral("entry_day")));
        }
        HeldCheckConnector connector;
        QStringList said;
        connector.setFailureReporter([&said](const QString &text) { said.append(text); });
        connector.setIntegrityWaitNotice([&](bool waiting) {
            said.append(waiting ? "waiting" : "done");
            if (waiting) {
                QTimer::singleShot(0, [&] {
                    said.append("timer");
                    connector.release();
                });
            }
        });
        connector.setIntegrityCheckDeferred(true);
        ASSERT_TRUE(connector.checkDB(project()));
        EXPECT_EQ(insertWarehouse(connector), c.stored);
        EXPECT_FALSE(connector.integrityCheckPending());
        EXPECT_EQ(said, c.said);
    }
}

// What runs while a write waits may write too, or close the project: a second write waits with
// the first and both land once the verdict is in (one that fails is no failure of the first); a
// write whose project was closed, or replaced by another, while it waited is refused with its
// reason and reaches no file.
TEST_F(ConnectorIntegrityTest, WhatRunsWhileAWriteWaitsLeavesItSound)
{
    struct Case
    {
        const char *name;
        std::function<void(HeldCheckConnector &)> meanwhile;
        int stored;
        int warehousesInProject;
    };
    const QString other = path(QStringLiteral("other.pdb"));
    ASSERT_TRUE(QFile::copy(project(), other));
    const QByteArray pristine = TestFiles::read(project());
    const Case cases[] = {
        {"another write",
         [](HeldCheckConnector &connector) {
             connector.release();
             EXPECT_EQ(insertWarehouse(connector), 1);
         },
         1, 2},
        {"another write that fails",
         [](HeldCheckConnector &connector) {
             connector.release();
             EXPECT_TRUE(connector.execService(QStringLiteral("BEGIN")));
             EXPECT_FALSE(connector.execService(QStringLiteral("INSERT INTO nowhere VALUES (1)")));
             EXPECT_TRUE(connector.execService(QStringLiteral("ROLLBACK")));
         },
         1, 1},
        {"the project closed",
         [](HeldCheckConnector &connector) {
             connector.release();
             connector.close();
         },
         0, 0},
        {"another project opened",
         [other](HeldCheckConnector &connector) {
             connector.release();
             ASSERT_TRUE(connector.checkDB(other));
         },
         0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(TestFiles::write(project(), pristine));
        const QByteArray otherBefore = TestFiles::read(other);
        HeldCheckConnector connector;
        int notices = 0;
        connector.setIntegrityWaitNotice([&](bool waiting) {
            ++notices;
            if (waiting)
                QTimer::singleShot(0, [&] { c.meanwhile(connector); });
        });
        connector.setIntegrityCheckDeferred(true);
        ASSERT_TRUE(connector.checkDB(project()));
        // Stored as a posting stores: its own failures since its BEGIN decide.
        const bool begun = connector.execService(QStringLiteral("BEGIN"));
        const bool stored = begun && insertWarehouse(connector) == 1 && !connector.writeFailed();
        EXPECT_EQ(connector.execService(stored ? QStringLiteral("COMMIT") : QStringLiteral("ROLLBACK")),
                  begun);
        EXPECT_EQ(stored ? 1 : 0, c.stored);
        if (c.stored == 0) {
            EXPECT_FALSE(connector.writeFailureText().isEmpty());
        }
        EXPECT_EQ(notices, 2) << "one wait said, and its end";
        connector.close();
        EXPECT_EQ(TestFiles::read(other), otherBefore);
        EXPECT_EQ(pragma(project(), "SELECT COUNT(*) FROM warehouse").toInt(), c.warehousesInProject);
    }
}

// Closing the project, or opening another, while another program's lock keeps the check waiting
// gives the check up at once instead of waiting for the lock (the window would stand still
// meanwhile): the lock is still held when the close returns, the check is not tried again, nothing
// reaches the old file, and its missing verdict is never taken for the project opened after it.
TEST_F(ConnectorIntegrityTest, ClosingOrReplacingTheProjectGivesUpACheckALockKeepsWaiting)
{
    const QString other = path(QStringLiteral("other.pdb"));
    ASSERT_TRUE(QFile::copy(project(), other));
    dropIndex();
    const QByteArray before = TestFiles::read(project());
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "another project opened" : "the project closed");
        AttemptHookConnector connector;
        // Only a given-up check ends while the lock stays.
        connector.setBusyTimeout(std::numeric_limits<int>::max());
        connector.setOpeningStatements({dayIndex});
        connector.setFailureReporter([this](const QString &text) { reports.append(text); });
        connector.setIntegrityCheckDeferred(true);
        ExclusiveLock lock(project());
        std::promise<void> attempted;
        connector.beforeAttempt = [&lock, &attempted](int attempt) {
            if (attempt == 1) {
                lock.hold();
                attempted.set_value();
            }
        };
        reports.clear();
        ASSERT_TRUE(connector.checkDB(project()));
        attempted.get_future().wait();
        LockGuardian guardian(lock);
        if (replaced) {
            ASSERT_TRUE(connector.checkDB(other));
        } else {
            connector.close();
        }
        EXPECT_FALSE(guardian.end()) << "the close waited for the other program's lock";
        while (connector.integrityCheckPending())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        EXPECT_EQ(connector.attempts(), replaced ? 2 : 1) << "the old check tried again";
        EXPECT_TRUE(reports.isEmpty()) << reports.join(", ").toStdString();
        EXPECT_FALSE(connector.writesRefused());
        EXPECT_EQ(insertWarehouse(connector), replaced ? 1 : 0);
        lock.release();
        connector.close();
        EXPECT_EQ(TestFiles::read(project()), before);
    }
}
