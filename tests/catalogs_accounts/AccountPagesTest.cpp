#include "AccountEditor.h"
#include "AccountTypeEditor.h"
#include "AccountTypeView.h"
#include "AccountTypeViewController.h"
#include "AccountView.h"
#include "AccountViewController.h"
#include "ExportThroughPanel.h"
#include "NotificationRecorder.h"
#include "StoredRecords.h"

#include <CatalogOutline.h>
#include <Constants.h>
#include <Popover.h>
#include <RecordTreeItemModel.h>
#include <ScriptedAlertPresenter.h>
#include <ScriptedShell.h>
#include <TaggedPopUpButton.h>

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

namespace {

// The account and account type pages as the main window makes them, over a fresh project.
class AccountPagesTest : public SeededProject
{
protected:
    void SetUp() override
    {
        SeededProject::SetUp();
        QLocale::setDefault(QLocale::c());
        m_shell = std::make_unique<ScriptedShell>(m_connector);
        m_typeView = new AccountTypeView;
        m_types = new AccountTypeViewController(m_typeView, &m_controllers);
        m_accountView = new AccountView;
        m_accounts = new AccountViewController(m_accountView, m_types, &m_controllers);
        m_typeView->resize(700, 400);
        m_accountView->resize(900, 400);
        m_typeView->show();
        m_accountView->show();
    }
    void TearDown() override
    {
        delete m_accountView;
        delete m_typeView;
        m_shell.reset();
        SeededProject::TearDown();
    }

    qint64 storeType(const QString &name)
    {
        AccountType type;
        type.setName(name);
        EXPECT_EQ(m_connector.insert(type), 1);
        return type.id();
    }
    qint64 storeAccount(const QString &name, qint64 typeID, double balance = 0, bool isDefault = false)
    {
        return storedAccount(m_connector, name,
                             {.currency = 3, .balance = balance, .isDefault = isDefault, .type = typeID});
    }
    void loadAll()
    {
        m_types->prepareAccountTypes();
        m_accounts->prepareAccounts();
    }
    // A double click on the row of the record, as the user opens its editor.
    void doubleClickRow(CatalogOutline *outline, const QString &name)
    {
        RecordTreeItemModel *model = outline->treeModel();
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, 1 < model->columnCount() ? 1 : 0);
            if (model->recordAt(index)->property("name").toString() != name)
                continue;
            const QRect rect = outline->visualRect(index);
            QTest::mouseClick(outline->viewport(), Qt::LeftButton, {}, rect.center());
            QTest::mouseDClick(outline->viewport(), Qt::LeftButton, {}, rect.center());
            return;
        }
        ADD_FAILURE() << "no row " << name.toStdString();
    }
    QModelIndex cell(RecordTreeItemModel *model, const QString &name, const QString &column)
    {
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex index = model->index(row, model->cells().indexOf(column));
            if (model->recordAt(index)->property("name").toString() == name)
                return index;
        }
        return {};
    }
    std::unique_ptr<Account> stored(qint64 id) { return m_connector.get<Account>(id); }

    QObject m_controllers;
    ScriptedAlertPresenter m_alerts; // a refused write says why
    std::unique_ptr<ScriptedShell> m_shell;
    AccountTypeView *m_typeView = nullptr;
    AccountTypeViewController *m_types = nullptr;
    AccountView *m_accountView = nullptr;
    AccountViewController *m_accounts = nullptr;
};

} // namespace

