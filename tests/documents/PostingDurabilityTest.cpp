#include "Account.h"
#include "Contragent.h"
#include "MoneyDocument.h"
#include "PostingFixture.h"
#include "ProjectConsistency.h"
#include "TenYearProject.h"
#include "TestEnvironment.h"

#include <QSet>

#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// A small project of the generator's kind: a few of everything, documents a day apart.
TenYearProject::Settings smallProject()
{
    TenYearProject::Settings settings;
    settings.documents = 365;
    settings.years = 1;
    settings.products = 12;
    settings.contragents = 5;
    settings.employees = 2;
    settings.accounts = 3;
    settings.warehouses = 2;
    settings.rowsPerDocument = 3;
    return settings;
}

QString tableOf(const QString &recordClass)
{
    if (recordClass == QLatin1String("ProductDocument"))
        return QStringLiteral("product_doc");
    if (recordClass == QLatin1String("MoneyDocument"))
        return QStringLiteral("money_doc");
    return QStringLiteral("property_doc");
}

// In the child: confirms documents one after another and reports each one whose confirmation
// returned ("<table> <id>") through the pipe, until it is killed.
[[noreturn]] void confirmUntilKilled(const QString &path, int reportTo)
{
    Connector connector;
    TenYearProject project(connector, smallProject());
    if (!project.open(path))
        _exit(2);
    for (;;) {
        std::unique_ptr<DocumentModel> document = project.prepareNext();
        if (!project.confirm(*document))
            _exit(3);
        const std::string line = QStringLiteral("%1 %2\n")
                                     .arg(tableOf(QString::fromLatin1(document->metaObject()->className())))
                                     .arg(document->id())
                                     .toStdString();
        if (write(reportTo, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            _exit(4);
    }
}

// Starts the child, kills it once it reported `confirmations` documents, and gives every
// document it reported (those that came through before it died included).
QStringList killAfter(const QString &path, int confirmations)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        confirmUntilKilled(path, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    QStringList reported;
    QByteArray pending;
    bool killed = false;
    char buffer[256];
    ssize_t got = 0;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
        pending.append(buffer, got);
        qsizetype end = 0;
        while ((end = pending.indexOf('\n')) >= 0) {
            reported.append(QString::fromLatin1(pending.left(end)));
            pending.remove(0, end + 1);
        }
        if (!killed && reported.size() >= confirmations) {
            kill(child, SIGKILL);
            killed = true;
        }
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child ended by itself: " << status;
    return reported;
}

QString scalarText(Connector &connector, const char *sql)
{
    const StatementHandle statement =
        connector.prepareSQLStatement(QString::fromLatin1(sql), connector.getDB());
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement.get(), 0)));
}

} // namespace

// The process confirming documents is killed at several points; each time the project opens
// whole, with every document whose confirmation returned, and agrees with its documents.
TEST(PostingDurability, KilledMidConfirmationKeepsEveryReturnedDocumentAndAConsistentProject)
{
    const QString path = TestEnvironment::freshFolder() + QStringLiteral("/killed.pdb");
    {
        Connector connector;
        TenYearProject project(connector, smallProject());
        ASSERT_TRUE(project.create(path));
    }
    QStringList returned;
    for (int confirmations : {1, 2, 3, 5, 8}) {
        returned += killAfter(path, confirmations);
        Connector connector;
        ASSERT_TRUE(connector.checkDB(path)) << connector.getError().toStdString();
        EXPECT_EQ(scalarText(connector, "PRAGMA integrity_check"), "ok");
        for (const QString &line : returned) {
            const QStringList parts = line.split(QLatin1Char(' '));
            ASSERT_EQ(parts.size(), 2);
            EXPECT_EQ(
                scalarText(connector, qPrintable(QStringLiteral("SELECT is_confirmed FROM %1 WHERE id=%2")
                                                     .arg(parts[0], parts[1]))),
                "1")
                << line.toStdString();
        }
        TenYearProject reopened(connector, smallProject());
        ASSERT_TRUE(reopened.open(path));
        EXPECT_GE(reopened.documentCount(), returned.size());
        EXPECT_EQ(ProjectConsistency::disagreements(connector), QStringList());
    }
    EXPECT_GE(returned.size(), 19);
}

namespace {

// Another program holding the project in a write transaction of its own.
class OtherWriter
{
public:
    explicit OtherWriter(const char *path)
    {
        sqlite3_open(path, &m_db);
        sqlite3_exec(m_db, "BEGIN IMMEDIATE; UPDATE params SET version=version", nullptr, nullptr, nullptr);
    }
    ~OtherWriter() { sqlite3_close_v2(m_db); }
    void commit() { sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr); }

private:
    sqlite3 *m_db = nullptr;
};

class PostingBusy : public PostingFixture
{
protected:
    std::unique_ptr<MoneyDocument> receipt()
    {
        auto document = moneyDocument(DocType::MoneyFromContragent, 75, at(2026, 3, 10));
        document->setContragentID(m_customer);
        document->setAccountToID(m_cash);
        return document;
    }
    const char *path() { return sqlite3_db_filename(connector.getDB(), "main"); }

    void SetUp() override
    {
        PostingFixture::SetUp();
        m_cash = addAccount("Cash", 10);
        m_customer = addContragent("Customer", -100);
    }

    qint64 m_cash = 0;
    qint64 m_customer = 0;
};

} // namespace

TEST_F(PostingBusy, WaitsForAnotherWriterAndFailsWithTheBusyMessageWhenItDoesNotLetGo)
{
    connector.setBusyTimeout(100);
    OtherWriter other(path());
    auto document = receipt();

    EXPECT_FALSE(confirm(*document));
    EXPECT_EQ(inputs.alerts, QStringList{"The project file is busy"});
    EXPECT_EQ(document->id(), 0);
    EXPECT_EQ(document->docNumber(), 0);
    EXPECT_FALSE(document->confirmed());
    other.commit();
    // Nothing of it was written.
    EXPECT_EQ(count("money_doc"), 0);
    EXPECT_EQ(counter(DocType::MoneyFromContragent), 0);
    EXPECT_EQ(accountBalance(m_cash), 10);
    EXPECT_EQ(contragentBalance(m_customer), -100);
}

TEST_F(PostingBusy, WaitsForAnotherWriterAndPostsOnceItLetsGo)
{
    connector.setBusyTimeout(10000);
    OtherWriter other(path());
    std::thread release([&other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        other.commit();
    });
    auto document = receipt();
    const bool posted = confirm(*document);
    release.join();

    EXPECT_TRUE(posted) << inputs.alerts.join("").toStdString();
    EXPECT_TRUE(inputs.alerts.isEmpty());
    EXPECT_EQ(count("money_doc"), 1);
    EXPECT_EQ(counter(DocType::MoneyFromContragent), 1);
    EXPECT_EQ(accountBalance(m_cash), 85);
    EXPECT_EQ(contragentBalance(m_customer), -25);
}
