#include "MoneyEditorFixture.h"

#include <ContragentSelectView.h>
#include <DateField.h>
#include <MoneyDocument.h>
#include <MoneyDocumentView.h>
#include <MoneyDocumentViewController.h>
#include <NumberField.h>
#include <RecordColors.h>
#include <TaggedPopUpButton.h>
#include <TypedDates.h>
#include <WithLocale.h>
#include <WithTzVariable.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using EditorTestSupport::press;
using EditorTestSupport::tabTo;
using EditorTestSupport::typeKeys;

namespace {

class MoneyKeyboard : public MoneyEditorFixture
{
protected:
    // A payment to "Supplier" from "Cash" (not the default account), open with the focus on
    // its first field, and with the sum field reached by Tab.
    MoneyDocumentViewController *openPaymentAtItsSum()
    {
        addAccount(QStringLiteral("Bank"), 2, 1000, true);
        cash = addAccount(QStringLiteral("Cash"), 2, 1000);
        supplier = addContragent(QStringLiteral("Supplier"));
        MoneyDocumentViewController *editor = openNew(DocType::MoneyToContragent);
        MoneyDocumentView *page = editor->view();
        EXPECT_TRUE(EditorTestSupport::activate(page));
        EXPECT_EQ(QApplication::focusWidget(), page->date());
        EXPECT_TRUE(tabTo(page->accountFromSelect()));
        typeKeys(QStringLiteral("C"));
        EXPECT_EQ(page->accountFromSelect()->selectedTag(), cash);
        EditorTestSupport::pickByKeyboard(editor->contragentSelectView(), page->selectContragentButton(),
                                          QStringLiteral("Supplier"));
        EXPECT_TRUE(tabTo(page->docSum()));
        return editor;
    }

    qint64 cash = 0;
    qint64 supplier = 0;
};

} // namespace

TEST_F(MoneyKeyboard, APaymentIsEnteredWithTheKeyboardAlone)
{
    MoneyDocumentViewController *editor = openPaymentAtItsSum();
    MoneyDocumentView *page = editor->view();
    typeKeys(QStringLiteral("125.50"));
    ASSERT_TRUE(tabTo(page->confirmButton()));
    press(Qt::Key_Space);
    MoneyDocument *document = editor->view()->document();
    EXPECT_TRUE(document->confirmed()) << editor->alertMessage().toStdString();
    EXPECT_EQ(document->contragentID(), supplier);
    EXPECT_DOUBLE_EQ(accountBalance(cash), 1000 - 125.5);
}

// Every keystroke in the sum redraws its mark and Confirm, so the first click on Confirm after
// typing posts at once, while the sum field still has the focus.
TEST_F(MoneyKeyboard, ConfirmAndTheSumMarkFollowEachKeystroke)
{
    MoneyDocumentViewController *editor = openPaymentAtItsSum();
    MoneyDocumentView *page = editor->view();
    EXPECT_EQ(colourOf(page->docSumLabel()), RecordColors::alertRed());
    struct Step
    {
        Qt::Key key;
        bool filled;
    };
    // 4, 4x (no number), 4, "" , 0 (nothing to pay), 07.
    for (const Step &step : {Step{Qt::Key_4, true}, Step{Qt::Key_X, false}, Step{Qt::Key_Backspace, true},
                             Step{Qt::Key_Backspace, false}, Step{Qt::Key_0, false}, Step{Qt::Key_7, true}}) {
        press(step.key);
        EXPECT_EQ(page->confirmButton()->isEnabled(), step.filled) << page->docSum()->text().toStdString();
        EXPECT_EQ(colourOf(page->docSumLabel()),
                  step.filled ? RecordColors::calmBlue() : RecordColors::alertRed())
            << page->docSum()->text().toStdString();
    }
    ASSERT_EQ(QApplication::focusWidget(), page->docSum());
    QTest::mouseClick(page->confirmButton(), Qt::LeftButton);
    EXPECT_TRUE(page->document()->confirmed()) << editor->alertMessage().toStdString();
    EXPECT_DOUBLE_EQ(accountBalance(cash), 1000 - 7);
}

