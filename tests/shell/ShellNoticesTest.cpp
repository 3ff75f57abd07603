#include "ShellFixture.h"

#include <ApplicationMenu.h>
#include <Connector.h>
#include <Constants.h>
#include <MainViewController.h>
#include <MainWindow.h>
#include <NotificationCenter.h>
#include <Params.h>
#include <ProjectSelectWindowController.h>
#include <UserDefaults.h>
#include <WebServiceClient.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTableWidget>

namespace {

class ShellNotices : public ShellFixture
{
public:
    MainViewController &open()
    {
        listProject(QStringLiteral("Shop"), makeProject(QStringLiteral("shop.pdb"), 2), true);
        return *startApplication().mainWindowController();
    }
};

void waitForAnswers()
{
    const QDeadlineTimer deadline(15000);
    while (WebServiceClient::pendingRequests() > 0 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
}

} // namespace

TEST_F(ShellNotices, CheckForUpdatesWaitsForANotice)
{
    open();
    QAction *update = delegate().window()->applicationMenu()->updateMenuItem();
    EXPECT_FALSE(update->isEnabled()) << "no version check has answered yet";
    UserDefaults::standard().setValue(QStringLiteral("showUpdateWindow"), false);
    NotificationCenter::defaultCenter().post(HasNewVersionNotification);
    EXPECT_TRUE(update->isEnabled());
    m_alerts.enqueueAnswer(ScriptedAlertPresenter::pressEscape);
    update->trigger();
    ASSERT_EQ(m_alerts.shown().size(), 1);
    EXPECT_EQ(m_alerts.shown().constFirst().request.messageText, QStringLiteral("Update available."));
    EXPECT_TRUE(m_webPages.opened().isEmpty()) << "Escape is Cancel";
}

TEST_F(ShellNotices, PrintAndExportOnlyWithAPageOpen)
{
    open();
    ApplicationMenu *menu = delegate().window()->applicationMenu();
    menu->updatePageActions();
    ASSERT_EQ(menu->pageActions().size(), 3); // Print, Export, Close Tab
    for (QAction *action : menu->pageActions())
        EXPECT_FALSE(action->isEnabled()) << action->text().toStdString();
}

TEST_F(ShellNotices, AFailedRateDownloadIsSaidInTheStatusLine)
{
    MainViewController &controller = open();
    WebServiceClient::setSettingsSource([] {
        return QVariantMap{{QStringLiteral("server"), QStringLiteral("http://127.0.0.1:1")},
                           {QStringLiteral("app_key"), QStringLiteral("key")}};
    });
    const std::unique_ptr<Params> params = Connector::sharedInstance().get<Params>(1);
    controller.updateCurrencies(*params);
    waitForAnswers();
    WebServiceClient::setSettingsSource({});
    EXPECT_EQ(controller.stateField()->text(),
              QStringLiteral("Currency rates could not be updated; the stored rates stay as they were."));
}

TEST_F(ShellNotices, MainWindowOpensCentredOnItsFirstShow)
{
    listProject(QStringLiteral("Shop"), makeProject(QStringLiteral("shop.pdb"), 2), true);
    m_delegate = std::make_unique<AppDelegate>();
    delegate().window()->resize(400, 300);
    delegate().applicationDidFinishLaunching();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect placed = delegate().window()->geometry();
    EXPECT_LE(std::abs((placed.left() - available.left()) - (available.right() - placed.right())), 2);
    EXPECT_LE(std::abs((placed.top() - available.top()) - (available.bottom() - placed.bottom())), 2);
}

TEST_F(ShellNotices, ReturnOrADoubleClickOpensTheChosenProject)
{
    const QString path = makeProject(QStringLiteral("Cafe Shop.pdb"), 2);
    for (bool byKey : {true, false}) {
        ProjectSelectWindowController &chooser = *startApplication().startWindowController();
        m_panels.enqueueAnswer({path});
        chooser.openExistingProject(); // listed and opened
        delegate().window()->closeWindow();
        ASSERT_TRUE(chooser.window()->isVisible());
        ASSERT_EQ(chooser.numberOfRowsInTableView(), 1);
        EXPECT_EQ(chooser.objectValueForTableColumn(QStringLiteral("name"), 0), QStringLiteral("Cafe Shop"));
        QTableWidget *table = chooser.tableView();
        table->selectRow(0);
        if (byKey) {
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(table, &enter);
        } else {
            const QPoint at = table->visualRect(table->model()->index(0, 0)).center();
            QMouseEvent press(QEvent::MouseButtonPress, at, table->viewport()->mapToGlobal(at),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(table->viewport(), &press);
            QMouseEvent twice(QEvent::MouseButtonDblClick, at, table->viewport()->mapToGlobal(at),
                              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(table->viewport(), &twice);
        }
        EXPECT_FALSE(chooser.window()->isVisible()) << (byKey ? "Return" : "double click");
        EXPECT_TRUE(delegate().window()->isVisible());
        EXPECT_EQ(delegate().window()->windowTitle(), QStringLiteral("Cafe Shop"));
        m_delegate.reset();
        Connector::sharedInstance().close();
    }
}
