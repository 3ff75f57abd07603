#include "ShellFixture.h"

#include <AppDelegate.h>
#include <CatalogOutline.h>
#include <CatalogPage.h>
#include <CatalogPicker.h>
#include <Connector.h>
#include <CustomTabView.h>
#include <DocType.h>
#include <MainMenuController.h>
#include <MainViewController.h>
#include <MainWindow.h>
#include <Params.h>
#include <Period.h>
#include <PeriodBar.h>
#include <Popover.h>
#include <SectionList.h>
#include <SectionRegistry.h>
#include <TabViewBody.h>
#include <TaggedPopUpButton.h>
#include <TenYearProject.h>
#include <WithLocale.h>

#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>

namespace {

// A year of a shop's documents up to yesterday, the main window over it, and a user's keys on
// that window alone: a report is opened from the outline, its period set and applied by keys.
class ReportKeys : public ShellFixture
{
protected:
    const WithLocale britain{QLocale(QLocale::English, QLocale::UnitedKingdom)};

    void SetUp() override
    {
        ShellFixture::SetUp();
        registerAllSections(SectionRegistry::instance());
        listProject(QStringLiteral("Shop"), makeShop(), true);
        window = startApplication().window();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    QString makeShop()
    {
        const QString path = m_folder + QStringLiteral("/shop.pdb");
        Connector connector;
        TenYearProject::Settings settings;
        settings.documents = 120;
        settings.products = 12;
        settings.contragents = 4;
        settings.employees = 2;
        settings.accounts = 2;
        settings.warehouses = 2;
        settings.rowsPerDocument = 2;
        settings.years = 1;
        // Nothing of today: the periods a report opens with show none of it.
        settings.end = QDateTime(QDate::currentDate(), QTime(0, 0)).addDays(-1);
        TenYearProject shop(connector, settings);
        EXPECT_TRUE(shop.create(path));
        EXPECT_TRUE(shop.fill());
        std::unique_ptr<Params> params = connector.get<Params>(1);
        params->setDefaultCurrency(1);
        params->setLastCurrencyUpdate(QDateTime::currentSecsSinceEpoch());
        params->setLastPeriodSaved(Period::getPeriodToSave());
        EXPECT_EQ(connector.update(*params), 1);
        connector.close();
        return path;
    }

    // A key as the window system hands it over: to the window that has the keys (the main
    // window, or a popover open over it), and there to its focused field.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QGuiApplication::focusWindow(), key, modifiers);
    }
    static void type(char character) { QTest::keyClick(QGuiApplication::focusWindow(), character); }

    // The report's tab, opened from the outline by Return on its line.
    CatalogPage *openFromOutline(DocType kind)
    {
        MainMenuController &outline = *delegate().mainMenuController();
        outline.selectMenuItemForDocType(kind);
        QTreeView *view = outline.outlineView();
        view->setCurrentIndex(view->selectionModel()->selectedIndexes().value(0));
        view->setFocus(Qt::OtherFocusReason);
        press(Qt::Key_Return);
        TabViewBody *body = delegate().mainWindowController()->tabView()->body();
        for (BaseView *page : body->pages()) {
            if (page->isVisible())
                return qobject_cast<CatalogPage *>(page);
        }
        return nullptr;
    }

    static QWidget *focus() { return QApplication::focusWidget(); }
    static int shownRows(const CatalogPage &page) { return page.outlineView()->model()->rowCount(); }

    // Sets a period field's start a year back with keys (its year is its third part).
    void yearBack()
    {
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        press(Qt::Key_Down);
    }

    MainWindow *window = nullptr;
};

struct Bar
{
    DocType kind;
    bool singleDate;
};

} // namespace

