#include "ShopWindow.h"

#include <CatalogPage.h>
#include <CatalogPicker.h>
#include <DateField.h>
#include <DocType.h>
#include <PeriodBar.h>
#include <Popover.h>
#include <TaggedPopUpButton.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// The main window over a shop's year: a report is opened from the outline, its period set and
// applied by keys.
using ReportKeys = ShopWindow;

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
