#include "MoneyDocumentView.h"
#include "MoneyDocumentViewController.h"
#include "MoneyEditorFixture.h"

#include <MoneyDocument.h>
#include <NumberField.h>

#include <QPushButton>

#include <sqlite3.h>

#include <functional>

// The editor against a project another process of the program works on too, and against a
// file that cannot be written: nothing is written over what the editor does not hold, and
// every refusal says why.
class MoneyEditorStorage : public MoneyEditorFixture
{
protected:
    void SetUp() override
    {
        MoneyEditorFixture::SetUp();
        cash = addAccount("Cash", 2, 500, true);
        ASSERT_TRUE(other.checkDB(QString::fromUtf8(sqlite3_db_filename(connector.getDB(), "main"))));
    }

    // A stored draft of 5.00 into the cash account, open in its editor.
    MoneyDocumentViewController *openDraft()
    {
        MoneyDocumentViewController *editor = openNew(DocType::MoneyAdd);
        type(editor->view()->docSum(), "5");
        editor->view()->saveButton()->click();
        EXPECT_NE(editor->moneyDocument()->id(), 0);
        return editor;
    }

    void execSql(const char *sql)
    {
        ASSERT_EQ(sqlite3_exec(connector.getDB(), sql, nullptr, nullptr, nullptr), 0);
    }

    QStringList alertTexts() const
    {
        QStringList texts;
        for (const ScriptedAlertPresenter::Shown &shown : alerts.shown())
            texts.append(shown.request.messageText + " " + shown.request.informativeText);
        return texts;
    }

    Connector other; // a second process on the same file
    qint64 cash = 0;
};

// The last draft deleted in the other process and a new one stored there gets its id: Save,
// Delete and Confirm in the editor still holding the old draft leave the new one alone.
TEST_F(MoneyEditorStorage, WritesRefuseADocumentReplacedElsewhere)
{
    MoneyDocumentViewController *editor = openDraft();
    const qint64 id = editor->moneyDocument()->id();
    MoneyDocument gone;
    gone.setId(id);
    ASSERT_EQ(other.deleteRecord(gone), 1);
    MoneyDocument replacement;
    replacement.setDocTypeID(DocType(DocType::MoneyAdd).rawValue());
    replacement.setDocSum(70);
    replacement.setComment("stored by the other process");
    ASSERT_EQ(other.insert(replacement), 1);
    ASSERT_EQ(replacement.id(), id);

    const QString why = "The document has been changed or replaced elsewhere since it was opened.";
    type(editor->view()->docSum(), "6");
    editor->view()->saveButton()->click();
    editor->view()->deleteButton()->click();
    editor->view()->confirmButton()->click();
    ASSERT_EQ(alertTexts().size(), 3);
    EXPECT_EQ(alertTexts().at(0), "The document was not saved. " + why);
    EXPECT_EQ(alertTexts().at(1), "The document was not deleted. " + why);
    EXPECT_TRUE(alertTexts().at(2).contains(why));
    EXPECT_TRUE(editor->view()->saveButton()->isEnabled());
    EXPECT_EQ(tabs->controllers.size(), 1u);

    const auto stored = other.get<MoneyDocument>(id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->docSum(), 70);
    EXPECT_EQ(stored->comment(), "stored by the other process");
    EXPECT_FALSE(stored->confirmed());
    EXPECT_EQ(accountBalance(cash), 500);
}

// Confirmed in the other process, then Save or Confirm here: refused, the account rose once.
TEST_F(MoneyEditorStorage, DraftConfirmedElsewhereIsNeitherSavedNorPostedAgain)
{
    MoneyDocumentViewController *editor = openDraft();
    const qint64 id = editor->moneyDocument()->id();
    {
        EditorTabs elsewhere;
        auto *second =
            elsewhere.openStoredEditor<MoneyDocumentViewController, MoneyDocument>(id, other, clock);
        ASSERT_TRUE(second);
        second->view()->confirmButton()->click();
        ASSERT_TRUE(second->moneyDocument()->confirmed());
    }
    EXPECT_EQ(accountBalance(cash), 505);

    editor->view()->confirmButton()->click();
    type(editor->view()->docSum(), "6");
    editor->view()->saveButton()->click();
    const QString why = "The document has already been confirmed elsewhere.";
    ASSERT_EQ(alertTexts().size(), 2);
    EXPECT_TRUE(alertTexts().at(0).contains(why));
    EXPECT_EQ(alertTexts().at(1), "The document was not saved. " + why);
    EXPECT_EQ(accountBalance(cash), 505);
    EXPECT_FALSE(editor->moneyDocument()->confirmed());
    EXPECT_EQ(other.get<MoneyDocument>(id)->docNumber(), 1);
}

// Save and Delete on a file that cannot be written say why, and Save stays enabled.
TEST_F(MoneyEditorStorage, FailedSaveAndDeleteNameTheirCause)
{
    MoneyDocumentViewController *editor = openDraft();
    const qint64 id = editor->moneyDocument()->id();
    struct Case
    {
        const char *make;
        const char *undo;
        QString cause;
    };
    const Case cases[] = {
        {"PRAGMA query_only=1", "PRAGMA query_only=0", "The project file is read-only"},
        {"CREATE TRIGGER refuse BEFORE UPDATE ON money_doc BEGIN SELECT RAISE(ABORT, 'kept as it is'); END",
         "DROP TRIGGER refuse", "The project file cannot be written: kept as it is"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.make);
        execSql(c.make);
        type(editor->view()->docSum(), "6");
        editor->view()->saveButton()->click();
        EXPECT_EQ(alertTexts().last(), "The document was not saved. " + c.cause);
        EXPECT_TRUE(editor->view()->saveButton()->isEnabled());
        execSql(c.undo);
        EXPECT_EQ(connector.get<MoneyDocument>(id)->docSum(), 5);
    }
    execSql("PRAGMA query_only=1");
    editor->view()->deleteButton()->click();
    EXPECT_EQ(alertTexts().last(), "The document was not deleted. The project file is read-only");
    EXPECT_EQ(tabs->controllers.size(), 1u);
    execSql("PRAGMA query_only=0");
    EXPECT_TRUE(connector.get<MoneyDocument>(id));
}
