#include "MoneyDocumentView.h"
#include "MoneyDocumentViewController.h"
#include "MoneyEditorFixture.h"

#include <Constants.h>
#include <CustomTabView.h>
#include <DateField.h>
#include <Decimal.h>
#include <MoneyDocument.h>
#include <NotificationCenter.h>
#include <NumberField.h>
#include <TabViewHeader.h>
#include <TabViewHeaderTab.h>
#include <TaggedPopUpButton.h>
#include <WithLocale.h>

#include <QPushButton>

namespace {

// A date that does not exist, typed as each locale writes it in the field.
struct RefusedDate
{
    QLocale locale;
    const char *typed;
};

const RefusedDate refusedDates[] = {
    {QLocale(QLocale::German, QLocale::Germany), "31.02.26 9:05"},
    {QLocale(QLocale::Russian, QLocale::Russia), "31.02.2026 9:05"},
    {QLocale(QLocale::English, QLocale::UnitedStates), "2/31/26 9:05 AM"},
};

} // namespace

// Values a user types that the books cannot hold, the rate of a transfer, and edits not
// stored when the editor closes.
class MoneyEditorValues : public MoneyEditorFixture
{
protected:
    void SetUp() override
    {
        MoneyEditorFixture::SetUp();
        cash = addAccount("Cash", 2, 500, true);
        dollars = addAccount("Dollars", 3, 10);
    }
    QString lastAlertText() const
    {
        return alerts.shown().isEmpty() ? QString() : alerts.shown().last().request.informativeText;
    }
    // Types the refused date into an editor (a saved draft or a new document), leaving the field
    // or not, closes it by its Close or Close Tab and answers the question.
    void expectCloseAsksAboutRefusedDate(const RefusedDate &refused, bool saved, bool fieldLeft,
                                         bool closeTab, int answer, bool closes);
    qint64 cash = 0, dollars = 0;
};

void MoneyEditorValues::expectCloseAsksAboutRefusedDate(const RefusedDate &refused, bool saved,
                                                        bool fieldLeft, bool closeTab, int answer,
                                                        bool closes)
{
    MoneyDocumentViewController *editor = openNew(DocType::MoneyAdd);
    MoneyDocumentView *page = editor->view();
    if (saved) {
        type(page->docSum(), "5");
        page->saveButton()->click();
    }
    const qint64 id = editor->moneyDocument()->id();
    ASSERT_EQ(id != 0, saved);
    ASSERT_TRUE(EditorTestSupport::activate(page));
    page->date()->setFocus(Qt::TabFocusReason);
    const QString typed = QString::fromUtf8(refused.typed);
    EditorTestSupport::typeKeys(typed);
    if (fieldLeft)
        EditorTestSupport::press(Qt::Key_Tab);
    const qsizetype before = alerts.shown().size();
    alerts.enqueueAnswer(answer);
    if (closeTab)
        tabs->tabView.closeActiveTab();
    else
        page->closeButton()->click();

    ASSERT_GT(alerts.shown().size(), before) << "closed without a question";
    EXPECT_EQ(alerts.shown().at(before).request.buttons, (QStringList{"Save", "Discard", "Cancel"}));
    const bool saveRefused = answer == AlertRequest::firstButton;
    ASSERT_EQ(alerts.shown().size(), before + (saveRefused ? 2 : 1));
    if (saveRefused) {
        const AlertRequest &refusal = alerts.shown().constLast().request;
        EXPECT_EQ(refusal.messageText, "The document was not saved.");
        EXPECT_TRUE(refusal.informativeText.startsWith("Date: ")) << refusal.informativeText.toStdString();
    }
    EXPECT_EQ(tabs->controllers.empty(), closes);
    if (saved)
        EXPECT_EQ(connector.get<MoneyDocument>(id)->innerDate(), at(2026, 3, 10));
    else
        EXPECT_EQ(storedDocuments(), 0);
    if (!closes) {
        EXPECT_EQ(page->date()->text(), typed);
        editor->closeDoc();
    }
    ASSERT_TRUE(tabs->controllers.empty());
    if (saved) {
        ASSERT_EQ(connector.deleteRecord(*connector.get<MoneyDocument>(id)), 1);
    }
}