// The date is one Tab stop, as a report's period fields are; Left and Right go from section to
// section.
TEST_F(MoneyKeyboard, TheDateIsOneTabStop)
{
    for (const DocType kind : {DocType::MoneyAdd, DocType::MoneyToContragent, DocType::InnerTransaction}) {
        SCOPED_TRACE(kind.rawValue());
        MoneyDocumentView *page = openNew(kind)->view();
        ASSERT_TRUE(EditorTestSupport::activate(page));
        EditorTestSupport::expectDateIsOneTabStop(page->date());
    }
}

// A date and time typed as the locale writes them, separators and all, is the document's date.
TEST_F(MoneyKeyboard, TakesTheDateTypedAsTheLocaleWritesIt)
{
    for (const TypedDateTime &typed : typedDocumentDates()) {
        const WithLocale inLocale(typed.locale);
        MoneyDocumentView *page = openNew(DocType::MoneyAdd)->view();
        ASSERT_TRUE(EditorTestSupport::activate(page));
        EditorTestSupport::expectDateTakenAsTyped(page->date(), typed);
        EXPECT_EQ(page->document()->innerDate(), page->date()->dateTime()) << typed.typed.toStdString();
    }
}

// A date that does not exist is never stored as another: Save and Confirm refuse it in words,
// naming the field, until a date typed over it mends it.
TEST_F(MoneyKeyboard, SaveAndConfirmRefuseADateThatDoesNotExist)
{
    const WithLocale inLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    addAccount(QStringLiteral("Bank"), 2, 0, true);
    MoneyDocumentViewController *editor = openNew(DocType::MoneyAdd);
    MoneyDocumentView *page = editor->view();
    ASSERT_TRUE(EditorTestSupport::activate(page));
    type(page->docSum(), "5");
    ASSERT_TRUE(page->confirmButton()->isEnabled());
    page->date()->setFocus(Qt::TabFocusReason);
    typeKeys(QStringLiteral("2/31/26 9:05 AM"));
    page->saveButton()->click(); // as its shortcut would, the date still being typed
    page->confirmButton()->click();
    ASSERT_EQ(alerts.shown().size(), 2);
    const QString reason = "Date: \"2/31/26 9:05 AM\" is not a date: February 2026 has no day 31.";
    EXPECT_EQ(alerts.shown().at(0).request.messageText, "The document was not saved.");
    EXPECT_EQ(alerts.shown().at(0).request.informativeText, reason);
    EXPECT_EQ(alerts.shown().at(1).request.messageText, "The document was not confirmed.");
    EXPECT_EQ(alerts.shown().at(1).request.informativeText, reason);
    EXPECT_EQ(storedDocuments(), 0);
    EXPECT_FALSE(editor->moneyDocument()->confirmed());
    EXPECT_EQ(page->date()->text(), "2/31/26 9:05 AM");

    press(Qt::Key_Tab);
    press(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), page->date());
    typeKeys(QStringLiteral("3/14/26 9:05 AM"));
    page->saveButton()->click();
    EXPECT_EQ(alerts.shown().size(), 2);
    EXPECT_EQ(storedDocuments(), 1);
    EXPECT_EQ(editor->moneyDocument()->innerDate(), QDateTime(QDate(2026, 3, 14), QTime(9, 5)));
}

// A time typed over a date that has seconds (the moment a draft was opened) is stored with the
// seconds it shows: none. The draft's moment is local time, the zone the field shows, so its day
// is the 10th wherever the test runs.
TEST_F(MoneyKeyboard, ATypedTimeIsStoredWithTheSecondsItShows)
{
    const WithLocale inLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    MoneyDocumentViewController *editor =
        openNew(DocType::MoneyAdd, QDateTime(QDate(2026, 3, 10), QTime(12, 0, 12)));
    MoneyDocumentView *page = editor->view();
    type(page->docSum(), "5");
    ASSERT_TRUE(EditorTestSupport::activate(page));
    page->date()->setFocus(Qt::TabFocusReason);
    for (int section = 0; section < 3; ++section)
        press(Qt::Key_Right); // to the hour
    typeKeys(QStringLiteral("8:15 PM"));
    page->saveButton()->click();
    ASSERT_TRUE(alerts.shown().isEmpty());
    EXPECT_EQ(editor->moneyDocument()->innerDate(), QDateTime(QDate(2026, 3, 10), QTime(20, 15)));
}

