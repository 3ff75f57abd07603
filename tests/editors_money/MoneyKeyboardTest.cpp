#include "MoneyEditorFixture.h"

#include <ContragentSelectView.h>
#include <MoneyDocument.h>
#include <MoneyDocumentView.h>
#include <MoneyDocumentViewController.h>
#include <NumberField.h>
#include <RecordColors.h>
#include <TaggedPopUpButton.h>
#include <TypedDates.h>
#include <WithLocale.h>

#include <QApplication>
#include <QDateTimeEdit>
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