TEST_F(AccountPagesTest, AddingATypeStoresItAndAnnouncesItsNameAndId)
{
    NotificationRecorder recorder({AccountTypeChangedNotification, AccountTypeAddCanceledNotification});
    loadAll();
    QTest::mouseClick(m_typeView->addButton(), Qt::LeftButton);
    AccountTypeEditor *editor = m_types->editor();
    ASSERT_TRUE(editor->isOpen());
    EXPECT_EQ(editor->titleLabel()->text(), "Add Account Type");
    EXPECT_EQ(editor->nameField()->text(), "New Account Type");
    editor->descriptionField()->setText("Money in the bank");
    QTest::mouseClick(editor->okButton(), Qt::LeftButton);
    EXPECT_FALSE(editor->isOpen());
    ASSERT_EQ(m_types->accountTypes().size(), 1);
    EXPECT_EQ(m_types->accountTypes()[0]->descriptionString(), "Money in the bank");
    ASSERT_EQ(recorder.posted, QStringList{AccountTypeChangedNotification});
    EXPECT_EQ(recorder.details[0].value("name"), QVariant("New Account Type"));
    EXPECT_EQ(recorder.details[0].value("id").toLongLong(), m_types->accountTypes()[0]->id());

    // An edit announces no name; Cancel announces itself.
    doubleClickRow(m_typeView->outlineView(), "New Account Type");
    ASSERT_TRUE(editor->isOpen());
    EXPECT_EQ(editor->titleLabel()->text(), "Edit Account Type");
    editor->nameField()->setText("Bank");
    QTest::mouseClick(editor->okButton(), Qt::LeftButton);
    EXPECT_TRUE(recorder.details[1].isEmpty());
    EXPECT_EQ(m_connector.freeSQL<AccountType>()[0]->name(), "Bank");
    m_types->addAccountType(m_typeView->addButton());
    QTest::mouseClick(editor->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(recorder.posted.last(), AccountTypeAddCanceledNotification);
    EXPECT_EQ(m_connector.freeSQL<AccountType>().size(), 1u);
}

TEST_F(AccountPagesTest, AnEmptyNameIsRefusedAndTheEditorStaysOpen)
{
    loadAll();
    m_types->addAccountType(m_typeView->addButton());
    AccountTypeEditor *editor = m_types->editor();
    editor->nameField()->setText("");
    editor->checkName();
    EXPECT_FALSE(editor->okButton()->isEnabled());
    EXPECT_EQ(editor->errorLabel()->text(), "Field 'Name' is required!");
    // Blanks alone are no name either.
    editor->nameField()->setText("  ");
    editor->checkName();
    EXPECT_FALSE(editor->okButton()->isEnabled());
    EXPECT_EQ(editor->errorLabel()->text(), "Field 'Name' is required!");
    editor->nameField()->setText(" Cash ");
    EXPECT_TRUE(editor->okButton()->isEnabled());
    EXPECT_TRUE(editor->errorLabel()->text().isEmpty());
}

TEST_F(AccountPagesTest, AnAccountKeepsItsTypeAcrossReloadsAndRenames)
{
    const qint64 cash = storeType("Cash");
    storeType("Bank");
    storeAccount("Till", cash);
    loadAll();
    RecordTreeItemModel *model = m_accountView->treeModel();
    EXPECT_EQ(cell(model, "Till", "typeName").data().toString(), "Cash");

    // The type renamed on its own page: the account page follows at once.
    doubleClickRow(m_typeView->outlineView(), "Cash");
    m_types->editor()->nameField()->setText("Cash box");
    QTest::mouseClick(m_types->editor()->okButton(), Qt::LeftButton);
    EXPECT_EQ(cell(model, "Till", "typeName").data().toString(), "Cash box");

    // The editor opens on the account's own type, chosen by id.
    doubleClickRow(m_accountView->outlineView(), "Till");
    AccountEditor *editor = m_accounts->editor();
    ASSERT_TRUE(editor->isOpen());
    EXPECT_EQ(editor->accountTypeSelect()->selectedTag(), cash);
    EXPECT_FALSE(editor->currencySelect()->isEnabled()) << "a stored account keeps its currency";
    QTest::mouseClick(editor->okButton(), Qt::LeftButton);
    m_accounts->prepareAccounts();
    EXPECT_EQ(stored(m_accounts->accounts()[0]->id())->accountTypeID(), cash);
    EXPECT_EQ(cell(model, "Till", "typeName").data().toString(), "Cash box");
}

TEST_F(AccountPagesTest, ATypeAddedFromTheAccountEditorKeepsTheAccountBeingEdited)
{
    const qint64 cash = storeType("Cash");
    const qint64 till = storeAccount("Till", cash);
    storeType("Bank");
    loadAll();
    doubleClickRow(m_accountView->outlineView(), "Till");
    AccountEditor *editor = m_accounts->editor();
    editor->nameField()->setText("Front till");
    QTest::mouseClick(editor->addTypeButton(), Qt::LeftButton);
    AccountTypeEditor *typeEditor = m_types->editor();
    ASSERT_TRUE(typeEditor->isOpen());
    EXPECT_TRUE(editor->isOpen()) << "the account editor stays open";
    typeEditor->nameField()->setText("Bank"); // a name another type has already
    QTest::mouseClick(typeEditor->okButton(), Qt::LeftButton);
    const qint64 added = m_connector.freeSQL<AccountType>().back()->id();
    ASSERT_EQ(added, 3);
    EXPECT_EQ(editor->accountTypeSelect()->selectedTag(), added) << "the new type, by id";
    EXPECT_FALSE(m_accounts->isAddingNewAccountType());
    EXPECT_EQ(editor->record()->property("id").toLongLong(), till);
    EXPECT_EQ(editor->nameField()->text(), "Front till");
    QTest::mouseClick(editor->okButton(), Qt::LeftButton);
    EXPECT_EQ(m_connector.freeSQL<Account>().size(), 1u) << "the edit never turns into a new account";
    EXPECT_EQ(stored(till)->accountTypeID(), added);
    EXPECT_EQ(stored(till)->name(), "Front till");
}

TEST_F(AccountPagesTest, ANewAccountNeedsACurrency)
{
    NotificationRecorder recorder({AccountChangedNotification});
    loadAll();
    QTest::mouseClick(m_accountView->addButton(), Qt::LeftButton);
    AccountEditor *editor = m_accounts->editor();
    EXPECT_EQ(editor->titleLabel()->text(), "Add New Account");
    EXPECT_TRUE(editor->currencySelect()->isEnabled());
    ASSERT_EQ(editor->currencySelect()->count(), 14);
    EXPECT_EQ(editor->currencySelect()->itemText(0), "-----");
    EXPECT_EQ(editor->currencySelect()->itemText(1), "RUB");
    EXPECT_EQ(editor->currencySelect()->tagAt(13), 13);
    editor->nameField()->setText("Safe");
    emit editor->nameField()->editingFinished();
    QTest::mouseClick(editor->okButton(), Qt::LeftButton);
    EXPECT_TRUE(editor->isOpen());
    EXPECT_EQ(editor->errorLabel()->text(), "Please select currency for account!");
    EXPECT_TRUE(m_connector.freeSQL<Account>().empty());
    editor->currencySelect()->selectTag(2);
    QTest::mouseClick(editor->okButton(), Qt::LeftButton);
    EXPECT_FALSE(editor->isOpen());
    ASSERT_EQ(m_accounts->accounts().size(), 1);
    EXPECT_EQ(m_accounts->accounts()[0]->currencyID(), 2);
    EXPECT_EQ(m_accounts->accounts()[0]->accountTypeID(), 0);
    EXPECT_EQ(recorder.posted, QStringList{AccountChangedNotification});
}

TEST_F(AccountPagesTest, AnEditorOpenAcrossAPostingKeepsThePostedBalance)
{
    const qint64 till = storeAccount("Till", 0, 100);
    loadAll();
    doubleClickRow(m_accountView->outlineView(), "Till");
    std::unique_ptr<Account> posted = stored(till);
    posted->setBalance(175.5);
    ASSERT_EQ(m_connector.update(*posted), 1);
    NotificationCenter::defaultCenter().post(AccountBalanceChangedNotification);
    m_accounts->editor()->nameField()->setText("Till 1");
    QTest::mouseClick(m_accounts->editor()->okButton(), Qt::LeftButton);
    EXPECT_EQ(stored(till)->balance(), 175.5);
    EXPECT_EQ(stored(till)->name(), "Till 1");
    EXPECT_EQ(cell(m_accountView->treeModel(), "Till 1", "balance").data().toString(), "175.50");
}

TEST_F(AccountPagesTest, TheDefaultMarkIsOneWriteAndARefusalPutsEveryMarkBack)
{
    storeAccount("A", 0);
    storeAccount("B", 0, 0, true);
    storeAccount("C", 0);
    loadAll();
    RecordTreeItemModel *model = m_accountView->treeModel();
    m_connector.refuse = [](const QObject &record) { return record.property("name") == QVariant("C"); };
    EXPECT_FALSE(model->setData(cell(model, "A", "default"), Qt::Checked, Qt::CheckStateRole));
    for (const char *name : {"A", "C"})
        EXPECT_EQ(cell(model, name, "default").data(Qt::CheckStateRole), Qt::Unchecked) << name;
    EXPECT_EQ(cell(model, "B", "default").data(Qt::CheckStateRole), Qt::Checked);
    ASSERT_EQ(m_alerts.shown().size(), 1);
    EXPECT_EQ(m_alerts.shown().at(0).request.messageText, "The changes were not stored.");
    m_connector.refuse = nullptr;
    EXPECT_TRUE(model->setData(cell(model, "A", "default"), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(cell(model, "A", "default").data(Qt::CheckStateRole), Qt::Checked);
    EXPECT_EQ(cell(model, "B", "default").data(Qt::CheckStateRole), Qt::Unchecked);
    std::vector<std::unique_ptr<Account>> rows = m_connector.freeSQL<Account>();
    EXPECT_TRUE(rows[0]->isDefault());
    EXPECT_FALSE(rows[1]->isDefault());
    // Hiding the default account drops its mark.
    EXPECT_TRUE(model->setData(cell(model, "A", "hidden"), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(cell(model, "A", "default").data(Qt::CheckStateRole), Qt::Unchecked);
}

TEST_F(AccountPagesTest, SortsAndExportsTheRowsAsShown)
{
    const qint64 bank = storeType("Bank");
    storeAccount("b <main>", bank, 1234.5);
    storeAccount("a", 0, -3);
    loadAll();
    m_accountView->treeModel()->sort(3, Qt::DescendingOrder);
    const std::optional<QString> exported = exportThroughPanel([this] { m_accountView->exportToExcel(); });
    ASSERT_TRUE(exported);
    const QString &text = *exported;
    EXPECT_EQ(text,
              "<table><tr><td>Currency</td><td>Name</td><td>Type</td><td>Balance</td><td>Default</td>"
              "<td>Hidden</td></tr><tr><td>EUR</td><td>b &lt;main&gt;</td><td>Bank</td><td>1 234.50</td>"
              "<td>no</td><td>no</td></tr><tr><td>EUR</td><td>a</td><td>New Account Type</td><td>-3.00</td>"
              "<td>no</td><td>no</td></tr></table>");
}

#include "AccountSections.h"
#include "CurrencyView.h"

#include <SectionRegistry.h>

TEST_F(AccountPagesTest, TheSectionsMakeTheirPagesAndShareOneTypeCatalog)
{
    storeType("Cash");
    SectionRegistry registry;
    registerAccountSections(registry);
    QObject parent;
    std::vector<SectionRegistry::SinglePage> pages;
    for (DocType kind : {DocType::Account, DocType::AccountType, DocType::Currency}) {
        const SectionRegistry::SinglePageFactory *factory = registry.singlePage(kind);
        ASSERT_NE(factory, nullptr) << kind.rawValue();
        pages.push_back((*factory)(&parent));
        pages.back().prepare();
    }
    EXPECT_EQ(parent.findChildren<AccountTypeViewController *>().size(), 1);
    EXPECT_NE(qobject_cast<AccountView *>(pages[0].view), nullptr);
    EXPECT_EQ(pages[0].view->name(), "Accounts List");
    EXPECT_EQ(pages[1].view->name(), "Account Types Catalog");
    EXPECT_EQ(qobject_cast<CurrencyView *>(pages[2].view)->treeModel()->rowCount(), 13);
    EXPECT_EQ(qobject_cast<AccountTypeViewController *>(pages[1].controller)->accountTypes().size(), 1);
    for (const SectionRegistry::SinglePage &page : pages)
        delete page.view;
}
