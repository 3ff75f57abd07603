#include "PageDamage.h"
#include "ShellFixture.h"
#include "TestFiles.h"

#include <AppDelegate.h>
#include <Connector.h>
#include <MainMenuController.h>
#include <MainViewController.h>
#include <MainWindow.h>
#include <ProjectSelectWindowController.h>
#include <SqlRow.h>
#include <UserDefaults.h>
#include <UserDefaultsController.h>

#include <QCoreApplication>
#include <QFile>
#include <QLabel>

#include <sqlite3.h>

using StartUp = ShellFixture;

namespace {
bool chooserShown(AppDelegate &delegate)
{
    return delegate.startWindowController()->window()->isVisible();
}

// Runs statements on a project file outside the program.
void execOn(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}
} // namespace

TEST_F(StartUp, FreshUserSeesTheChooser)
{
    AppDelegate &delegate = startApplication();
    EXPECT_TRUE(chooserShown(delegate));
    EXPECT_FALSE(delegate.window()->isVisible());
    EXPECT_EQ(delegate.startWindowController()->window()->windowTitle(),
              QStringLiteral("Project Management"));
    EXPECT_TRUE(UserDefaults::standard().boolForKey(QStringLiteral("showUpdateWindow")));
}

TEST_F(StartUp, DefaultProjectOpensTheMainWindowTitledWithBlanks)
{
    listProject(QStringLiteral("My_Big_Shop"), makeProject(QStringLiteral("shop.pdb"), 2), true);
    AppDelegate &delegate = startApplication();
    EXPECT_TRUE(delegate.window()->isVisible());
    EXPECT_FALSE(chooserShown(delegate));
    EXPECT_EQ(delegate.window()->windowTitle(), QStringLiteral("My Big Shop"));
    EXPECT_EQ(delegate.mainMenuController()->sourceListItems().size(), 6u);
    EXPECT_EQ(delegate.mainWindowController()->stateField()->text(),
              QStringLiteral("All currencies are up to date"));
}

TEST_F(StartUp, UnusableDefaultsShowTheChooserAndKeepTheDefault)
{
    struct Case
    {
        const char *what;
        std::function<void(ShellFixture &, const QString &)> arrange;
    };
    const QString valid = makeProject(QStringLiteral("valid.pdb"), 2);
    for (const Case &c : {
             Case{"missing file",
                  [](ShellFixture &f, const QString &) {
                      f.listProject(QStringLiteral("Gone"), f.m_folder + QStringLiteral("/gone.pdb"), true);
                  }},
             Case{"default names no line",
                  [](ShellFixture &f, const QString &path) {
                      f.listProject(QStringLiteral("Shop"), path, false);
                      UserDefaults::standard().setValue(QStringLiteral("defaultBusiness"),
                                                        QStringLiteral("Else"));
                  }},
         }) {
        UserDefaults::useFile(m_folder + QStringLiteral("/") + QString::fromLatin1(c.what) +
                              QStringLiteral(".ini"));
        c.arrange(*this, valid);
        const QString storedDefault =
            UserDefaults::standard().stringForKey(QStringLiteral("defaultBusiness"));
        AppDelegate &delegate = startApplication();
        EXPECT_TRUE(chooserShown(delegate)) << c.what;
        EXPECT_FALSE(delegate.window()->isVisible()) << c.what;
        EXPECT_EQ(UserDefaults::standard().stringForKey(QStringLiteral("defaultBusiness")), storedDefault)
            << c.what;
        EXPECT_TRUE(m_alerts.shown().isEmpty()) << c.what;
        m_delegate.reset();
        Connector::sharedInstance().close();
    }
}

TEST_F(StartUp, ProjectWithoutCurrencyOpensTheParametersWindowFirst)
{
    listProject(QStringLiteral("New_Shop"), makeProject(QStringLiteral("new.pdb"), 0), true);
    AppDelegate &delegate = startApplication();
    EXPECT_FALSE(delegate.window()->isVisible());
    EXPECT_TRUE(delegate.preferences()->initial());
    EXPECT_TRUE(delegate.preferences()->window()->isVisible());
    EXPECT_EQ(delegate.preferences()->window()->windowTitle(), QStringLiteral("Parameters for New_Shop"));
}

