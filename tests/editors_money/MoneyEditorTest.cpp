#include "MoneyDocumentView.h"
#include "MoneyDocumentViewController.h"
#include "MoneyEditorFixture.h"
#include "MoneyEditorSections.h"

#include <Account.h>
#include <CatalogOutline.h>
#include <Constants.h>
#include <Contragent.h>
#include <ContragentSelectView.h>
#include <DateField.h>
#include <Expend.h>
#include <ExpendSelectView.h>
#include <ExpendType.h>
#include <Formatting.h>
#include <Manager.h>
#include <MoneyDocument.h>
#include <NotificationCenter.h>
#include <NumberField.h>
#include <Popover.h>
#include <RecordColors.h>
#include <SectionRegistry.h>
#include <TabViewHeader.h>
#include <TabViewHeaderTab.h>
#include <TaggedPopUpButton.h>
#include <WithLocale.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

using EditorTestSupport::namesOf;

namespace {

const QColor blue = RecordColors::calmBlue();
const QColor red = RecordColors::alertRed();

// Names and count of the notifications posted while it lives.
struct PostedNames
{
    QStringList names;
    const Subscription posted = NotificationCenter::defaultCenter().observe(
        MoneyDocChangedNotification, [this](const Notification &) { names.append("MoneyDoc"); });
};

} // namespace

class MoneyEditor : public MoneyEditorFixture
{
protected:
    void SetUp() override
    {
        MoneyEditorFixture::SetUp();
        cash = addAccount("Cash", 2, 500, true);
        bank = addAccount("Bank", 2, 80);
        euro = addAccount("Euro", 3, 10);
    }
    qint64 cash = 0, bank = 0, euro = 0;
};