// Every report bar is one road for the keys: the tab opens in its first field, Return there
// applies the typed period, and Tab goes through the bar's fields, choosers, Current Period and
// Apply in the order they show, then to the rows, never out of the page.
TEST_F(ReportKeys, ABarOpensInItsFirstFieldAppliesOnReturnAndTabsToApply)
{
    const Bar bars[] = {{DocType::MainJournal, false},      {DocType::MainStocksReport, true},
                        {DocType::PeriodSellReport, false}, {DocType::ContragentsReport, false},
                        {DocType::ExpendsReport, false},    {DocType::Dynamics, false}};
    for (const Bar &bar : bars) {
        const std::string kind = bar.kind.name().toStdString();
        CatalogPage *page = openFromOutline(bar.kind);
        ASSERT_NE(page, nullptr) << kind;
        auto *periodBar = page->findChild<PeriodBar *>();
        ASSERT_NE(periodBar, nullptr) << kind;
        QWidget *first = bar.singleDate ? periodBar->dateTo() : periodBar->dateFrom();
        EXPECT_EQ(focus(), first) << kind;

        QSignalSpy applied(periodBar, &PeriodBar::applyRequested);
        if (!bar.singleDate)
            yearBack();
        press(Qt::Key_Return);
        EXPECT_EQ(applied.count(), 1) << kind;
        EXPECT_GT(shownRows(*page), 0) << kind;

        QList<QWidget *> road{focus()};
        while (road.size() < 30 && road.last() != periodBar->applyButton()) {
            press(Qt::Key_Tab);
            road.append(focus());
        }
        EXPECT_EQ(road.last(), periodBar->applyButton()) << kind;
        for (QWidget *stop : road)
            EXPECT_TRUE(stop && periodBar->isAncestorOf(stop)) << kind << " " << stop;
        EXPECT_TRUE(road.contains(periodBar->currentPeriodButton())) << kind;
        press(Qt::Key_Tab);
        EXPECT_TRUE(focus() && page->isAncestorOf(focus())) << kind << " " << focus();
    }
}

// The statements' choosers take the keys: Tab reaches the employee's or account's pop-up, a
// letter or Down chooses, Return applies; Space on the counterparty's button opens its picker,
// Return there picks and the statement shows.
TEST_F(ReportKeys, StatementChoosersTakeLettersArrowsAndSpace)
{
    for (const DocType kind : {DocType::ManagerReport, DocType::AccountReport}) {
        CatalogPage *page = openFromOutline(kind);
        ASSERT_NE(page, nullptr) << kind.name().toStdString();
        auto *chooser = page->findChild<TaggedPopUpButton *>();
        ASSERT_NE(chooser, nullptr);
        yearBack();
        for (int stops = 0; stops < 10 && focus() != chooser; ++stops)
            press(Qt::Key_Tab);
        ASSERT_EQ(focus(), chooser) << kind.name().toStdString();
        ASSERT_GE(chooser->count(), 2);
        const int before = chooser->currentIndex();
        press(Qt::Key_Down);
        EXPECT_GT(chooser->currentIndex(), before) << kind.name().toStdString();
        // A letter goes to the next entry that starts with it; Up goes back.
        const int down = chooser->currentIndex();
        const QChar letter = chooser->itemText(down).at(0);
        ASSERT_TRUE(chooser->itemText(down + 1).startsWith(letter));
        type(letter.toLower().toLatin1());
        EXPECT_EQ(chooser->currentIndex(), down + 1) << kind.name().toStdString();
        press(Qt::Key_Up);
        EXPECT_EQ(chooser->currentIndex(), down) << kind.name().toStdString();
        EXPECT_NE(chooser->selectedTag(), 0) << kind.name().toStdString();
        QSignalSpy applied(page->findChild<PeriodBar *>(), &PeriodBar::applyRequested);
        press(Qt::Key_Return);
        EXPECT_EQ(applied.count(), 1) << kind.name().toStdString();
        // The opening and the closing line, and the documents between.
        EXPECT_GE(shownRows(*page), 2) << kind.name().toStdString();
    }

    CatalogPage *page = openFromOutline(DocType::ContragentReport);
    ASSERT_NE(page, nullptr);
    auto *picker = page->findChild<CatalogPicker *>();
    ASSERT_NE(picker, nullptr);
    yearBack();
    QPushButton *button = nullptr;
    for (int stops = 0; stops < 10 && !button; ++stops) {
        press(Qt::Key_Tab);
        button = qobject_cast<QPushButton *>(focus());
        if (button && button->text() != QObject::tr("Counterparty…"))
            button = nullptr;
    }
    ASSERT_NE(button, nullptr);
    press(Qt::Key_Space);
    ASSERT_TRUE(picker->selectPopover()->isVisible());
    press(Qt::Key_Return);
    EXPECT_FALSE(picker->selectPopover()->isVisible());
    // The picker hands the focus back to its button; the name beside it applies on Return.
    QLineEdit *name = page->findChild<QLineEdit *>();
    EXPECT_FALSE(name->text().isEmpty());
    press(Qt::Key_Tab);
    EXPECT_EQ(focus(), name);
    press(Qt::Key_Return);
    EXPECT_GT(shownRows(*page), 2);
}
