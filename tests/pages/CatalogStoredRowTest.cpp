#include <CatalogController.h>
#include <CatalogEditor.h>
#include <Contragent.h>
#include <ScriptedAlertPresenter.h>
#include <ScriptedShell.h>
#include <SeededProject.h>
#include <StoredRecord.h>

#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The least editor with a stored text besides the name.
class PhoneEditor : public CatalogEditor
{
public:
    explicit PhoneEditor(QWidget *page) : CatalogEditor(page) { m_phone = addTextField("Phone:", "phone"); }
    QLineEdit *phone() const { return m_phone; }

private:
    QLineEdit *m_phone;
};

// This connection edits a counterparty in the catalog's editor while `other`, a second process
// of the program on the same file, changes the stored row.
class CatalogStoredRow : public SeededProject
{
protected:
    void SetUp() override
    {
        SeededProject::SetUp();
        ASSERT_TRUE(m_other.checkDB(m_path));
        m_other.setBusyTimeout(50);
        QObject::connect(&m_editor, &CatalogEditor::okPressed, &m_controller, [this] {
            CatalogController::Write write;
            write.postingOwned = "innerBalance";
            write.reloadAfterRollback = [this] { ++m_reloads; };
            m_stored = m_controller.writeFromEditor(m_editor, write);
        });
    }
    void TearDown() override
    {
        m_other.close();
        SeededProject::TearDown();
    }

    qint64 storeAcme()
    {
        Contragent acme;
        acme.setName("Acme");
        acme.setPhone("111");
        acme.setBalance(50);
        return stored(m_connector, acme);
    }
    // Opens the stored record, lets the other process act, then types a new name and presses OK.
    void editWhile(qint64 id, const std::function<void(Contragent &elsewhere)> &elsewhere)
    {
        m_editor.openFor(m_connector.get<Contragent>(id), "Edit", &m_page);
        ASSERT_TRUE(m_editor.isOpen());
        std::unique_ptr<Contragent> copy = m_other.get<Contragent>(id);
        ASSERT_TRUE(copy);
        elsewhere(*copy);
        m_editor.nameField()->setText("Acme Ltd");
        m_editor.okButton()->click();
    }

    Connector m_other;
    ScriptedShell m_shell{m_connector};
    ScriptedAlertPresenter m_alerts;
    CatalogController m_controller;
    QWidget m_page;
    PhoneEditor m_editor{&m_page};
    bool m_stored = false;
    int m_reloads = 0;
};

} // namespace

// A row changed, hidden or deleted in the other process is not written over: the refusal says
// so, what the other process stored stays, and the editor keeps the user's edit on screen.
TEST_F(CatalogStoredRow, ARowChangedOrDeletedElsewhereIsRefusedInWordsAndTheEditStaysOpen)
{
    struct Case
    {
        const char *name;
        std::function<void(Connector &, Contragent &)> elsewhere;
        QString why;
        std::function<void(const Contragent *stored)> check;
    };
    const Case cases[] = {
        {"phone and comment",
         [](Connector &other, Contragent &copy) {
             copy.setPhone("555");
             copy.setComment("call first");
             ASSERT_EQ(other.update(copy), 1);
         },
         StoredRecord::changedText(),
         [](const Contragent *stored) {
             ASSERT_TRUE(stored);
             EXPECT_EQ(stored->phone(), "555");
             EXPECT_EQ(stored->comment(), "call first");
             EXPECT_EQ(stored->name(), "Acme");
         }},
        {"hidden",
         [](Connector &other, Contragent &copy) {
             copy.setIsHidden(true);
             ASSERT_EQ(other.update(copy), 1);
         },
         StoredRecord::changedText(),
         [](const Contragent *stored) {
             ASSERT_TRUE(stored);
             EXPECT_TRUE(stored->isHidden());
         }},
        {"deleted", [](Connector &other, Contragent &copy) { ASSERT_EQ(other.deleteRecord(copy), 1); },
         StoredRecord::deletedText(), [](const Contragent *stored) { EXPECT_FALSE(stored); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const qint64 id = storeAcme();
        const qsizetype alerts = m_alerts.shown().size();
        editWhile(id, [&](Contragent &copy) { c.elsewhere(m_other, copy); });

        EXPECT_FALSE(m_stored);
        c.check(m_connector.get<Contragent>(id).get());
        ASSERT_EQ(m_alerts.shown().size(), alerts + 1);
        EXPECT_EQ(m_alerts.shown().last().request.messageText, "The changes were not stored.");
        EXPECT_EQ(m_alerts.shown().last().request.informativeText, c.why);
        EXPECT_TRUE(m_editor.isOpen());
        EXPECT_EQ(m_editor.nameField()->text(), "Acme Ltd");
        m_editor.cancelButton()->click();
    }
    EXPECT_EQ(m_reloads, 3) << "each refusal reads the catalog again";
}

// What posting owns moves under an open editor all the time: a posting elsewhere is no change of
// the row, and the balance stays as posted. A row no one else touched is written.
TEST_F(CatalogStoredRow, APostingElsewhereIsNoChangeOfTheRow)
{
    const qint64 id = storeAcme();
    editWhile(id, [this](Contragent &copy) {
        copy.setBalance(70);
        ASSERT_EQ(m_other.update(copy), 1);
    });
    EXPECT_TRUE(m_stored);
    EXPECT_FALSE(m_editor.isOpen());
    const std::unique_ptr<Contragent> stored = m_connector.get<Contragent>(id);
    EXPECT_EQ(stored->name(), "Acme Ltd");
    EXPECT_EQ(stored->balance(), 70.0);
    EXPECT_EQ(stored->phone(), "111");
    EXPECT_TRUE(m_alerts.shown().isEmpty());

    m_editor.openFor(m_connector.get<Contragent>(id), "Edit", &m_page);
    m_editor.phone()->setText("222");
    m_editor.okButton()->click();
    EXPECT_TRUE(m_stored);
    EXPECT_EQ(m_connector.get<Contragent>(id)->phone(), "222");
}
