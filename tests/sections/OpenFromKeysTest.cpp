#include "ShopWindow.h"

#include <BaseView.h>
#include <CatalogOutline.h>
#include <CatalogPage.h>
#include <CustomTabView.h>
#include <MainViewController.h>
#include <PeriodBar.h>
#include <TaggedPopUpButton.h>

#include <QAbstractItemModel>
#include <QRegularExpression>

#include <utility>

namespace {

// The main window over a shop's year: a page's rows are walked with the arrows, and a row's
// document opens from the keys as it opens on a double click.
class OpenFromKeys : public ShopWindow
{
protected:
    // What a page in front is: its tab's name and, for an editor, its document.
    static QString identity(const BaseView &page)
    {
        return QStringLiteral("%1 %2 %3")
            .arg(page.name(), DocType::familyName(page.documentFamily()))
            .arg(page.documentId());
    }

    // Whether what opened is an editor of a stored document of one of the families.
    static bool isEditor(const QString &opened,
                         const QString &families = QStringLiteral("Money|Product|Property"))
    {
        return QRegularExpression(QStringLiteral(" (%1) [1-9][0-9]*$").arg(families))
            .match(opened)
            .hasMatch();
    }

    // The section's page opened from the outline, a year back applied from the keys.
    CatalogPage *openYear(DocType kind)
    {
        CatalogPage *page = openFromOutline(kind);
        if (page) {
            yearBack();
            press(Qt::Key_Return);
        }
        return page;
    }

    // The page again in front with the keys in its rows, the current row kept.
    void backTo(CatalogPage &page)
    {
        delegate().mainWindowController()->tabView()->openExistingTab(int(page.index()));
        page.outlineView()->setFocus(Qt::TabFocusReason);
    }

    // Presses the key in the rows; what it opened in front (and closes it again), or nothing.
    QString openWith(CatalogPage &page, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        backTo(page);
        press(key, modifiers);
        return takeOpened(page);
    }