TEST_F(MoneyEditorValues, SumsNotAboveZeroOrBeyondStorageAreRefusedAndNothingIsStored)
{
    MoneyDocumentViewController *editor = openNew(DocType::MoneyAdd);
    MoneyDocumentView *form = editor->view();
    // Not a number the books can hold: the field keeps what it had.
    for (const char *typed : {"1e308", "1e400", "50abc"}) {
        type(form->docSum(), QString::fromLatin1(typed));
        EXPECT_TRUE(form->docSum()->isRefused()) << typed;
        EXPECT_EQ(editor->moneyDocument()->docSum(), 0) << typed;
    }
    EditorTestSupport::snapshot(form, QStringLiteral("money-sum-refused"));

    type(form->docSum(), "-50");
    ASSERT_TRUE(form->confirmButton()->isEnabled());
    form->confirmButton()->click();
    EXPECT_EQ(lastAlertText(), "The sum must be greater than 0.\nCan't confirm document.\n");

    // Within a field's reach, but the account's new balance is beyond what storage keeps.
    type(form->docSum(), "9999999999999");
    form->confirmButton()->click();
    EXPECT_EQ(lastAlertText(), "Failed to add doc sum to account balance.\nCan't confirm document.\n");
    EXPECT_FALSE(editor->moneyDocument()->confirmed());
    EXPECT_EQ(accountBalance(cash), 500);
    EXPECT_EQ(storedDocuments(), 0);
}

// A refused sum is not the sum the user meant: the older one the field keeps is neither saved nor
// confirmed until a number is taken.
TEST_F(MoneyEditorValues, ARefusedSumIsNeitherSavedNorConfirmed)
{
    MoneyDocumentViewController *editor = openNew(DocType::MoneyAdd);
    MoneyDocumentView *form = editor->view();
    type(form->docSum(), "120");
    type(form->docSum(), "1e30");
    ASSERT_TRUE(form->docSum()->isRefused());
    for (QAbstractButton *button : {static_cast<QAbstractButton *>(form->saveButton()),
                                    static_cast<QAbstractButton *>(form->confirmButton())}) {
        button->setEnabled(true); // as a shortcut or the close question would reach it
        button->click();
        EXPECT_TRUE(lastAlertText().startsWith(form->docSum()->toolTip())) << lastAlertText().toStdString();
        EXPECT_EQ(storedDocuments(), 0);
    }
    type(form->docSum(), "130");
    form->saveButton()->click();
    EXPECT_EQ(storedDocuments(), 1);
}

// 200 at a rate of 1.0876 is 217.52, whether the rate comes from the currencies or is typed;
// a proposed rate is the one the document keeps (four places), shown and used alike.
TEST_F(MoneyEditorValues, ARateKeepsItsFourPlacesFromTheCurrenciesAndWhenTyped)
{
    setRate(2, 1);
    setRate(3, 1.0876);
    MoneyDocumentViewController *editor = openNew(DocType::InnerTransaction);
    MoneyDocumentView *form = editor->view();
    MoneyDocument *document = editor->moneyDocument();
    type(form->docSum(), "200");
    choose(form->accountToSelect(), dollars);
    EXPECT_EQ(form->currencyRate()->text(), "1.0876");
    EXPECT_EQ(form->docSumTo()->text(), "217.52");

    setRate(2, 3);
    setRate(3, 7);
    type(form->docSum(), "10000");
    NotificationCenter::defaultCenter().post(CurrencyChangedNotification);
    choose(form->accountToSelect(), dollars);
    EXPECT_EQ(form->currencyRate()->text(), "2.3333");
    EXPECT_EQ(form->docSumTo()->text(), "23 333.00") << "not 10000 x 7 / 3";
    type(form->docSum(), "200");

    type(form->docSumTo(), "300");
    EXPECT_EQ(document->innerExchangeRate(), Decimal::fromString("1.5"));
    type(form->currencyRate(), "0");
    EXPECT_TRUE(form->currencyRate()->isRefused());
    EXPECT_EQ(document->innerExchangeRate(), Decimal::fromString("1.5"));
    type(form->currencyRate(), "1.0876");
    EXPECT_EQ(document->innerExchangeRate(), Decimal::fromString("1.0876"));
    EXPECT_EQ(form->currencyRate()->text(), "1.0876");
    EXPECT_EQ(form->docSumTo()->text(), "217.52");
    EditorTestSupport::snapshot(form, QStringLiteral("money-rate-typed"));

    form->confirmButton()->click();
    ASSERT_TRUE(alerts.shown().isEmpty()) << lastAlertText().toStdString();
    EXPECT_EQ(accountBalance(cash), 300);
    EXPECT_EQ(accountBalance(dollars), 227.52);
    const std::unique_ptr<MoneyDocument> stored = connector.get<MoneyDocument>(document->id());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->exchangeRate(), 1.0876);
    EXPECT_EQ(stored->convertedSum(), 217.52);
}

