#include <Account.h>
#include <DocumentEditorController.h>
#include <DocumentEditorView.h>
#include <EditorTestSupport.h>
#include <MoneyDocument.h>
#include <NewDocuments.h>
#include <NotificationRecorder.h>
#include <PeriodClock.h>
#include <ScriptedAlertPresenter.h>

#include <TestPrinting.h>

#include <Popover.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimeZone>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

const QString changed = QStringLiteral("CommentDocumentChanged");

// The least page an editor has: the document's comment in one line.
class CommentPage : public DocumentEditorView
{
public:
    CommentPage()
    {
        comment->setObjectName(QStringLiteral("comment"));
        formLayout()->addWidget(comment);
        connect(comment, &QLineEdit::textEdited, saveButton(), [this] { saveButton()->setEnabled(true); });
    }
    void setReadOnly(bool readOnly) override
    {
        DocumentEditorView::setReadOnly(readOnly);
        comment->setReadOnly(readOnly);
    }
    QLineEdit *comment = new QLineEdit(this);
};

// The least editor over the base: shows the comment and takes it back; nothing else of its own.
class CommentEditor : public DocumentEditorController
{
public:
    explicit CommentEditor(std::unique_ptr<DocumentModel> document)
        : DocumentEditorController(DocType::Family::Money, std::move(document))
    {}
    void instantiateMainView() override
    {
        page = new CommentPage;
        attachView(page);
    }
    void prepareData() override
    {
        page->comment->setText(document()->comment());
        page->saveButton()->setEnabled(true);
        page->deleteButton()->setEnabled(document()->id() != 0);
        page->confirmButton()->setEnabled(true);
        prepareTitle();
        rememberStoredState();
    }
    CommentPage *page = nullptr;

protected:
    QString changedNotification() const override { return changed; }
    void takePendingEdits() override { document()->setComment(page->comment->text()); }
};

class DocumentEditorBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EditorTestSupport::openProject(connector));
        tabs = std::make_unique<EditorTabs>();
        tabs->tabView.show();
        Account account;
        account.setName(QStringLiteral("Cash"));
        account.setCurrencyID(2);
        cash = stored(connector, account);
    }
    void TearDown() override { tabs.reset(); }

    // A new cash receipt of 5.00 into the cash account (none with `withAccount` false).
    CommentEditor *openNew(bool withAccount = true)
    {
        auto document = newDocument<MoneyDocument>(DocType::MoneyAdd, EditorTestSupport::at(2026, 3, 10));
        document->setInnerDocSum(Decimal(5));
        document->setAccountToID(withAccount ? cash : 0);
        return tabs->openEditor<CommentEditor>(std::move(document), connector, clock);
    }
    CommentEditor *openStored(qint64 id)
    {
        return tabs->openStoredEditor<CommentEditor, MoneyDocument>(id, connector, clock);
    }
    // A draft stored with the comment, open in its editor.
    CommentEditor *openDraft(const QString &comment)
    {
        CommentEditor *editor = openNew();
        EditorTestSupport::type(editor->page->comment, comment);
        editor->page->saveButton()->click();
        EXPECT_NE(editor->document()->id(), 0);
        return editor;
    }
    std::unique_ptr<MoneyDocument> storedDocument(qint64 id) { return connector.get<MoneyDocument>(id); }
    int storedDocuments() { return int(connector.freeSQL<MoneyDocument>(std::nullopt).size()); }
    bool isOpen(const CommentEditor *editor) const
    {
        return tabs->controllers.size() == 1 && tabs->controllers.front().get() == editor;
    }
    static QStringList alertTexts(const ScriptedAlertPresenter &presenter)
    {
        QStringList texts;
        for (const ScriptedAlertPresenter::Shown &shown : presenter.shown())
            texts.append(shown.request.messageText + " " + shown.request.informativeText);
        return texts;
    }

    TestConnector connector;
    FixedPeriodClock clock{EditorTestSupport::at(2026, 3, 15), QTimeZone("Europe/Berlin")};
    std::unique_ptr<EditorTabs> tabs;
    ScriptedAlertPresenter alerts;
    qint64 cash = 0;
};

} // namespace

