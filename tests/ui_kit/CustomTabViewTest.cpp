#include "CustomTabView.h"
#include "TabViewBody.h"
#include "TabViewHeader.h"
#include "TabViewHeaderTab.h"
#include "TestPages.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class TabControl : public ::testing::Test
{
protected:
    void SetUp() override
    {
        control.resize(800, 600);
        control.setDelegate(&delegate);
        control.show();
    }

    CountingPage *addPage(const QString &title, bool canExport = false,
                          DocType::Family family = DocType::Family::None, qint64 docId = 0)
    {
        pages.push_back(std::make_unique<CountingPage>(canExport, family, docId));
        CountingPage *page = pages.back().get();
        delegate.watched.append(page);
        control.addPageWithView(page, title, title);
        return page;
    }

    void addPages(int count)
    {
        for (int i = 0; i < count; ++i)
            addPage(QStringLiteral("Page %1").arg(i));
    }

    int stripActive() const { return static_cast<int>(control.header()->activTab().value_or(-1)); }
    int bodyActive() const { return control.body()->activTab().value_or(-1); }

    RecordingDelegate delegate;
    CustomTabView control;
    std::vector<std::unique_ptr<CountingPage>> pages; // destroyed before the control
};

TEST_F(TabControl, FirstPageSpansTheStripAndIsActive)
{
    CountingPage *page = addPage(QStringLiteral("Products"));
    ASSERT_EQ(control.header()->tabs().size(), 1);
    EXPECT_EQ(control.header()->tabs().first()->geometry(), QRect(0, 5, 800, 24));
    EXPECT_EQ(stripActive(), 0);
    EXPECT_EQ(bodyActive(), 0);
    EXPECT_EQ(page->index(), 0);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(control.header()->geometry(), QRect(0, 0, 800, 30));
    EXPECT_EQ(control.body()->geometry(), QRect(0, 32, 800, 568));
}

TEST_F(TabControl, ClosingTheActivePageActivatesTheLastNotANeighbour)
{
    addPages(5);
    control.openExistingTab(2);
    control.sendCloseToHeaderTab(2);

    EXPECT_EQ(stripActive(), 3);
    EXPECT_EQ(bodyActive(), 3);
    EXPECT_TRUE(pages[4]->isVisible());
    EXPECT_FALSE(pages[1]->isVisible());
    EXPECT_FALSE(pages[3]->isVisible());
    EXPECT_EQ(pages[2]->index(), -1);
    EXPECT_EQ(pages[4]->index(), 3);
    // The delegate hears of the close while the others still carry their old index.
    ASSERT_EQ(delegate.calls.size(), 1);
    EXPECT_EQ(delegate.calls[0].first, 2);
    EXPECT_EQ(delegate.calls[0].second, (QList<qint64>{0, 1, -1, 3, 4}));
}

