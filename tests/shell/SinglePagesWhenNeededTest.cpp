#include "FakeSections.h"
#include "ShellFixture.h"

#include <Connector.h>
#include <Constants.h>
#include <CustomTabView.h>
#include <MainViewController.h>
#include <MainWindow.h>
#include <NotificationCenter.h>
#include <SectionRegistry.h>
#include <ShellActions.h>
#include <TabViewBody.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <optional>

namespace {

// How long a wait on the event loop may take before a test is taken as stuck: far past what a busy
// machine takes, so it ends a fault, never a slow run.
constexpr int stuckMilliseconds = 60000;

// The program's way, the registry's default: the window shows at once and each page that
// exists once loads when it is first needed.
class WhenNeeded : public ShellFixture
{
public:
    void SetUp() override
    {
        ShellFixture::SetUp();
        ASSERT_EQ(SectionRegistry::instance().singlePageLoading(), SectionRegistry::Loading::WhenFirstNeeded);
        registerFakeSections(m_log);
        m_path = makeProject(QStringLiteral("shop.pdb"), 2);
        listProject(QStringLiteral("Shop"), m_path, true);
    }
    void TearDown() override
    {
        ShellFixture::TearDown();
        unregisterFakeSections();
    }

    MainViewController &start() { return *startApplication().mainWindowController(); }

    static QString raw(DocType kind) { return QString::number(kind.rawValue()); }

    FakeSectionLog m_log;
    QString m_path;
};

} // namespace

TEST_F(WhenNeeded, StartUpLoadsNoPageAndEachLoadsOnceOnItsFirstShowing)
{
    MainViewController &controller = start();
    EXPECT_TRUE(m_log.prepared.isEmpty());

    controller.showViewForDocType(DocType::Contragent);
    controller.showViewForDocType(DocType::Stock);
    controller.showViewForDocType(DocType::Contragent);
    EXPECT_EQ(m_log.prepared, (QStringList{raw(DocType::Contragent), raw(DocType::Stock)}));
    EXPECT_EQ(controller.pages().singleView(DocType::Contragent)->index(), 0);
    EXPECT_EQ(controller.tabView()->body()->activTab(), 0);

    // Closed and picked again: shown as it was, not loaded again.
    controller.tabView()->closeTabAtPosition(0);
    controller.showViewForDocType(DocType::Contragent);
    EXPECT_EQ(m_log.prepared.size(), 2);
    EXPECT_EQ(controller.pages().singleView(DocType::Contragent)->index(), 1);
    // A page without a load (dynamics) shows all the same.
    controller.showViewForDocType(DocType::Dynamics);
    EXPECT_EQ(controller.pages().singleView(DocType::Dynamics)->index(), 2);
    EXPECT_EQ(m_log.prepared.size(), 2);
}

TEST_F(WhenNeeded, AnotherProjectLoadsTheShownPagesAtOnceAndTheOthersWhenNextShown)
{
    MainViewController &controller = start();
    controller.showViewForDocType(DocType::Contragent);
    controller.showViewForDocType(DocType::Stock);
    controller.tabView()->closeTabAtPosition(1);
    m_log.prepared.clear();

    delegate().prepareMainWindow();
    EXPECT_EQ(m_log.prepared, QStringList{raw(DocType::Contragent)});
    controller.showViewForDocType(DocType::Stock);
    controller.showViewForDocType(DocType::Stock);
    EXPECT_EQ(m_log.prepared, (QStringList{raw(DocType::Contragent), raw(DocType::Stock)}));
}

// Pages and the composition reach a page's controller through the shell (an editor adding an
// employee through the employee catalog): it is made and loaded then, once.
TEST_F(WhenNeeded, AControllerAskedForIsLoadedFirst)
{
    start();
    QObject *employees = ShellActions::current().singlePageController(DocType::Employee);
    ASSERT_NE(employees, nullptr);
    EXPECT_EQ(ShellActions::current().singlePageController(DocType::Employee), employees);
    EXPECT_EQ(m_log.prepared, QStringList{raw(DocType::Employee)});
    EXPECT_EQ(ShellActions::current().singlePageController(DocType::MainJournal), nullptr);
}

// The header figure comes from the balance page, which loads after the window's first paint.
TEST_F(WhenNeeded, TheBalanceLoadsAfterTheFirstPaintAndShowsInTheHeader)
{
    MainViewController &controller = start();
    EXPECT_TRUE(m_log.prepared.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(m_log.prepared.contains(raw(DocType::Balance)), stuckMilliseconds);
    EXPECT_EQ(m_log.prepared, QStringList{raw(DocType::Balance)});
    EXPECT_EQ(controller.balance()->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(controller.balance()->text().isEmpty());
}

// On a large file the figure takes a while: input that came with the first paint is answered
// before it is computed, not after.
TEST_F(WhenNeeded, InputThatCameWithTheFirstPaintIsAnsweredBeforeTheBalanceIsComputed)
{
    m_delegate = std::make_unique<AppDelegate>();
    bool painted = false;
    std::optional<QStringList> preparedWhenAnswered;
    QObject::connect(m_delegate->window(), &MainWindow::onScreen, [&] {
        painted = true;
        QMetaObject::invokeMethod(
            m_delegate->window(), [&] { preparedWhenAnswered = m_log.prepared; }, Qt::QueuedConnection);
    });
    m_delegate->applicationDidFinishLaunching();
    QTRY_VERIFY_WITH_TIMEOUT(painted, stuckMilliseconds);
    QTRY_VERIFY_WITH_TIMEOUT(preparedWhenAnswered.has_value(), stuckMilliseconds);
    EXPECT_EQ(*preparedWhenAnswered, QStringList());
    QTRY_VERIFY_WITH_TIMEOUT(m_log.prepared.contains(raw(DocType::Balance)), stuckMilliseconds);
}

// Another process posts to the file: when the window becomes active the balance is computed
// anew (and the header follows it); an activation with the file unchanged computes nothing.
TEST_F(WhenNeeded, TheBalanceFollowsPostingsOfAnotherProcess)
{
    MainViewController &controller = start();
    QWidget *window = controller.headerPanel()->window();
    int recomputed = 0;
    Subscription counting = NotificationCenter::defaultCenter().observe(
        BalanceChangedNotification, [&recomputed](const Notification &) { ++recomputed; });
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(window, &activate);
    EXPECT_EQ(recomputed, 0);

    Connector otherProcess;
    ASSERT_TRUE(otherProcess.checkDB(m_path));
    ASSERT_TRUE(otherProcess.selectRows(QStringLiteral("UPDATE params SET max_deferment=max_deferment+1"), {},
                                        [](const SqlRow &) {}));
    QCoreApplication::sendEvent(window, &activate);
    EXPECT_EQ(recomputed, 1);
    QCoreApplication::sendEvent(window, &activate);
    EXPECT_EQ(recomputed, 1);
}