TEST_F(StartUp, UnreadableParametersAlertAndGoBackToTheChooser)
{
    const QString path = makeProject(QStringLiteral("broken.pdb"), 2);
    listProject(QStringLiteral("Broken"), path, true);
    AppDelegate &delegate = startApplication();
    ASSERT_TRUE(delegate.window()->isVisible());
    // The parameters row disappears while the project is open.
    ASSERT_TRUE(Connector::sharedInstance().execService(QStringLiteral("DELETE FROM params")));
    delegate.checkDefaultCurrency();
    ASSERT_EQ(m_alerts.shown().size(), 1);
    EXPECT_EQ(m_alerts.shown().constFirst().request.messageText,
              QStringLiteral("Can't read project parameters!"));
    EXPECT_TRUE(chooserShown(delegate));
    EXPECT_FALSE(delegate.window()->isVisible());
    EXPECT_EQ(Connector::sharedInstance().db(), nullptr);
}

// A page of the project overwritten with random bytes: the project opens, the user is told it is
// damaged, and nothing is written to it.
TEST_F(StartUp, DamagedProjectSaysSoAndIsNeverWritten)
{
    const QString path = makeProject(QStringLiteral("damaged.pdb"), 2);
    qint64 page = 0;
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        sqlite3_stmt *statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT rootpage FROM sqlite_master WHERE name='stock_history'", -1,
                           &statement, nullptr);
        ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
        page = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
        sqlite3_close(db);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.seek((page - 1) * 4096);
    file.write(QByteArray(4096, '\x5a'));
    file.seek(0);
    const QByteArray damaged = file.readAll();
    file.close();
    listProject(QStringLiteral("Damaged"), path, true);

    AppDelegate &delegate = startApplication();
    // The check's verdict comes from its worker in a turn of the event loop after start-up.
    while (Connector::sharedInstance().integrityCheckPending())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    EXPECT_TRUE(delegate.window()->isVisible());
    ASSERT_EQ(m_alerts.shown().size(), 1);
    EXPECT_EQ(m_alerts.shown().constFirst().request.messageText,
              QStringLiteral("The project file is damaged"));
    EXPECT_EQ(delegate.mainWindowController()->stateField()->text(),
              QStringLiteral("The project file is damaged"));
    Connector &connector = Connector::sharedInstance();
    EXPECT_TRUE(connector.isDamaged());
    EXPECT_FALSE(connector.execService(QStringLiteral("BEGIN")));
    connector.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), damaged);
}

// Damage the whole-file check finds, but the opening (which makes the indexes a project
// misses) or SQLite's quick check would not: the project opens, the user is told it is
// damaged, and not one byte of it changes, the missing index included.
TEST_F(StartUp, DamageFoundByTheWholeCheckKeepsTheFileAsItWas)
{
    struct Case
    {
        const char *what;
        std::function<void(const QString &)> damage;
    };
    const Case cases[] = {
        {"an index missing and a table's first page zeroed",
         [](const QString &path) {
             execOn(path, "DROP INDEX product_doc_date");
             ASSERT_TRUE(
                 PageDamage::zeroPage(path, PageDamage::rootPage(path, QStringLiteral("stock_history"))));
         }},
        {"an index entry pointing at another row",
         [](const QString &path) {
             execOn(path, "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<12) "
                          "INSERT INTO money_doc (id, date) SELECT i+20, 1700000000+i*86400 FROM n");
             ASSERT_TRUE(PageDamage::flipRowIdInIndex(path, QStringLiteral("money_doc_date")));
         }},
    };
    int made = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = makeProject(QStringLiteral("damaged%1.pdb").arg(++made), 2);
        c.damage(path);
        const QByteArray damaged = TestFiles::read(path);
        listProject(QStringLiteral("Damaged"), path, true);
        const qsizetype alertsBefore = m_alerts.shown().size();

        AppDelegate &delegate = startApplication();
        Connector &connector = Connector::sharedInstance();
        EXPECT_FALSE(connector.checkPendingIntegrity());
        QCoreApplication::processEvents();
        EXPECT_TRUE(delegate.window()->isVisible());
        ASSERT_EQ(m_alerts.shown().size(), alertsBefore + 1);
        EXPECT_EQ(m_alerts.shown().constLast().request.messageText,
                  QStringLiteral("The project file is damaged"));
        EXPECT_FALSE(connector.execService(QStringLiteral("BEGIN")));
        m_delegate.reset();
        connector.close();
        EXPECT_EQ(TestFiles::read(path), damaged);
    }
}

