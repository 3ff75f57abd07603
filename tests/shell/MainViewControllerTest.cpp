#include "ShellFixture.h"

#include <AboutPanelController.h>
#include <ApplicationMenu.h>
#include <Connector.h>
#include <Constants.h>
#include <HeaderPanel.h>
#include <MainMenuController.h>
#include <MainMenuModel.h>
#include <MainViewController.h>
#include <MainWindow.h>
#include <NotificationCenter.h>
#include <Params.h>
#include <Period.h>
#include <UserDefaults.h>
#include <WithLocale.h>

#include <QIcon>
#include <QLabel>
#include <QLocale>
#include <QTreeView>

namespace {
class MainView : public ShellFixture
{
public:
    MainViewController &open(bool lastMonthClosed = true)
    {
        listProject(QStringLiteral("Shop"), makeProject(QStringLiteral("shop.pdb"), 2, lastMonthClosed),
                    true);
        return *startApplication().mainWindowController();
    }
};

QDateTime at(int year, int month, int day, int hour = 12)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0), Qt::LocalTime);
}
} // namespace

TEST(MainViewControllerMonths, MonthMarksFollowTheCalendarMonth)
{
    MainViewController controller;
    FixedPeriodClock march2016(at(2016, 3, 15), ClockZone());
    controller.setClock(&march2016);
    EXPECT_EQ(controller.getPeriodToSave(), 20162);
    EXPECT_EQ(controller.getLastComponents(), QDate(2016, 2, 29));
    int behind = 99;
    EXPECT_TRUE(controller.isLastPeriodSaved(20162, &behind));
    EXPECT_EQ(behind, 0);
    EXPECT_FALSE(controller.isLastPeriodSaved(20161, &behind));
    EXPECT_EQ(behind, 1);
    behind = 99;
    EXPECT_FALSE(controller.isLastPeriodSaved(0, &behind));
    EXPECT_EQ(behind, 99);
    EXPECT_EQ(controller.timeIntervalFromInt(20162),
              QDateTime(QDate(2016, 2, 29), QTime(23, 59, 59), Qt::LocalTime).toSecsSinceEpoch());
    EXPECT_EQ(controller.timeIntervalFromInt(0), 0);
    EXPECT_EQ(controller.clearDate(at(2016, 3, 10, 0)), controller.clearDate(at(2016, 3, 10, 23)));
    Params params;
    params.setReportPeriod(3);
    EXPECT_EQ(controller.getStartPeriodDateFromDate(at(2016, 5, 15), params), at(2016, 5, 1, 0));

    FixedPeriodClock january2017(at(2017, 1, 10), ClockZone());
    controller.setClock(&january2017);
    EXPECT_EQ(controller.getPeriodToSave(), 201612);
    // December is month 12 like any other month.
    EXPECT_TRUE(controller.isLastPeriodSaved(201612, &behind));
    EXPECT_EQ(behind, 0);
    EXPECT_FALSE(controller.isLastPeriodSaved(201611, &behind));
    EXPECT_EQ(behind, 1);
}

TEST_F(MainView, OpenLastMonthAsksToCloseIt)
{
    m_alerts.enqueueAnswer(1001);
    MainViewController &controller = open(false);
    ASSERT_EQ(m_alerts.shown().size(), 1);
    const ScriptedAlertPresenter::Shown sheet = m_alerts.shown().constFirst();
    EXPECT_TRUE(sheet.asSheet);
    EXPECT_EQ(sheet.request.messageText, QStringLiteral("Need to close last month."));
    EXPECT_EQ(sheet.request.buttons, (QStringList{QStringLiteral("Proceed"), QStringLiteral("Cancel")}));
    EXPECT_EQ(Connector::sharedInstance().get<Params>(1)->lastPeriodSaved(), 0);

    controller.checkPeriod(Connector::sharedInstance().get<Params>(1)); // answered by "Proceed"
    EXPECT_EQ(Connector::sharedInstance().get<Params>(1)->lastPeriodSaved(), Period::getPeriodToSave());
    EXPECT_EQ(m_alerts.shown().size(), 2);
    controller.checkPeriod(Connector::sharedInstance().get<Params>(1));
    EXPECT_EQ(m_alerts.shown().size(), 2);
}