    QString doubleClickCurrent(CatalogPage &page)
    {
        backTo(page);
        CatalogOutline *outline = page.outlineView();
        const QPoint point = outline->visualRect(outline->currentIndex()).center();
        QTest::mouseClick(outline->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(outline->viewport(), Qt::LeftButton, {}, point);
        return takeOpened(page);
    }

    QString takeOpened(CatalogPage &page)
    {
        BaseView *front = activePage();
        if (!front || front == &page)
            return {};
        const QString opened = identity(*front);
        delegate().mainWindowController()->closeActiveTab();
        return opened;
    }

    // Down through the rows to the first one Return opens a page from; Enter on the keypad,
    // Space and a double click then open the same, and nothing else stays open.
    QString expectKeysOpenAsDoubleClick(CatalogPage &page)
    {
        const int tabs = int(delegate().mainWindowController()->openedView().size());
        QString opened;
        backTo(page);
        for (int step = 0; step < 40 && opened.isEmpty(); ++step) {
            if (step > 0)
                press(Qt::Key_Down);
            opened = openWith(page, Qt::Key_Return);
        }
        EXPECT_FALSE(opened.isEmpty()) << "no row opened on Return";
        EXPECT_EQ(openWith(page, Qt::Key_Enter, Qt::KeypadModifier), opened);
        EXPECT_EQ(openWith(page, Qt::Key_Space), opened);
        EXPECT_EQ(doubleClickCurrent(page), opened);
        EXPECT_EQ(int(delegate().mainWindowController()->openedView().size()), tabs);
        return opened;
    }

    // A statement's employee or account chosen from the keys, a year back applied.
    CatalogPage *openStatement(DocType kind)
    {
        CatalogPage *page = openFromOutline(kind);
        if (!page)
            return nullptr;
        yearBack();
        auto *chooser = page->findChild<TaggedPopUpButton *>();
        for (int stops = 0; chooser && stops < 10 && focus() != chooser; ++stops)
            press(Qt::Key_Tab);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        return page;
    }
};

} // namespace

// In the journals a highlighted row's document opens from Return, keypad Enter and Space, as a
// double click opens it: the editor of the row's family on the row's document.
TEST_F(OpenFromKeys, AJournalRowOpensItsDocumentFromTheKeys)
{
    const std::pair<DocType, QString> journals[] = {
        {DocType::MainJournal, QStringLiteral("Money|Product|Property")},
        {DocType::MoneyJournal, QStringLiteral("Money")},
        {DocType::ProductJournal, QStringLiteral("Product")}};
    for (const auto &[kind, families] : journals) {
        SCOPED_TRACE(kind.name().toStdString());
        CatalogPage *journal = openYear(kind);
        ASSERT_NE(journal, nullptr);
        ASSERT_GT(shownRows(*journal), 0);
        const QString opened = expectKeysOpenAsDoubleClick(*journal);
        EXPECT_TRUE(isEditor(opened, families)) << opened.toStdString();
    }
}

// The reports' rows: a payment of the spending report, a document of an employee's or an
// account's statement, a counterparty of the report over counterparties (its statement) and
// a document of that statement.
TEST_F(OpenFromKeys, AReportRowOpensWhatADoubleClickOpens)
{
    CatalogPage *spendings = openYear(DocType::ExpendsReport);
    ASSERT_NE(spendings, nullptr);
    const QString payment = expectKeysOpenAsDoubleClick(*spendings);
    EXPECT_TRUE(isEditor(payment, QStringLiteral("Money"))) << payment.toStdString();

    for (const DocType kind : {DocType::ManagerReport, DocType::AccountReport}) {
        SCOPED_TRACE(kind.name().toStdString());
        CatalogPage *statement = openStatement(kind);
        ASSERT_NE(statement, nullptr);
        ASSERT_GT(shownRows(*statement), 2);
        const QString document = expectKeysOpenAsDoubleClick(*statement);
        EXPECT_TRUE(isEditor(document, QStringLiteral("Money"))) << document.toStdString();
    }

    CatalogPage *counterparties = openYear(DocType::ContragentsReport);
    ASSERT_NE(counterparties, nullptr);
    const QString statement = expectKeysOpenAsDoubleClick(*counterparties);
    EXPECT_TRUE(statement.startsWith(QStringLiteral("Report By Counterparty"))) << statement.toStdString();
    backTo(*counterparties);
    press(Qt::Key_Return);
    auto *opened = qobject_cast<CatalogPage *>(activePage());
    ASSERT_NE(opened, nullptr);
    EXPECT_NE(opened, counterparties);
    const QString document = expectKeysOpenAsDoubleClick(*opened);
    EXPECT_TRUE(isEditor(document)) << document.toStdString();
}

// The payment calendar's rows open their documents as well.
TEST_F(OpenFromKeys, APaymentCalendarRowOpensItsDocumentFromTheKeys)
{
    CatalogPage *calendar = openFromOutline(DocType::PaymentCalendar);
    ASSERT_NE(calendar, nullptr);
    ASSERT_GT(shownRows(*calendar), 0);
    const QString document = expectKeysOpenAsDoubleClick(*calendar);
    EXPECT_TRUE(isEditor(document)) << document.toStdString();
}

// Tab from the period onto the rows, down to a row whose document Return opens, Ctrl+W closes it
// again: the keys are back on that row of the page, so the next Up moves the row, not the period.
TEST_F(OpenFromKeys, ClosingADocumentGivesTheKeysBackToTheRowThatOpenedIt)
{
    const auto pageOf = [this](DocType kind) {
        return kind == DocType::AccountReport ? openStatement(kind) : openYear(kind);
    };
    for (const DocType kind : {DocType::MainJournal, DocType::AccountReport, DocType::ExpendsReport}) {
        SCOPED_TRACE(kind.name().toStdString());
        CatalogPage *page = pageOf(kind);
        ASSERT_NE(page, nullptr);
        CatalogOutline *rows = page->outlineView();
        for (int stops = 0; stops < 20 && focus() != rows; ++stops)
            press(Qt::Key_Tab);
        ASSERT_EQ(focus(), rows);
        QModelIndex opener;
        for (int step = 0; step < 40 && activePage() == page; ++step) {
            press(Qt::Key_Down);
            opener = rows->currentIndex();
            if (rows->indexAbove(opener).isValid())
                press(Qt::Key_Return);
        }
        ASSERT_NE(activePage(), page) << "no row opened on Return";
        const PeriodBar *bar = page->findChild<PeriodBar *>();
        ASSERT_NE(bar, nullptr);
        const ReportPeriod period = bar->period();

        press(Qt::Key_W, Qt::ControlModifier);
        EXPECT_EQ(activePage(), page);
        EXPECT_EQ(focus(), rows);
        EXPECT_EQ(rows->currentIndex(), opener);
        const QModelIndex above = rows->indexAbove(opener);
        press(Qt::Key_Up);
        EXPECT_EQ(rows->currentIndex(), above);
        EXPECT_EQ(bar->period().from(), period.from());
        EXPECT_EQ(bar->period().to(), period.to());
    }
}
