#include "MoneyDocumentView.h"
#include "MoneyDocumentViewController.h"
#include "MoneyEditorFixture.h"

#include <Constants.h>
#include <CustomTabView.h>
#include <Decimal.h>
#include <MoneyDocument.h>
#include <NotificationCenter.h>
#include <NumberField.h>
#include <TabViewHeader.h>
#include <TabViewHeaderTab.h>
#include <TaggedPopUpButton.h>

#include <QPushButton>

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
    qint64 cash = 0, dollars = 0;
};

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