TEST_F(MoneyEditor, NewDocumentOfEachKindShowsItsFieldsAndTakesTheDefaultAccount)
{
    struct Case
    {
        DocType::Kind kind;
        bool from, to, contragent, employee, expend, sumTo;
        int accountsOffered;
    };
    const Case cases[] = {
        {DocType::MoneyFromContragent, false, true, true, false, false, false, 3},
        {DocType::MoneyToContragent, true, false, true, false, false, false, 3},
        {DocType::MoneyToExpend, true, false, false, false, true, false, 3},
        {DocType::MoneyFromEmployee, false, true, false, true, false, false, 3},
        {DocType::MoneyToEmployee, true, false, false, true, false, false, 3},
        {DocType::InnerTransaction, true, true, false, false, false, true, 4},
        {DocType::MoneyAdd, false, true, false, false, false, false, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(DocType(c.kind).name().toStdString());
        MoneyDocumentViewController *editor = openNew(c.kind);
        MoneyDocumentView *form = editor->view();
        EXPECT_EQ(!form->accountFromSelect()->isHidden(), c.from);
        EXPECT_EQ(!form->accountToSelect()->isHidden(), c.to);
        EXPECT_EQ(!form->contragent()->isHidden(), c.contragent);
        EXPECT_EQ(!form->employeeSelect()->isHidden(), c.employee);
        EXPECT_EQ(!form->expend()->isHidden(), c.expend);
        EXPECT_EQ(!form->docSumTo()->isHidden(), c.sumTo);
        EXPECT_EQ(!form->currencyRate()->isHidden(), c.sumTo);
        // The kind rules the form follows are readable by key too.
        for (const auto &[rule, expected] :
             {std::pair{"accountFromEnabled", c.from}, std::pair{"accountToEnabled", c.to},
              std::pair{"contragentEnabled", c.contragent}, std::pair{"employeeEnabled", c.employee},
              std::pair{"expendEnabled", c.expend}, std::pair{"sumToEnabled", c.sumTo}})
            EXPECT_EQ(editor->property(rule).toBool(), expected) << rule;
        // Blank first, then by name; the other currency only for transfers and money added.
        EXPECT_EQ(form->accountFromSelect()->count(), c.accountsOffered);
        EXPECT_EQ(form->accountFromSelect()->itemText(1), "Bank");
        // The default account on the side the money leaves or enters, the other side blank.
        const MoneyDocument *document = editor->moneyDocument();
        EXPECT_EQ(document->accountFromID(), c.kind == DocType::MoneyFromContragent ||
                                                     c.kind == DocType::MoneyFromEmployee ||
                                                     c.kind == DocType::MoneyAdd
                                                 ? 0
                                                 : cash);
        EXPECT_EQ(form->accountFromSelect()->selectedTag(), document->accountFromID());
        EXPECT_EQ(form->accountToSelect()->selectedTag(), document->accountToID());
        EXPECT_EQ(document->accountToID() == 0, c.from);
        // A draft: Save at once, nothing to delete, Confirm waits for the sum.
        EXPECT_TRUE(form->saveButton()->isEnabled());
        EXPECT_FALSE(form->deleteButton()->isEnabled());
        EXPECT_FALSE(form->confirmButton()->isEnabled());
        EXPECT_EQ(form->titleColor(), red);
        EXPECT_TRUE(form->name().endsWith("#0 (write)"));
        editor->closeDoc();
    }
    EXPECT_TRUE(tabs->controllers.empty());
    EXPECT_EQ(tabs->cleared, 7);
}

TEST_F(MoneyEditor, DocumentOfEachKindIsFilledSavedReopenedAndConfirmed)
{
    const qint64 buyer = addContragent("Buyer", 30);
    const qint64 clerk = addEmployee("Clerk", 5);
    const qint64 rent = addExpend("Rent", false);
    struct Case
    {
        DocType::Kind kind;
        std::function<void(MoneyDocumentViewController *)> fill;
        qint64 account;
        double accountAfter;
    };
    auto pickBuyer = [&](MoneyDocumentViewController *editor) { pickContragent(editor, "Buyer"); };
    auto pickClerk = [&](MoneyDocumentViewController *editor) {
        choose(editor->view()->employeeSelect(), clerk);
    };
    const Case cases[] = {
        // One project for the whole table: the cash balance carries from case to case.
        {DocType::MoneyFromContragent, pickBuyer, cash, 540},
        {DocType::MoneyToContragent, pickBuyer, cash, 500},
        {DocType::MoneyToExpend, [&](MoneyDocumentViewController *editor) { pickExpend(editor, "Rent"); },
         cash, 460},
        {DocType::MoneyFromEmployee, pickClerk, cash, 500},
        {DocType::MoneyToEmployee, pickClerk, cash, 460},
        {DocType::InnerTransaction,
         [&](MoneyDocumentViewController *editor) { choose(editor->view()->accountToSelect(), bank); }, bank,
         120},
        {DocType::MoneyAdd, [](MoneyDocumentViewController *) {}, cash, 460},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(DocType(c.kind).name().toStdString());
        MoneyDocumentViewController *editor = openNew(c.kind);
        c.fill(editor);
        EXPECT_FALSE(editor->view()->confirmButton()->isEnabled());
        type(editor->view()->docSum(), "40");
        EXPECT_TRUE(editor->view()->confirmButton()->isEnabled());
        EXPECT_EQ(colourOf(editor->view()->docSumLabel()), blue);

        const int storedBefore = storedDocuments();
        editor->view()->saveButton()->click();
        EXPECT_EQ(storedDocuments(), storedBefore + 1);
        const qint64 id = editor->moneyDocument()->id();
        ASSERT_NE(id, 0);
        EXPECT_FALSE(editor->view()->saveButton()->isEnabled());
        EXPECT_TRUE(editor->view()->deleteButton()->isEnabled());
        editor->view()->closeButton()->click();
        ASSERT_TRUE(tabs->controllers.empty());

        MoneyDocumentViewController *reopened = openStored(id);
        ASSERT_NE(reopened, nullptr);
        MoneyDocumentView *form = reopened->view();
        EXPECT_EQ(form->docSum()->value(), 40);
        // A transfer's converted sum is saved with the draft, so the reopened one still moves it.
        if (c.kind == DocType::InnerTransaction) {
            EXPECT_EQ(form->docSumTo()->value(), 40);
        }
        EXPECT_EQ(reopened->moneyDocument()->contragentID(),
                  c.kind == DocType::MoneyFromContragent || c.kind == DocType::MoneyToContragent ? buyer : 0);
        EXPECT_EQ(form->contragent()->text(), reopened->moneyDocument()->contragentID() ? "Buyer" : "");
        EXPECT_EQ(reopened->moneyDocument()->expendID(), c.kind == DocType::MoneyToExpend ? rent : 0);
        EXPECT_TRUE(form->deleteButton()->isEnabled());
        ASSERT_TRUE(form->confirmButton()->isEnabled());

        form->confirmButton()->click();
        EXPECT_TRUE(alerts.shown().isEmpty());
        EXPECT_TRUE(reopened->moneyDocument()->confirmed());
        EXPECT_EQ(accountBalance(c.account), c.accountAfter);
        EXPECT_TRUE(form->documentTitle()->text().endsWith("(read)"));
        EXPECT_EQ(colourOf(form->documentTitle()), blue);
        EXPECT_EQ(form->titleColor(), blue);
        EXPECT_TRUE(tabs->tabView.header()->tabs().at(0)->toolTip().endsWith("(read)"));
        EXPECT_FALSE(form->progress()->isVisible());
        // Read-only: only Close is left.
        EXPECT_FALSE(form->saveButton()->isEnabled());
        EXPECT_FALSE(form->confirmButton()->isEnabled());
        EXPECT_FALSE(form->deleteButton()->isEnabled());
        EXPECT_TRUE(form->closeButton()->isEnabled());
        EXPECT_TRUE(form->docSum()->isReadOnly());
        form->closeButton()->click();
        ASSERT_TRUE(tabs->controllers.empty());
    }
}

TEST_F(MoneyEditor, ConfirmedDocumentOpensReadOnlyAndRefusesSaveAndConfirm)
{
    MoneyDocumentViewController *editor = openNew(DocType::MoneyAdd);
    type(editor->view()->docSum(), "15");
    editor->view()->confirmButton()->click();
    const qint64 id = editor->moneyDocument()->id();
    ASSERT_TRUE(editor->moneyDocument()->confirmed());
    editor->closeDoc();

    MoneyDocumentViewController *reopened = openStored(id);
    MoneyDocumentView *form = reopened->view();
    EXPECT_EQ(form->titleColor(), blue);
    EXPECT_FALSE(form->saveButton()->isEnabled());
    EXPECT_FALSE(form->confirmButton()->isEnabled());
    EXPECT_FALSE(form->deleteButton()->isEnabled());
    EXPECT_FALSE(form->accountToSelect()->isEnabled());
    // Called anyway: nothing is written or posted twice.
    reopened->writeDoc();
    reopened->deleteDoc();
    reopened->confirmDoc();
    EXPECT_EQ(accountBalance(cash), 515);
    EXPECT_EQ(storedDocuments(), 1);
    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_EQ(alerts.shown().at(0).request.informativeText, "Can't confirm document.\n");
}

// Locked fields look locked: greyed as the pop-ups beside them, whether the document was
// confirmed in the editor or opened confirmed, and still showing what they hold.
TEST_F(MoneyEditor, AConfirmedDocumentsFieldsAreGreyedAsTheRestOfTheForm)
{
    addContragent("Buyer");
    addExpend("Rent");
    setRate(3, 2);
    struct Case
    {
        DocType::Kind kind;
        std::function<void(MoneyDocumentViewController *)> fill;
    };
    const Case cases[] = {
        {DocType::MoneyFromContragent, [](auto *editor) { pickContragent(editor, "Buyer"); }},
        {DocType::MoneyToExpend, [](auto *editor) { pickExpend(editor, "Rent"); }},
        {DocType::InnerTransaction,
         [this](auto *editor) { choose(editor->view()->accountToSelect(), euro); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(DocType(c.kind).name().toStdString());
        MoneyDocumentViewController *editor = openNew(c.kind);
        c.fill(editor);
        type(editor->view()->docSum(), "15");
        EditorTestSupport::type(editor->view()->comment(), "Paid");
        EXPECT_TRUE(EditorTestSupport::fieldsNotGreyed(editor->view()).contains("comment"));
        editor->view()->confirmButton()->click();
        ASSERT_TRUE(editor->moneyDocument()->confirmed());
        EXPECT_EQ(EditorTestSupport::fieldsNotGreyed(editor->view()), QStringList());
        const qint64 id = editor->moneyDocument()->id();
        editor->closeDoc();

        MoneyDocumentView *form = openStored(id)->view();
        EditorTestSupport::snapshot(form, QStringLiteral("money-confirmed-") + DocType(c.kind).name());
        EXPECT_EQ(EditorTestSupport::fieldsNotGreyed(form), QStringList());
        EXPECT_TRUE(form->docSum()->isReadOnly());
        EXPECT_TRUE(form->comment()->isReadOnly());
        EXPECT_EQ(form->comment()->text(), "Paid");
        EXPECT_EQ(form->docSum()->text(), "15.00");
        form->closeButton()->click();
    }
}

TEST_F(MoneyEditor, RefusedPostingShowsOnlyItsOwnLinesAndLeavesADraft)
{
    addExpend("Rent");
    MoneyDocumentViewController *editor = openNew(DocType::MoneyToExpend);
    pickExpend(editor, "Rent");
    type(editor->view()->docSum(), "900");
    const QString titleBefore = editor->view()->documentTitle()->text();
    editor->view()->confirmButton()->click();
    editor->view()->confirmButton()->click();

    ASSERT_EQ(alerts.shown().size(), 2);
    for (const ScriptedAlertPresenter::Shown &shown : alerts.shown()) {
        EXPECT_EQ(shown.request.messageText, "Ups! Something goes wrong!");
        EXPECT_EQ(shown.request.informativeText,
                  "Have not enough money on account 'Cash'. Need: 900.0 Have: 500.0\n");
        EXPECT_EQ(shown.request.buttons, QStringList{"Close"});
        EXPECT_FALSE(shown.asSheet);
    }
    EXPECT_EQ(editor->alertMessage(), "");
    EXPECT_FALSE(editor->moneyDocument()->confirmed());
    EXPECT_EQ(editor->moneyDocument()->id(), 0);
    EXPECT_EQ(editor->view()->documentTitle()->text(), titleBefore);
    EXPECT_TRUE(editor->view()->confirmButton()->isEnabled());
    EXPECT_TRUE(editor->view()->saveButton()->isEnabled());
    EXPECT_FALSE(editor->view()->progress()->isVisible());
    EXPECT_EQ(accountBalance(cash), 500);
}

TEST_F(MoneyEditor, DeleteRemovesAStoredDraftClosesItsTabAndAnnouncesItOnce)
{
    MoneyDocumentViewController *editor = openNew(DocType::MoneyAdd);
    PostedNames posted;
    // Never saved: nothing to delete.
    editor->deleteDoc();
    EXPECT_EQ(tabs->controllers.size(), 1u);
    EXPECT_TRUE(posted.names.isEmpty());

    type(editor->view()->docSum(), "7");
    editor->view()->saveButton()->click();
    editor->view()->saveButton()->setEnabled(true);
    editor->view()->saveButton()->click();
    EXPECT_EQ(storedDocuments(), 1);
    EXPECT_EQ(posted.names.size(), 2);

    QPointer<MoneyDocumentView> page = editor->view();
    page->deleteButton()->click();
    EXPECT_EQ(storedDocuments(), 0);
    EXPECT_TRUE(tabs->controllers.empty());
    EXPECT_EQ(posted.names.size(), 3);
    // The page outlives the click that closed it, and goes once that is over.
    ASSERT_TRUE(page);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(page);

    // The tab's own close button lets the editor go the same way; the removal hook may follow.
    MoneyDocumentViewController *another = openNew(DocType::MoneyAdd);
    page = another->view();
    tabs->tabView.header()->tabs().at(0)->closeButton()->click();
    EXPECT_TRUE(tabs->controllers.empty());
    ASSERT_TRUE(page);
    page->didRemoveFromSuperView();
}

TEST_F(MoneyEditor, TransferBetweenTwoCurrenciesProposesTheRateAndConvertsWithItsRounding)
{
    setRate(2, 2);
    setRate(3, 5);
    MoneyDocumentViewController *editor = openNew(DocType::InnerTransaction);
    MoneyDocumentView *form = editor->view();
    MoneyDocument *document = editor->moneyDocument();
    type(form->docSum(), "100");
    // Converted with the document's rate (1) until the second account is picked.
    EXPECT_EQ(form->docSumTo()->value(), 100);
    choose(form->accountToSelect(), euro);
    EXPECT_EQ(form->currencyRate()->value(), 2.5);
    EXPECT_EQ(document->innerExchangeRate(), Decimal::fromString("2.5"));
    EXPECT_EQ(form->docSumTo()->value(), 250);

    // The converted sum typed sets the rate, half-even at 4 places; the next sum uses it.
    type(form->docSum(), "32");
    type(form->docSumTo(), "3");
    EXPECT_EQ(document->innerExchangeRate(), Decimal::fromString("0.0938"));
    EXPECT_EQ(form->currencyRate()->text(), "0.0938");
    type(form->docSum(), "0.125");
    EXPECT_EQ(form->docSumTo()->value(), 0.01);
    // Emptying the converted sum leaves the rate.
    type(form->docSumTo(), "");
    EXPECT_EQ(document->innerExchangeRate(), Decimal::fromString("0.0938"));

    type(form->docSum(), "100");
    type(form->docSumTo(), "250");
    ASSERT_TRUE(form->confirmButton()->isEnabled());
    form->confirmButton()->click();
    EXPECT_TRUE(alerts.shown().isEmpty());
    EXPECT_EQ(accountBalance(cash), 400);
    EXPECT_EQ(accountBalance(euro), 260);
    EXPECT_EQ(document->convertedSum(), 250);
    EXPECT_EQ(form->accountFromBalance()->text(), "400.00");
    EXPECT_EQ(form->accountToBalance()->text(), "260.00");
}

// A stored transfer between two currencies shows its rate again when reopened.
TEST_F(MoneyEditor, ReopenedTransferShowsItsStoredRate)
{
    setRate(2, 2);
    setRate(3, 5);
    MoneyDocumentViewController *editor = openNew(DocType::InnerTransaction);
    type(editor->view()->docSum(), "100");
    choose(editor->view()->accountToSelect(), euro);
    ASSERT_EQ(editor->view()->currencyRate()->value(), 2.5);
    editor->view()->saveButton()->click();
    const qint64 id = editor->moneyDocument()->id();
    ASSERT_NE(id, 0);
    editor->view()->closeButton()->click();

    MoneyDocumentViewController *reopened = openStored(id);
    ASSERT_NE(reopened, nullptr);
    MoneyDocumentView *form = reopened->view();
    EXPECT_EQ(form->currencyRate()->value(), 2.5);
    EXPECT_EQ(form->docSumTo()->value(), 250);
}

// The date field has room for the locale's widest date and time beside its arrow.
TEST_F(MoneyEditor, DateFieldShowsTheWidestDateAndTimeWhole)
{
    const QLocale locales[] = {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::German, QLocale::Germany)};
    for (const QLocale &locale : locales) {
        SCOPED_TRACE(locale.name().toStdString());
        const WithLocale inLocale(locale);
        MoneyDocumentViewController *editor = openNew(DocType::MoneyAdd);
        editor->view()->window()->show();
        QCoreApplication::processEvents();
        const QLineEdit *text = editor->view()->date()->findChild<QLineEdit *>();
        ASSERT_NE(text, nullptr);
        // The text field keeps 2 px on each side of its text.
        const QFontMetrics metrics(text->font());
        for (const QString &sample : Formatting::shortDateTimeSamples())
            ASSERT_LE(metrics.horizontalAdvance(sample) + 4, text->width()) << sample.toStdString();
        EditorTestSupport::snapshot(editor->view(), QStringLiteral("money-date-") + locale.name());
        editor->closeDoc();
    }
}

TEST_F(MoneyEditor, TransferWithinOneCurrencyRoundsHalfEvenAndNeedsTwoAccounts)
{
    MoneyDocumentViewController *editor = openNew(DocType::InnerTransaction);
    MoneyDocumentView *form = editor->view();
    choose(form->accountToSelect(), bank);
    EXPECT_EQ(form->currencyRate()->value(), 1);
    for (const auto &[typed, converted] : {std::pair<QString, double>{"0.125", 0.12}, {"0.375", 0.38}}) {
        type(form->docSum(), typed);
        EXPECT_EQ(form->docSumTo()->value(), converted) << typed.toStdString();
    }
    EXPECT_TRUE(form->confirmButton()->isEnabled());
    // The same account on both sides: both captions red, no Confirm.
    choose(form->accountToSelect(), cash);
    EXPECT_FALSE(form->confirmButton()->isEnabled());
    EXPECT_EQ(colourOf(form->accountFromLabel()), red);
    EXPECT_EQ(colourOf(form->accountToLabel()), red);
    // The blank entry puts the blank account into the document.
    choose(form->accountToSelect(), 0);
    EXPECT_EQ(editor->moneyDocument()->accountToID(), 0);
    EXPECT_EQ(editor->moneyDocument()->accountTo()->name(), "");
}

TEST_F(MoneyEditor, ExchangeWithARateOfZeroChangesNothing)
{
    setRate(3, 0);
    MoneyDocumentViewController *editor = openNew(DocType::InnerTransaction);
    MoneyDocumentView *form = editor->view();
    type(form->docSum(), "100");
    choose(form->accountToSelect(), euro);
    EXPECT_TRUE(form->currencyRate()->text().isEmpty());
    EXPECT_EQ(form->docSumTo()->value(), 100);
    EXPECT_EQ(editor->moneyDocument()->innerExchangeRate(), Decimal::one());
}

TEST_F(MoneyEditor, PendingSumAndCommentReachTheDocumentBeforeSave)
{
    MoneyDocumentViewController *editor = openNew(DocType::MoneyAdd);
    MoneyDocumentView *form = editor->view();
    form->docSum()->selectAll();
    form->docSum()->insert("12.5");
    form->comment()->setText("typed, not left");
    form->saveButton()->click();
    std::unique_ptr<MoneyDocument> stored = connector.get<MoneyDocument>(editor->moneyDocument()->id());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->docSum(), 12.5);
    EXPECT_EQ(stored->comment(), "typed, not left");
}

// A stored draft whose only change is its comment, its date or its spending's mark: Save is
// enabled again and stores that change.
TEST_F(MoneyEditor, AnyEditOfAStoredDraftEnablesSaveAndIsStored)
{
    addExpend("Rent", true);
    struct Case
    {
        const char *what;
        std::function<void(MoneyDocumentView *)> edit;
        std::function<bool(const MoneyDocument &)> stored;
    };
    const Case cases[] = {
        {"comment", [](MoneyDocumentView *form) { EditorTestSupport::type(form->comment(), "only this"); },
         [](const MoneyDocument &document) { return document.comment() == "only this"; }},
        {"date", [](MoneyDocumentView *form) { form->date()->setDateTime(at(2026, 3, 14)); },
         [](const MoneyDocument &document) { return document.innerDate() == at(2026, 3, 14); }},
        {"variable", [](MoneyDocumentView *form) { form->variableCheck()->click(); },
         [](const MoneyDocument &document) { return document.variable(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MoneyDocumentViewController *editor = openNew(DocType::MoneyToExpend);
        pickExpend(editor, "Rent");
        type(editor->view()->docSum(), "9");
        editor->view()->saveButton()->click();
        const qint64 id = editor->moneyDocument()->id();
        ASSERT_NE(id, 0);
        ASSERT_FALSE(editor->view()->saveButton()->isEnabled());

        c.edit(editor->view());
        ASSERT_TRUE(editor->view()->saveButton()->isEnabled());
        editor->view()->saveButton()->click();
        EXPECT_FALSE(editor->view()->saveButton()->isEnabled());
        const std::unique_ptr<MoneyDocument> stored = connector.get<MoneyDocument>(id);
        ASSERT_TRUE(stored);
        EXPECT_TRUE(c.stored(*stored));
        editor->closeDoc();
    }
}

TEST_F(MoneyEditor, HiddenEmployeeHeldByTheDocumentShowsBlankAndIsKept)
{
    const qint64 gone = addEmployee("Gone");
    addEmployee("Ann");
    auto document = newDocument<MoneyDocument>(DocType::MoneyToEmployee, at(2026, 3, 10));
    document->settEmployee(connector.get<Manager>(gone).release());
    document->settAccountFrom(connector.get<Account>(cash).release());
    ASSERT_EQ(connector.insert(*document), 1);
    std::unique_ptr<Manager> hidden = connector.get<Manager>(gone);
    hidden->setIsHidden(true);
    ASSERT_EQ(connector.update(*hidden), 1);

    MoneyDocumentViewController *editor = openStored(document->id());
    MoneyDocumentView *form = editor->view();
    EXPECT_EQ(form->employeeSelect()->count(), 2);
    EXPECT_EQ(form->employeeSelect()->currentIndex(), 0);
    EXPECT_EQ(colourOf(form->employeeLabel()), red);
    EXPECT_EQ(editor->moneyDocument()->employeeID(), gone);
}

// A confirmed document shows the parties it was posted with, even an account in a currency the
// kind no longer offers or an employee hidden since; they are shown, not offered.
TEST_F(MoneyEditor, ConfirmedDocumentShowsThePartiesItWasPostedWith)
{
    const qint64 buyer = addContragent("Buyer");
    const qint64 gone = addEmployee("Gone", 0, true);
    struct Case
    {
        DocType::Kind kind;
        TaggedPopUpButton *(MoneyDocumentView::*popUp)() const;
        QString shown;
        qint64 tag;
    };
    const Case cases[] = {
        {DocType::MoneyFromContragent, &MoneyDocumentView::accountToSelect, "Euro", euro},
        {DocType::MoneyToContragent, &MoneyDocumentView::accountFromSelect, "Euro", euro},
        {DocType::MoneyToEmployee, &MoneyDocumentView::employeeSelect, "Gone", gone},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(DocType(c.kind).name().toStdString());
        auto document = newDocument<MoneyDocument>(c.kind, at(2026, 3, 10));
        document->setDocSum(5);
        document->setConfirmed(true);
        document->settAccountFrom(connector.get<Account>(euro).release());
        document->settAccountTo(connector.get<Account>(euro).release());
        document->setContragentID(buyer);
        document->settEmployee(connector.get<Manager>(gone).release());
        ASSERT_EQ(connector.insert(*document), 1);

        MoneyDocumentViewController *editor = openStored(document->id());
        TaggedPopUpButton *popUp = (editor->view()->*c.popUp)();
        EXPECT_EQ(popUp->currentText(), c.shown);
        EXPECT_EQ(popUp->selectedTag(), c.tag);
        EXPECT_FALSE(popUp->isEntryEnabled(popUp->currentIndex()));
        EditorTestSupport::snapshot(editor->view(),
                                    QStringLiteral("money-posted-with-") + DocType(c.kind).name());
        // A refill after a catalog change shows it again.
        NotificationCenter::defaultCenter().post(AccountChangedNotification);
        NotificationCenter::defaultCenter().post(ManagerChangedNotification);
        EXPECT_EQ(popUp->currentText(), c.shown);
        editor->closeDoc();
    }
}

TEST_F(MoneyEditor, CounterpartyPickerOffersTheTreeAndHandsOverOnlyCounterparties)
{
    const qint64 group = addGroup("Wholesale");
    addContragent("beta");
    const qint64 owner = addContragent("Alpha");
    addContragent("Branch", 0, 0, owner);
    addContragent("Member", 0, group);
    MoneyDocumentViewController *editor = openNew(DocType::MoneyToContragent);
    ContragentSelectView *picker = editor->contragentSelectView();
    EXPECT_EQ(namesOf(picker->roots()), (QStringList{"Alpha", "Wholesale", "beta"}));

    // A group is no pick: the picker stays open and the document keeps no counterparty.
    editor->view()->selectContragentButton()->click();
    ASSERT_TRUE(picker->selectPopover()->isVisible());
    emit picker->outlineView()->recordDoubleClicked(picker->roots().at(1), {});
    EXPECT_TRUE(picker->selectPopover()->isVisible());
    EXPECT_EQ(editor->moneyDocument()->contragentID(), 0);
    picker->cancelPopover();

    pickContragent(editor, "Branch");
    EXPECT_FALSE(picker->selectPopover()->isVisible());
    EXPECT_EQ(editor->view()->contragent()->text(), "Branch");
    EXPECT_EQ(colourOf(editor->view()->contragentLabel()), blue);
    // The document holds its own copy: a reload of the picker leaves it alone.
    NotificationCenter::defaultCenter().post(ContragentChangedNotification);
    EXPECT_EQ(editor->moneyDocument()->contragent()->name(), "Branch");

    // Clearing the counterparty marks it missing again.
    editor->view()->clearContragentButton()->click();
    EXPECT_EQ(editor->moneyDocument()->contragentID(), 0);
    EXPECT_EQ(editor->view()->contragent()->text(), "");
    EXPECT_EQ(colourOf(editor->view()->contragentLabel()), red);
}

TEST_F(MoneyEditor, SpendingPickSetsTheVariableMarkAndClearingKeepsIt)
{
    const qint64 type = addExpendType("Office");
    addExpend("Paper", false, type);
    addExpend("Rent", true);
    MoneyDocumentViewController *editor = openNew(DocType::MoneyToExpend);
    EXPECT_EQ(namesOf(editor->expendSelectView()->roots()), (QStringList{"Office", "Rent"}));
    pickExpend(editor, "Paper");
    EXPECT_TRUE(editor->moneyDocument()->variable());
    EXPECT_TRUE(editor->view()->variableCheck()->isChecked());
    EXPECT_EQ(editor->view()->expend()->text(), "Paper");
    editor->view()->clearExpendButton()->click();
    EXPECT_EQ(editor->moneyDocument()->expendID(), 0);
    EXPECT_TRUE(editor->moneyDocument()->variable());
    pickExpend(editor, "Rent");
    EXPECT_FALSE(editor->moneyDocument()->variable());
    EXPECT_FALSE(editor->view()->variableCheck()->isChecked());
}

TEST_F(MoneyEditor, CatalogChangesReloadTheListsAndKeepTheChoice)
{
    MoneyDocumentViewController *editor = openNew(DocType::MoneyAdd);
    MoneyDocumentView *form = editor->view();
    choose(form->accountToSelect(), bank);
    const qint64 extra = addAccount("Another", 3);
    NotificationCenter::defaultCenter().post(AccountChangedNotification);
    EXPECT_EQ(form->accountToSelect()->count(), 5);
    EXPECT_EQ(form->accountToSelect()->selectedTag(), bank);
    EXPECT_EQ(form->accountToSelect()->tagAt(1), extra);
    // Every list reloads whatever the kind.
    addContragent("Late");
    NotificationCenter::defaultCenter().post(ContragentChangedNotification);
    EXPECT_EQ(namesOf(editor->contragentSelectView()->roots()), QStringList{"Late"});
}

TEST_F(MoneyEditor, DocumentDeletedElsewhereClosesItsEditor)
{
    MoneyDocumentViewController *kept = openNew(DocType::MoneyAdd);
    MoneyDocumentViewController *editor = openNew(DocType::MoneyAdd);
    kept->writeDoc();
    editor->writeDoc();
    EXPECT_EQ(tabs->controllers.size(), 2u);
    MoneyDocument deleted;
    deleted.setId(editor->moneyDocument()->id());
    ASSERT_EQ(connector.deleteRecord(deleted), 1);
    NotificationCenter::defaultCenter().post(MoneyDocChangedNotification);
    ASSERT_EQ(tabs->controllers.size(), 1u);
    EXPECT_EQ(tabs->controllers.at(0).get(), kept);
}

TEST_F(MoneyEditor, FailedCommitLeavesNothingStoredAndThePageAsItWas)
{
    MoneyDocumentViewController *editor = openNew(DocType::MoneyAdd);
    MoneyDocumentView *form = editor->view();
    type(form->docSum(), "25");
    PostedNames posted;
    connector.failCommit = true;

    form->saveButton()->click();
    EXPECT_EQ(storedDocuments(), 0);
    EXPECT_EQ(editor->moneyDocument()->id(), 0);
    EXPECT_TRUE(form->saveButton()->isEnabled());
    EXPECT_FALSE(form->deleteButton()->isEnabled());
    EXPECT_TRUE(posted.names.isEmpty());
    // Not stored, and said so.
    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_EQ(alerts.shown().at(0).request.messageText, "The document was not saved.");
    EXPECT_EQ(alerts.shown().at(0).request.informativeText, "The project file cannot be written");

    // The posting refreshed the page before its COMMIT failed: the page follows the document back.
    form->confirmButton()->click();
    EXPECT_FALSE(editor->moneyDocument()->confirmed());
    EXPECT_EQ(editor->moneyDocument()->docNumber(), 0);
    EXPECT_EQ(accountBalance(cash), 500);
    EXPECT_TRUE(form->documentTitle()->text().endsWith("#0 (write)"));
    EXPECT_EQ(form->titleColor(), red);
    EXPECT_TRUE(form->confirmButton()->isEnabled());
    EXPECT_EQ(form->accountToBalance()->text(), "500.00");

    connector.failCommit = false;
    form->confirmButton()->click();
    EXPECT_TRUE(editor->moneyDocument()->confirmed());
    EXPECT_EQ(accountBalance(cash), 525);
}

TEST(MoneyEditorSections, RegistersTheEditorForEveryMoneyKindOnly)
{
    SectionRegistry registry;
    registerMoneyEditorSections(registry);
    for (qint64 raw = 1; raw <= 49; ++raw) {
        const DocType kind = DocType::typeFromInt(raw);
        const bool money = raw >= 2 && raw <= 8;
        ASSERT_EQ(registry.editor(kind) != nullptr, money) << raw;
        if (!money)
            continue;
        auto document = std::make_unique<MoneyDocument>();
        document->setDocTypeAndTypeID(kind);
        std::unique_ptr<ModelViewController> editor = (*registry.editor(kind))(std::move(document));
        auto *moneyEditor = qobject_cast<MoneyDocumentViewController *>(editor.get());
        ASSERT_NE(moneyEditor, nullptr);
        EXPECT_EQ(moneyEditor->moneyDocument()->docTypeID(), raw);
        EXPECT_EQ(moneyEditor->family(), DocType::Family::Money);
    }
}

TEST_F(MoneyEditor, AnUntouchedNewDocumentIsDatedWhenConfirmedAndAUserDateIsKept)
{
    const auto dateField = [](MoneyDocumentViewController *editor) {
        return editor->view()->findChild<DateField *>(QStringLiteral("date"));
    };
    // Opened first (dated the 10th on opening), as the shell opens a new document.
    MoneyDocumentViewController *early = openNew(DocType::MoneyAdd);
    early->setDatedWhenStored(true);
    // Another document, dated the 12th by its user, is posted meanwhile.
    MoneyDocumentViewController *posted = openNew(DocType::MoneyAdd);
    posted->setDatedWhenStored(true);
    dateField(posted)->setDateTime(at(2026, 3, 12));
    type(posted->view()->docSum(), "7");
    posted->view()->confirmButton()->click();
    ASSERT_TRUE(posted->moneyDocument()->confirmed());
    EXPECT_EQ(posted->moneyDocument()->innerDate(), at(2026, 3, 12));

    type(early->view()->docSum(), "5");
    early->view()->confirmButton()->click();
    EXPECT_TRUE(alerts.shown().isEmpty());
    EXPECT_TRUE(early->moneyDocument()->confirmed());
    EXPECT_EQ(early->moneyDocument()->innerDate(), clock.now().addSecs(-1));
    EXPECT_EQ(dateField(early)->dateTime(), clock.now().addSecs(-1));

    // A date the user set before the one posted is kept, and so refused.
    MoneyDocumentViewController *backdated = openNew(DocType::MoneyAdd);
    backdated->setDatedWhenStored(true);
    dateField(backdated)->setDateTime(at(2026, 3, 11));
    type(backdated->view()->docSum(), "3");
    backdated->view()->confirmButton()->click();
    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_TRUE(
        alerts.shown().at(0).request.informativeText.contains("already have document with later date!"));
    EXPECT_FALSE(backdated->moneyDocument()->confirmed());
    EXPECT_EQ(backdated->moneyDocument()->innerDate(), at(2026, 3, 11));
}