TEST_F(TabControl, ClosingAPageLeftOfTheActiveKeepsTheSamePageActive)
{
    addPages(5);
    control.openExistingTab(3);
    control.sendCloseToHeaderTab(1);

    EXPECT_EQ(stripActive(), 2);
    EXPECT_EQ(bodyActive(), 2);
    EXPECT_TRUE(pages[3]->isVisible());
    EXPECT_EQ(pages[3]->index(), 2);
    QList<int> positions;
    for (TabViewHeaderTab *tab : control.header()->tabs())
        positions.append(tab->position());
    EXPECT_EQ(positions, (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(control.header()->tabs().at(2)->title(), QStringLiteral("Page 3"));
    EXPECT_EQ(control.header()->tabs().at(3)->geometry(), QRect(600, 5, 200, 24));
}

TEST_F(TabControl, ClosingTheOnlyPageLeavesNothing)
{
    addPages(1);
    control.sendCloseToHeaderTab(0);
    EXPECT_TRUE(control.header()->tabs().isEmpty());
    EXPECT_TRUE(control.header()->baselineSegments().isEmpty());
    EXPECT_TRUE(control.body()->pages().isEmpty());
    EXPECT_EQ(stripActive(), 0);
    EXPECT_EQ(bodyActive(), 0);
    EXPECT_EQ(delegate.calls.size(), 1);
}

TEST_F(TabControl, CloseOfAnUnknownPositionDoesNothing)
{
    addPages(2);
    control.sendCloseToHeaderTab(5);
    control.sendCloseToHeaderTab(-1);
    EXPECT_EQ(control.header()->tabs().size(), 2);
    EXPECT_TRUE(delegate.calls.isEmpty());
}

TEST_F(TabControl, ClosingWithoutDelegateStillCloses)
{
    control.setDelegate(nullptr);
    addPages(2);
    control.sendCloseToHeaderTab(0);
    EXPECT_EQ(pages[1]->index(), 0);
    EXPECT_EQ(control.body()->pages().size(), 1);
}

TEST_F(TabControl, RemoveAllTellsNoOneAndTheNextPageStartsAtZero)
{
    addPages(3);
    control.removeAll();
    EXPECT_TRUE(delegate.calls.isEmpty());
    for (const auto &page : pages)
        EXPECT_EQ(page->index(), -1);
    EXPECT_TRUE(control.header()->tabs().isEmpty());
    EXPECT_TRUE(control.body()->pages().isEmpty());

    CountingPage *again = addPage(QStringLiteral("Again"));
    EXPECT_EQ(again->index(), 0);
    EXPECT_EQ(control.header()->tabs().first()->position(), 0);
    EXPECT_EQ(stripActive(), 0);
    EXPECT_EQ(bodyActive(), 0);
}

TEST_F(TabControl, CloseButtonOfAnInactiveTabClosesWithoutActivating)
{
    addPages(3); // the third is active
    control.header()->tabs().at(0)->closeButton()->click();
    EXPECT_EQ(pages[0]->index(), -1);
    EXPECT_EQ(stripActive(), 1);
    EXPECT_EQ(bodyActive(), 1);
    EXPECT_TRUE(pages[2]->isVisible());
    ASSERT_EQ(delegate.calls.size(), 1);
    EXPECT_EQ(delegate.calls[0].first, 0);
}

TEST_F(TabControl, MouseUpOnATabShowsItsPage)
{
    addPages(3);
    TabViewHeaderTab *first = control.header()->tabs().at(0);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(50, 10), first->mapToGlobal(QPointF(50, 10)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(first, &release);
    EXPECT_EQ(stripActive(), 0);
    EXPECT_EQ(bodyActive(), 0);
    EXPECT_TRUE(pages[0]->isVisible());
    EXPECT_FALSE(pages[2]->isVisible());
}

TEST_F(TabControl, RetitlingChangesTitleToolTipAndColour)
{
    addPages(2);
    const QColor blue = QColor::fromRgbF(0.121f, 0.212f, 0.607f);
    control.updateTitleAtHeaderTabAtIndex(1, QStringLiteral("Invoice 7"), blue);
    TabViewHeaderTab *tab = control.header()->tabs().at(1);
    EXPECT_EQ(tab->title(), QStringLiteral("Invoice 7"));
    EXPECT_EQ(tab->toolTip(), QStringLiteral("Invoice 7"));
    EXPECT_EQ(tab->titleField()->palette().color(QPalette::WindowText), blue);
    EXPECT_EQ(pages[1]->name(), QString()); // the page's own name is not touched
}

TEST_F(TabControl, TabTakesThePageTitleColour)
{
    auto page = std::make_unique<CountingPage>();
    page->setTitleColor(QColor::fromRgbF(0.835f, 0.243f, 0.016f));
    control.addPageWithView(page.get(), QStringLiteral("Balance"));
    EXPECT_EQ(control.header()->tabs().first()->titleColor(), page->titleColor());
    EXPECT_EQ(control.header()->tabs().first()->toolTip(), QStringLiteral("Balance"));
    control.removeAll();
}

TEST_F(TabControl, FindsAnOpenEditorOnlyForItsOwnKind)
{
    addPage(QStringLiteral("Sale"), false, DocType::Family::Product, 7);
    addPage(QStringLiteral("Payment"), false, DocType::Family::Money, 7);
    addPage(QStringLiteral("New payment"), false, DocType::Family::Money, 0);
    EXPECT_EQ(control.hasViewOfType(CountingPage(false, DocType::Family::Money), 7), 1);
    EXPECT_EQ(control.hasViewOfType(CountingPage(false, DocType::Family::Product), 7), 0);
    EXPECT_EQ(control.hasViewOfType(CountingPage(false, DocType::Family::Money), 0), 2);
    EXPECT_EQ(control.hasViewOfType(CountingPage(false, DocType::Family::Property), 7), -1);
    EXPECT_EQ(control.hasViewOfType(CountingPage(), 7), -1);
}

TEST_F(TabControl, ExportGoesToTheActivePageOnlyWhileSomePageCanExport)
{
    control.exportToExcel(); // nothing open: nothing happens
    CountingPage *report = addPage(QStringLiteral("Report"), true);
    CountingPage *editor = addPage(QStringLiteral("Editor"));
    EXPECT_TRUE(control.property("canExportActiveViewToExel").toBool());
    control.exportToExcel();
    EXPECT_EQ(editor->exports, 1); // sent, and the base does nothing with it
    EXPECT_EQ(report->exports, 0);
    control.openExistingTab(0);
    control.exportToExcel();
    EXPECT_EQ(report->exports, 1);
    control.sendCloseToHeaderTab(0);
    EXPECT_FALSE(control.canExportActiveViewToExel());
    control.exportToExcel();
    EXPECT_EQ(editor->exports, 1);
}

TEST_F(TabControl, PrintGoesToTheActivePage)
{
    control.printActiveView(); // nothing open: nothing happens
    addPages(3);
    control.openExistingTab(1);
    control.printActiveView();
    EXPECT_EQ(pages[1]->prints, 1);
    EXPECT_EQ(pages[0]->prints + pages[2]->prints, 0);
}

TEST_F(TabControl, ResizingFollowsTheWidth)
{
    addPages(4);
    control.resize(1000, 500);
    EXPECT_EQ(control.header()->geometry(), QRect(0, 0, 1000, 30));
    EXPECT_EQ(control.body()->geometry(), QRect(0, 32, 1000, 468));
    EXPECT_EQ(control.header()->tabs().at(3)->geometry(), QRect(750, 5, 250, 24));
    EXPECT_EQ(pages[3]->geometry(), QRect(0, 1, 1000, 467));
}

// A page with a field or two, whose close question the test answers.
class FormPage : public CountingPage
{
public:
    FormPage()
    {
        greyed->setEnabled(false);
        greyed->move(0, 0);
        first->move(0, 30);
        second->move(0, 60);
    }
    bool hasUnsavedEdits() override { return unsaved; }
    bool confirmClose() override
    {
        ++asked;
        return !unsaved || mayClose;
    }
    QLineEdit *greyed = new QLineEdit(this);
    QLineEdit *first = new QLineEdit(this);
    QLineEdit *second = new QLineEdit(this);
    bool unsaved = false;
    bool mayClose = false;
    int asked = 0;
};

// The shown page takes the keys at its first field that takes them: when its tab opens, when
// it is brought to the front and when the tab in front of it closes.
TEST_F(TabControl, TheShownPageTakesTheFocusAtItsFirstField)
{
    control.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&control));
    FormPage one;
    FormPage two;
    control.addPageWithView(&one, QStringLiteral("One"));
    EXPECT_EQ(QApplication::focusWidget(), one.first);
    control.addPageWithView(&two, QStringLiteral("Two"));
    EXPECT_EQ(QApplication::focusWidget(), two.first);
    control.openExistingTab(0);
    EXPECT_EQ(QApplication::focusWidget(), one.first);
    control.openExistingTab(1);
    control.sendCloseToHeaderTab(1);
    EXPECT_EQ(QApplication::focusWidget(), one.first);
    // Brought to the front again while it holds the keys (asked whether it may close), a page
    // keeps them where they are.
    one.second->setFocus();
    control.openExistingTab(0);
    EXPECT_EQ(QApplication::focusWidget(), one.second);
    control.removeAll();
}

// Closing the active tab from outside (Ctrl+W) asks as its close button does: a page that
// stays open keeps its tab.
TEST_F(TabControl, ClosingTheActiveTabAsksItsPageFirst)
{
    QSignalSpy changes(&control, &CustomTabView::pagesChanged);
    control.closeActiveTab(); // nothing open: nothing happens
    FormPage kept;
    FormPage closed;
    control.addPageWithView(&kept, QStringLiteral("Kept"));
    control.addPageWithView(&closed, QStringLiteral("Closed"));
    EXPECT_EQ(changes.count(), 2);
    closed.unsaved = true;
    control.closeActiveTab();
    EXPECT_EQ(closed.asked, 1);
    EXPECT_EQ(control.body()->pages().size(), 2);
    closed.mayClose = true;
    control.closeActiveTab();
    EXPECT_EQ(closed.index(), -1);
    EXPECT_EQ(kept.asked, 0);
    EXPECT_EQ(changes.count(), 3);
    control.closeActiveTab();
    EXPECT_EQ(kept.asked, 1);
    EXPECT_TRUE(control.body()->pages().isEmpty());
    control.addPageWithView(&kept, QStringLiteral("Kept"));
    control.removeAll();
    EXPECT_EQ(changes.count(), 6);
}

} // namespace