// A closing that cannot read the stock levels it copies says why in its alert and marks nothing.
TEST_F(MainView, AClosingWithoutItsStockLevelsSaysWhy)
{
    m_alerts.enqueueAnswer(1001);
    MainViewController &controller = open(false);
    ASSERT_TRUE(Connector::sharedInstance().execService(QStringLiteral("DROP TABLE stock_row")));

    controller.checkPeriod(Connector::sharedInstance().get<Params>(1)); // answered by "Proceed"
    ASSERT_EQ(m_alerts.shown().size(), 3);
    const AlertRequest &failed = m_alerts.shown().at(2).request;
    EXPECT_EQ(failed.messageText, QStringLiteral("Failed to close month"));
    EXPECT_EQ(failed.informativeText,
              QStringLiteral("For unknown reasons we can not close month. Please try later.\n"
                             "The project file cannot be written: no such table: stock_row"));
    EXPECT_EQ(Connector::sharedInstance().get<Params>(1)->lastPeriodSaved(), 0);
}

TEST_F(MainView, OutlineHasTheSixHeadsAndOpensSectionsOnClick)
{
    MainViewController &controller = open();
    MainMenuController &outline = *delegate().mainMenuController();
    const auto &heads = outline.sourceListItems();
    ASSERT_EQ(heads.size(), 6u);
    QList<qint64> kinds;
    for (const auto &head : heads)
        kinds.append(head->type().rawValue());
    EXPECT_EQ(kinds, (QList<qint64>{1, 10, 19, 25, 37, 44}));
    EXPECT_EQ(heads[0]->children().size(), 8u);
    EXPECT_EQ(heads[0]->children()[0]->subtype(), QStringLiteral("money"));
    EXPECT_EQ(heads[0]->identifier(), QStringLiteral("header"));
    EXPECT_EQ(heads[0]->subtype(), QStringLiteral("other"));
    MainMenuModel &model = *outline.model();
    const QModelIndex money = model.index(0, 0);
    EXPECT_EQ(model.data(money).toString(), heads[0]->title().toUpper());
    EXPECT_FALSE(model.flags(money) & Qt::ItemIsSelectable);
    EXPECT_FALSE(model.data(model.index(0, 0, money), Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_EQ(model.data(model.index(0, 0, money)).toString(), heads[0]->children()[0]->title());

    auto *header = qobject_cast<HeaderPanel *>(controller.headerPanel());
    ASSERT_NE(header, nullptr);
    const int redrawsBefore = header->redrawCount();
    outline.expandAll();
    EXPECT_EQ(header->redrawCount(), redrawsBefore + 6); // once per head expanded
    for (int row = 0; row < 6; ++row)
        EXPECT_TRUE(outline.outlineView()->isExpanded(model.index(row, 0))) << row;
    for (int row = 0; row < 6; ++row) {
        const QModelIndex head = model.index(row, 0);
        EXPECT_EQ(model.parent(model.index(0, 0, head)), head) << row;
        EXPECT_EQ(model.parent(head), QModelIndex()) << row;
    }
    outline.collapseAll();
    EXPECT_EQ(header->redrawCount(), redrawsBefore + 12);
    EXPECT_FALSE(outline.outlineView()->isExpanded(money));
    outline.prepareMainMenu();
    EXPECT_EQ(outline.sourceListItems().size(), 6u);
    // A click on a head opens nothing; a click on a section reaches the dispatcher.
    controller.setStateString({});
    outline.menuItemClicked(model.index(0, 0));
    EXPECT_TRUE(controller.stateField()->text().isEmpty());
    outline.menuItemClicked(model.index(0, 0, model.index(4, 0)));
    EXPECT_EQ(controller.stateField()->text(), QStringLiteral("Sorry this menu item not released yet!"));
}

TEST_F(MainView, AboutPanelIsMadeOnceAndHelpFollowsTheLocale)
{
    MainViewController &controller = open();
    controller.showAbout();
    AboutPanelController *about = controller.aboutWindowController();
    QWidget *window = about->window();
    controller.showAbout();
    EXPECT_EQ(controller.aboutWindowController(), about);
    EXPECT_EQ(about->window(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(about->version()->text(), QStringLiteral("Version 1.2"));
    EXPECT_EQ(about->name()->text(), QStringLiteral("Tarvik One"));
    about->closeWindow();
    EXPECT_FALSE(window->isVisible());

    for (const char *name : {"ru_RU", "en_US", "ru_UA"}) {
        const WithLocale locale(QLocale(QString::fromLatin1(name)));
        controller.showHelp();
    }
    ASSERT_EQ(m_webPages.opened().size(), 3);
    for (const QUrl &url : m_webPages.opened())
        EXPECT_TRUE(url.toString().endsWith(QStringLiteral("/tarvik_one/docs/")))
            << url.toString().toStdString();
}

TEST_F(MainView, NoticesOfRatesAndVersionsReachTheStatusLineAndTheSheet)
{
    MainViewController &controller = open();
    int balanceChanged = 0;
    Subscription balance = NotificationCenter::defaultCenter().observe(
        BalanceChangedNotification, [&balanceChanged](const Notification &) { ++balanceChanged; });
    NotificationCenter::defaultCenter().post(CurrencyUpdatedNotification);
    EXPECT_TRUE(controller.stateField()->text().startsWith(QStringLiteral("All currencies updated at: ")));
    EXPECT_EQ(balanceChanged, 1);
    balance.cancel();

    UserDefaults::standard().setValue(QStringLiteral("showUpdateWindow"), false);
    NotificationCenter::defaultCenter().post(HasNewVersionNotification);
    EXPECT_EQ(controller.stateField()->text(), QStringLiteral("Update available."));
    EXPECT_TRUE(m_alerts.shown().isEmpty());

    m_alerts.enqueueAnswer(1000);
    controller.checkUpdateManually();
    ASSERT_EQ(m_alerts.shown().size(), 1);
    EXPECT_EQ(m_alerts.shown().constFirst().request.buttons,
              (QStringList{QStringLiteral("Go"), QStringLiteral("Cancel")}));
    ASSERT_EQ(m_webPages.opened().size(), 1);
    EXPECT_TRUE(
        m_webPages.opened().constFirst().toString().endsWith(QStringLiteral("/tarvik_one/download/")));
    m_alerts.enqueueAnswer(1001);
    controller.checkUpdateManually();
    EXPECT_EQ(m_webPages.opened().size(), 1);
}

TEST_F(MainView, MenuEntriesOpenSectionsByTag)
{
    MainViewController &controller = open();
    ApplicationMenu &menu = *delegate().window()->applicationMenu();
    EXPECT_EQ(menu.sectionAction(1), nullptr);
    for (qint64 tag : {2, 12, 26, 38, 49}) {
        QAction *entry = menu.sectionAction(tag);
        ASSERT_NE(entry, nullptr) << tag;
        controller.setStateString({});
        entry->trigger();
        EXPECT_EQ(controller.stateField()->text(), QStringLiteral("Sorry this menu item not released yet!"))
            << tag;
    }
    EXPECT_FALSE(menu.updateMenuItem() == nullptr);
}

TEST_F(MainView, SelectingTheRowOfASectionExpandsItsHead)
{
    open();
    MainMenuController &outline = *delegate().mainMenuController();
    EXPECT_EQ(MainMenuController::headerTypeForDocType(DocType::MoneyJournal), DocType(DocType::Money));
    EXPECT_EQ(MainMenuController::headerTypeForDocType(DocType::Dynamics), std::nullopt);
    outline.selectMenuItemForDocType(DocType::SellProduct);
    const QModelIndex products = outline.model()->index(1, 0);
    EXPECT_TRUE(outline.outlineView()->isExpanded(products));
    const QModelIndexList selected = outline.outlineView()->selectionModel()->selectedIndexes();
    ASSERT_EQ(selected.size(), 1);
    EXPECT_EQ(outline.model()->itemAt(selected.constFirst())->type(), DocType(DocType::SellProduct));
}