// A saved draft changed and then closed, by its Close button or its tab's: Escape keeps it
// open as it is, Return saves, Discard drops the change; an unchanged draft closes unasked.
TEST_F(MoneyEditorValues, ClosingWithEditsNotStoredAsksSaveDiscardOrCancel)
{
    MoneyDocumentViewController *editor = openNew(DocType::MoneyAdd);
    type(editor->view()->docSum(), "5");
    editor->view()->saveButton()->click();
    const qint64 id = editor->moneyDocument()->id();
    ASSERT_NE(id, 0);
    auto storedSum = [this, id] { return connector.get<MoneyDocument>(id)->docSum(); };

    editor->view()->closeButton()->click();
    EXPECT_TRUE(alerts.shown().isEmpty()) << "nothing changed since the save";
    ASSERT_TRUE(tabs->controllers.empty());

    const struct
    {
        int answer;
        bool closed;
        double stored;
    } cases[] = {
        {ScriptedAlertPresenter::pressEscape, false, 5},
        {ScriptedAlertPresenter::pressReturn, true, 7},
        {AlertRequest::secondButton, true, 5}, // Discard
    };
    for (const bool tabButton : {false, true}) {
        for (const auto &c : cases) {
            editor = openStored(id);
            type(editor->view()->docSum(), "7");
            alerts.enqueueAnswer(c.answer);
            if (tabButton)
                tabs->tabView.header()->tabs().at(0)->closeButton()->click();
            else
                editor->view()->closeButton()->click();
            ASSERT_FALSE(alerts.shown().isEmpty());
            const AlertRequest &asked = alerts.shown().last().request;
            EXPECT_EQ(asked.buttons, (QStringList{"Save", "Discard", "Cancel"}));
            EXPECT_EQ(tabs->controllers.empty(), c.closed) << c.answer;
            EXPECT_EQ(storedSum(), c.stored) << c.answer;
            if (!c.closed) {
                alerts.enqueueAnswer(AlertRequest::secondButton);
                editor->view()->closeButton()->click();
                ASSERT_TRUE(tabs->controllers.empty());
            }
            // The next round starts from the stored 5 again.
            auto reset = connector.get<MoneyDocument>(id);
            reset->setDocSum(5);
            ASSERT_EQ(connector.update(*reset), 1);
        }
    }
}

// A date typed and refused is an edit not stored, in a saved draft as in a new document, whether
// the field was left (refused then) or still has the keys: Close and Close Tab (Ctrl+W's road, the
// tab control's) ask as they ask about any other edit. Save then refuses it in words and keeps the
// editor open with what was typed, Discard closes and leaves the stored draft as it was, Cancel
// keeps the editor as it is.
TEST_F(MoneyEditorValues, ARefusedDateIsAnEditThatCloseAsksAbout)
{
    const struct
    {
        const char *name;
        int answer;
        bool closed;
    } answers[] = {
        {"cancel", AlertRequest::thirdButton, false},
        {"save", AlertRequest::firstButton, false},
        {"discard", AlertRequest::secondButton, true},
    };
    for (const RefusedDate &refused : refusedDates) {
        const WithLocale inLocale(refused.locale);
        for (const bool saved : {true, false}) {
            for (const bool fieldLeft : {true, false}) {
                for (const bool closeTab : {false, true}) {
                    for (const auto &a : answers) {
                        SCOPED_TRACE(QStringLiteral("%1, %2, %3, %4, %5")
                                         .arg(refused.locale.name(), saved ? "saved draft" : "new document",
                                              fieldLeft ? "field left" : "still typed",
                                              closeTab ? "Close Tab" : "Close", a.name)
                                         .toStdString());
                        expectCloseAsksAboutRefusedDate(refused, saved, fieldLeft, closeTab, a.answer,
                                                        a.closed);
                    }
                }
            }
        }
    }
}

// A date typed and not taken yet (the field still has the keys) is an edit too: Close Tab asks, and
// Save stores that date.
TEST_F(MoneyEditorValues, ADateStillBeingTypedIsAnEditThatCloseAsksAbout)
{
    const WithLocale inLocale(QLocale(QLocale::German, QLocale::Germany));
    MoneyDocumentViewController *editor = openNew(DocType::MoneyAdd);
    MoneyDocumentView *page = editor->view();
    type(page->docSum(), "5");
    page->saveButton()->click();
    const qint64 id = editor->moneyDocument()->id();
    ASSERT_NE(id, 0);
    ASSERT_TRUE(EditorTestSupport::activate(page));
    page->date()->setFocus(Qt::TabFocusReason);
    EditorTestSupport::typeKeys(QStringLiteral("14.03.26 10:30"));
    alerts.enqueueAnswer(AlertRequest::firstButton);
    tabs->tabView.closeActiveTab();
    ASSERT_EQ(alerts.shown().size(), 1) << "closed without a question";
    EXPECT_TRUE(tabs->controllers.empty());
    EXPECT_EQ(connector.get<MoneyDocument>(id)->innerDate(), QDateTime(QDate(2026, 3, 14), QTime(10, 30)));
}