TEST_F(DocumentEditorBase, SaveInsertsADraftThenUpdatesItAndPostsTheChange)
{
    NotificationRecorder recorder({changed});
    CommentEditor *editor = openNew();
    CommentPage *page = editor->page;
    EXPECT_FALSE(editor->hasUnsavedEdits());
    EditorTestSupport::type(page->comment, QStringLiteral("first"));
    EXPECT_TRUE(editor->hasUnsavedEdits());

    page->saveButton()->click();
    const qint64 id = editor->document()->id();
    ASSERT_NE(id, 0) << alertTexts(alerts).join(" ").toStdString();
    EXPECT_EQ(storedDocument(id)->comment(), QStringLiteral("first"));
    EXPECT_FALSE(page->saveButton()->isEnabled());
    EXPECT_TRUE(page->deleteButton()->isEnabled());
    EXPECT_FALSE(editor->hasUnsavedEdits());
    EXPECT_EQ(recorder.posted, QStringList{changed});

    EditorTestSupport::type(page->comment, QStringLiteral("second"));
    page->saveButton()->click();
    EXPECT_EQ(editor->document()->id(), id);
    EXPECT_EQ(storedDocument(id)->comment(), QStringLiteral("second"));
    EXPECT_EQ(storedDocuments(), 1);
    EXPECT_EQ(recorder.posted, (QStringList{changed, changed}));
    EXPECT_TRUE(alerts.shown().isEmpty());
}