TEST_F(StartUp, QuittingClosesTheMainWindowWithoutLeavingTheProject)
{
    listProject(QStringLiteral("Shop"), makeProject(QStringLiteral("shop.pdb"), 3), true);
    AppDelegate &delegate = startApplication();
    // Quitting closes every window the ordinary way before the run loop ends.
    EXPECT_TRUE(delegate.window()->close());
    EXPECT_FALSE(chooserShown(delegate));
    EXPECT_EQ(UserDefaults::standard().stringForKey(QStringLiteral("defaultBusiness")),
              QStringLiteral("Shop"));
    delegate.applicationWillTerminate();
    EXPECT_EQ(Connector::sharedInstance().db(), nullptr);
}

TEST_F(StartUp, ClosingTheMainWindowReturnsToTheChooserAndForgetsTheDefault)
{
    listProject(QStringLiteral("Shop"), makeProject(QStringLiteral("shop.pdb"), 3), true);
    AppDelegate &delegate = startApplication();
    ASSERT_TRUE(delegate.window()->isVisible());
    delegate.window()->closeWindow();
    EXPECT_FALSE(delegate.window()->isVisible());
    EXPECT_TRUE(chooserShown(delegate));
    EXPECT_EQ(Connector::sharedInstance().db(), nullptr);
    EXPECT_FALSE(UserDefaults::standard().valueForKey(QStringLiteral("defaultBusiness")).isValid());
    EXPECT_TRUE(delegate.mainWindowController()->openedView().empty());
    // Quitting now closes nothing twice.
    delegate.applicationWillTerminate();
    EXPECT_EQ(Connector::sharedInstance().db(), nullptr);
}

// A mapped column the file lacks reads as 0: the user is told which one when the project opens,
// and a project the program made opens without a word, as does one whose column is named in
// another case (SQLite's names are case-blind: the column is read).
TEST_F(StartUp, AColumnTheFileLacksIsSaidOnceWhenTheProjectOpens)
{
    const QString made = makeProject(QStringLiteral("made.pdb"), 2);
    listProject(QStringLiteral("Made"), made, true);
    startApplication();
    EXPECT_TRUE(m_alerts.shown().isEmpty());
    delegate().window()->closeWindow();

    const QString recased = makeProject(QStringLiteral("recased.pdb"), 2);
    execOn(recased, "ALTER TABLE contragent RENAME COLUMN balance TO Balance");
    ASSERT_TRUE(Connector::sharedInstance().checkDB(recased));
    delegate().checkDefaultCurrency();
    EXPECT_TRUE(m_alerts.shown().isEmpty());
    delegate().window()->closeWindow();

    const QString renamed = makeProject(QStringLiteral("renamed.pdb"), 2);
    execOn(renamed, "ALTER TABLE contragent RENAME COLUMN balance TO balance_before");
    ASSERT_TRUE(Connector::sharedInstance().checkDB(renamed));
    delegate().checkDefaultCurrency();
    ASSERT_EQ(m_alerts.shown().size(), 1);
    const AlertRequest &notice = m_alerts.shown().constFirst().request;
    EXPECT_EQ(notice.messageText, QStringLiteral("Some values of this project cannot be read"));
    EXPECT_TRUE(notice.informativeText.contains(QStringLiteral("lacks these columns: contragent.balance.")))
        << qPrintable(notice.informativeText);
    EXPECT_TRUE(delegate().window()->isVisible());
}

// A project an earlier version made and last opened keeps no cost of a deleted product. Opened by
// the program, it gets the table and the trigger that keep them (on a sound file, once the check
// said so): a product another program deletes afterwards, with SQL of its own, leaves its cost.
TEST_F(StartUp, AnOpenedProjectKeepsTheCostOfAProductDeletedElsewhere)
{
    const QString path = makeProject(QStringLiteral("earlier.pdb"), 2);
    execOn(path, "DROP TRIGGER keep_deleted_product_cost; DROP TABLE deleted_product_cost; "
                 "INSERT INTO product (id, name, base_cost) VALUES (7, 'Gears', 2.5)");
    listProject(QStringLiteral("Earlier"), path, true);
    startApplication();
    Connector &connector = Connector::sharedInstance();
    ASSERT_TRUE(connector.checkPendingIntegrity());
    execOn(path, "DELETE FROM product WHERE id=7");
    double kept = 0;
    EXPECT_TRUE(connector.selectRows(QStringLiteral("SELECT base_cost FROM deleted_product_cost WHERE id=7"),
                                     {}, [&kept](const SqlRow &row) { kept = row.real(0); }));
    EXPECT_EQ(kept, 2.5);
}