// The keys after a typed date act on the section shown selected: Down on the AM/PM the typing
// ended on turns PM to AM, not the month the typing began in; Ctrl+A and a date typed again
// replace the whole date, from its first section, wherever the selection was. What Save stores is
// what the field shows.
TEST_F(MoneyKeyboard, KeysAfterATypedDateActOnTheSectionShownSelected)
{
    const WithLocale inLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    const struct
    {
        QList<QString> keys; // text, or "Down", ">", "Ctrl+A"
        QDateTime stored;
    } cases[] = {
        {{"11/30/26 11:59 PM", "Down"}, QDateTime(QDate(2026, 11, 30), QTime(11, 59))},
        {{"11/10/26 9:05 AM", "Ctrl+A", "11/12/26 10:30 AM"}, QDateTime(QDate(2026, 11, 12), QTime(10, 30))},
        {{">", ">", "Ctrl+A", "11/10/26 9:05 AM"}, QDateTime(QDate(2026, 11, 10), QTime(9, 5))},
    };
    addAccount(QStringLiteral("Bank"), 2, 0, true);
    for (const auto &c : cases) {
        const std::string trace = c.keys.join(QLatin1Char(' ')).toStdString();
        MoneyDocumentViewController *editor = openNew(DocType::MoneyAdd);
        MoneyDocumentView *page = editor->view();
        type(page->docSum(), "5");
        ASSERT_TRUE(EditorTestSupport::activate(page)) << trace;
        page->date()->setFocus(Qt::TabFocusReason);
        for (const QString &key : c.keys) {
            if (key == QLatin1String("Down"))
                press(Qt::Key_Down);
            else if (key == QLatin1String(">"))
                press(Qt::Key_Right);
            else if (key == QLatin1String("Ctrl+A"))
                press(Qt::Key_A, Qt::ControlModifier);
            else
                typeKeys(key);
        }
        press(Qt::Key_Tab);
        page->saveButton()->click();
        EXPECT_TRUE(alerts.shown().isEmpty()) << trace;
        EXPECT_EQ(editor->moneyDocument()->innerDate(), c.stored)
            << trace << " shows " << page->date()->text().toStdString();
    }
}

// Berlin skips from 02:00 to 03:00 on 29 March 2026: Up on the hour steps over the gap, Up on the
// day keeps the day it lands on with the time past the gap; what Save stores is what the field shows.
TEST_F(MoneyKeyboard, AStepOverTheSkippedHourStaysOnItsDay)
{
    const WithTzVariable berlin("Europe/Berlin");
    const WithLocale inLocale(QLocale(QLocale::German, QLocale::Germany));
    const struct
    {
        QDateTime opened;
        int rights; // to the section stepped
        QDateTime stored;
    } cases[] = {
        {QDateTime(QDate(2026, 3, 29), QTime(1, 35)), 3, QDateTime(QDate(2026, 3, 29), QTime(3, 35))},
        {QDateTime(QDate(2026, 3, 28), QTime(2, 30)), 0, QDateTime(QDate(2026, 3, 29), QTime(3, 30))},
    };
    addAccount(QStringLiteral("Bank"), 2, 0, true);
    for (const auto &c : cases) {
        MoneyDocumentViewController *editor = openNew(DocType::MoneyAdd, c.opened);
        MoneyDocumentView *page = editor->view();
        type(page->docSum(), "5");
        ASSERT_TRUE(EditorTestSupport::activate(page));
        page->date()->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < c.rights; ++i)
            press(Qt::Key_Right);
        press(Qt::Key_Up);
        page->saveButton()->click();
        EXPECT_TRUE(alerts.shown().isEmpty());
        EXPECT_EQ(editor->moneyDocument()->innerDate(), c.stored) << page->date()->text().toStdString();
    }
}