// A write that is not stored leaves the project and the page as they were and says why.
TEST_F(DocumentEditorBase, AWriteNotStoredSaysWhyAndChangesNothing)
{
    const struct
    {
        const char *name;
        bool stored; // the draft is stored before the write
        std::function<void(TestConnector &)> fault;
        bool del;
        QString alert;
    } cases[] = {
        {"insert refused", false, [](TestConnector &c) { c.refuse = [](const QObject &) { return true; }; },
         false, "The document was not saved."},
        {"commit of an insert fails", false, [](TestConnector &c) { c.failCommit = true; }, false,
         "The document was not saved."},
        {"update refused", true, [](TestConnector &c) { c.refuse = [](const QObject &) { return true; }; },
         false, "The document was not saved."},
        {"commit of an update fails", true, [](TestConnector &c) { c.failCommit = true; }, false,
         "The document was not saved."},
        {"delete refused", true, [](TestConnector &c) { c.refuse = [](const QObject &) { return true; }; },
         true, "The document was not deleted."},
        {"commit of a delete fails", true, [](TestConnector &c) { c.failCommit = true; }, true,
         "The document was not deleted."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ScriptedAlertPresenter shownAlerts;
        CommentEditor *editor = c.stored ? openDraft(QStringLiteral("kept")) : openNew();
        const int before = storedDocuments();
        const qint64 id = editor->document()->id();
        EditorTestSupport::type(editor->page->comment, QStringLiteral("lost"));
        NotificationRecorder recorder({changed});
        c.fault(connector);
        (c.del ? editor->page->deleteButton() : editor->page->saveButton())->click();
        connector.refuse = nullptr;
        connector.failCommit = false;

        ASSERT_EQ(shownAlerts.shown().size(), 1);
        EXPECT_TRUE(alertTexts(shownAlerts).front().startsWith(c.alert))
            << alertTexts(shownAlerts).front().toStdString();
        EXPECT_EQ(storedDocuments(), before);
        if (c.stored) {
            EXPECT_EQ(storedDocument(id)->comment(), QStringLiteral("kept"));
        }
        EXPECT_TRUE(recorder.posted.isEmpty());
        EXPECT_TRUE(isOpen(editor));
        EXPECT_TRUE(editor->hasUnsavedEdits());

        // Mended, the same page stores what it shows.
        editor->page->saveButton()->click();
        ASSERT_NE(editor->document()->id(), 0);
        EXPECT_EQ(storedDocument(editor->document()->id())->comment(), QStringLiteral("lost"));
        EXPECT_EQ(shownAlerts.shown().size(), 1);
        editor->page->deleteButton()->click();
        EXPECT_TRUE(tabs->controllers.empty());
    }
}

TEST_F(DocumentEditorBase, DeleteRemovesAStoredDraftAndClosesItsTab)
{
    CommentEditor *fresh = openNew();
    fresh->page->deleteButton()->click(); // nothing stored: nothing to delete, the tab stays
    EXPECT_TRUE(isOpen(fresh));
    fresh->page->closeButton()->click();
    EXPECT_TRUE(tabs->controllers.empty());

    CommentEditor *draft = openDraft(QStringLiteral("draft"));
    const qint64 id = draft->document()->id();
    NotificationRecorder recorder({changed});
    draft->page->deleteButton()->click();
    EXPECT_EQ(storedDocument(id), nullptr);
    EXPECT_TRUE(tabs->controllers.empty());
    EXPECT_EQ(recorder.posted, QStringList{changed});
    EXPECT_TRUE(alerts.shown().isEmpty());
}

// Close asks only when the page shows what is not stored; Save stores before closing, Discard
// closes, Cancel and a refused Save keep the editor open.
TEST_F(DocumentEditorBase, CloseAsksAboutUnsavedEditsOnly)
{
    const struct
    {
        const char *name;
        bool edited;
        int answer;
        bool refuseSave;
        bool closed;
        QString stored;
    } cases[] = {
        {"no edits", false, 0, false, true, "draft"},
        {"save", true, AlertRequest::firstButton, false, true, "edited"},
        {"discard", true, AlertRequest::secondButton, false, true, "draft"},
        {"cancel", true, AlertRequest::thirdButton, false, false, "draft"},
        {"escape", true, ScriptedAlertPresenter::pressEscape, false, false, "draft"},
        {"save refused", true, AlertRequest::firstButton, true, false, "draft"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedAlertPresenter shownAlerts;
        CommentEditor *editor = openDraft(QStringLiteral("draft"));
        const qint64 id = editor->document()->id();
        if (c.edited)
            EditorTestSupport::type(editor->page->comment, QStringLiteral("edited"));
        shownAlerts.enqueueAnswer(c.answer);
        connector.refuse = [&c](const QObject &) { return c.refuseSave; };
        editor->page->closeButton()->click();
        connector.refuse = nullptr;
        EXPECT_EQ(shownAlerts.shown().size(), (c.edited ? 1 : 0) + (c.refuseSave ? 1 : 0));
        if (c.edited) {
            EXPECT_EQ(shownAlerts.shown().front().request.buttons,
                      (QStringList{"Save", "Discard", "Cancel"}));
        }
        EXPECT_EQ(tabs->controllers.empty(), c.closed);
        EXPECT_EQ(storedDocument(id)->comment(), c.stored);
        if (!c.closed)
            editor->closeDoc();
        ASSERT_TRUE(tabs->controllers.empty());
    }
}

TEST_F(DocumentEditorBase, ConfirmPostsTheDocumentAndShowsItReadOnly)
{
    NotificationRecorder recorder({changed});
    CommentEditor *editor = openDraft(QStringLiteral("receipt"));
    const qint64 id = editor->document()->id();
    CommentPage *page = editor->page;
    EditorTestSupport::type(page->comment, QStringLiteral("confirmed receipt"));
    page->confirmButton()->click();

    EXPECT_TRUE(alerts.shown().isEmpty()) << alertTexts(alerts).join('\n').toStdString();
    const std::unique_ptr<MoneyDocument> confirmed = storedDocument(id);
    EXPECT_TRUE(confirmed->confirmed());
    EXPECT_EQ(confirmed->comment(), QStringLiteral("confirmed receipt")) << "pending edits are posted";
    EXPECT_EQ(connector.get<Account>(cash)->balance(), 5.0);
    EXPECT_TRUE(page->isReadOnly());
    EXPECT_TRUE(page->comment->isReadOnly());
    for (QPushButton *off : {page->saveButton(), page->deleteButton(), page->confirmButton()})
        EXPECT_FALSE(off->isEnabled()) << off->text().toStdString();
    EXPECT_TRUE(page->closeButton()->isEnabled());
    EXPECT_FALSE(page->progress()->isVisible());
    EXPECT_FALSE(editor->hasUnsavedEdits());

    // Opened again, a confirmed document is read-only from the start and closes without a question.
    page->closeButton()->click();
    CommentEditor *again = openStored(id);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->page->isReadOnly());
    EXPECT_FALSE(again->page->saveButton()->isEnabled());
    again->writeDoc();
    again->deleteDoc();
    EXPECT_TRUE(storedDocument(id)->confirmed());
    again->page->closeButton()->click();
    EXPECT_TRUE(tabs->controllers.empty());
    EXPECT_TRUE(alerts.shown().isEmpty());
}

TEST_F(DocumentEditorBase, AConfirmThatFailsShowsWhyAndLeavesTheDraftEditable)
{
    CommentEditor *editor = openNew(false); // no account to receive the sum
    CommentPage *page = editor->page;
    page->confirmButton()->click();

    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_EQ(alerts.shown().front().request.messageText, QStringLiteral("Ups! Something goes wrong!"));
    EXPECT_TRUE(alerts.shown().front().request.informativeText.contains(
        QStringLiteral("Failed to add doc sum to account balance.")));
    EXPECT_EQ(alerts.shown().front().request.buttons, QStringList{"Close"});
    EXPECT_FALSE(editor->document()->confirmed());
    EXPECT_EQ(storedDocuments(), 0);
    EXPECT_FALSE(page->isReadOnly());
    EXPECT_TRUE(page->confirmButton()->isEnabled());
    EXPECT_FALSE(page->progress()->isVisible());
    EXPECT_TRUE(isOpen(editor));
}

// The tab opens with the keys at the first field; Tab goes through the form before the buttons,
// which come last in the order of the bar (Delete stays off for a new draft).
TEST_F(DocumentEditorBase, TabStartsAtTheFormAndTheButtonsComeLast)
{
    ASSERT_TRUE(EditorTestSupport::activate(&tabs->tabView));
    CommentEditor *editor = openNew();
    CommentPage *page = editor->page;
    EXPECT_EQ(QApplication::focusWidget(), page->comment);
    QStringList order;
    for (int pressed = 0; pressed < 4; ++pressed) {
        EditorTestSupport::press(Qt::Key_Tab);
        order.append(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(order, (QStringList{"closeButton", "saveButton", "confirmButton", "comment"}));
}

// A picker left open over the form closes when the document is confirmed: it would pick into a
// document that takes nothing more.
TEST_F(DocumentEditorBase, APickerOpenOverTheFormClosesWhenTheDocumentIsConfirmed)
{
    CommentEditor *editor = openNew();
    CommentPage *page = editor->page;
    auto *picker = new Popover(page);
    picker->setContent(new QLabel(QStringLiteral("Counterparties")));
    picker->showUnder(page->comment);
    ASSERT_TRUE(picker->isVisible());
    QTest::mouseClick(page->confirmButton(), Qt::LeftButton);
    EXPECT_TRUE(editor->document()->confirmed());
    EXPECT_FALSE(picker->isVisible());
}

// The page keeps to its tab however wide its form is: the form scrolls, the buttons stay whole
// in view.
TEST_F(DocumentEditorBase, AFormWiderThanItsTabScrollsAndTheButtonsStayInView)
{
    CommentEditor *editor = openNew();
    CommentPage *page = editor->page;
    page->comment->setMinimumWidth(1500);
    tabs->tabView.resize(600, 300);
    QApplication::processEvents();
    EXPECT_EQ(page->width(), 600);
    EXPECT_TRUE(page->formArea()->horizontalScrollBar()->isVisible());
    for (QPushButton *button : {page->closeButton(), page->saveButton(), page->confirmButton()}) {
        const QRect inPage(button->mapTo(page, QPoint()), button->size());
        EXPECT_TRUE(page->rect().contains(inPage)) << button->objectName().toStdString();
    }
}
