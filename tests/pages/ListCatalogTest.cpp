#include <CatalogEditor.h>
#include <CatalogOutline.h>
#include <Formatting.h>
#include <Function.h>
#include <ListCatalogController.h>
#include <ListCatalogPage.h>
#include <NotificationRecorder.h>
#include <ScriptedAlertPresenter.h>
#include <ScriptedShell.h>
#include <SeededProject.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

const QString positionsChanged = QStringLiteral("PositionsChanged");

class NameOnlyEditor : public CatalogEditor
{
public:
    using CatalogEditor::CatalogEditor;

protected:
    void bindFields(const QObject &) override {}
    void backBindFields(QObject &) override {}
};

// The smallest flat catalog: a page of its own columns and a controller of its own texts.
class PositionPage : public ListCatalogPage
{
public:
    PositionPage() : ListCatalogPage(QStringLiteral("Positions"))
    {
        setColumns({RecordColumn::plain(QStringLiteral("name"), QStringLiteral("Name")),
                    RecordColumn::amount(QStringLiteral("salary"), QStringLiteral("Salary")),
                    markColumn(QStringLiteral("hidden"), QStringLiteral("Hidden"), "isHidden")},
                   {QStringLiteral("name"), QStringLiteral("salary")});
        addPlusButton(QStringLiteral("Add"));
    }
};

class PositionCatalog : public ListCatalogController
{
public:
    explicit PositionCatalog(PositionPage *page) : ListCatalogController(Function::staticMetaObject)
    {
        setListPage(page);
        setEditor(new NameOnlyEditor(page), QStringLiteral("Add"), QStringLiteral("Edit"));
        setChangeNotification(positionsChanged, {QStringLiteral("name"), QStringLiteral("id")});
        setSortLess(QStringLiteral("salary"), [](const QObject &a, const QObject &b) {
            return static_cast<const Function &>(a).innerSalary() <
                   static_cast<const Function &>(b).innerSalary();
        });
    }
};

class ListCatalog : public SeededProject
{
protected:
    void SetUp() override
    {
        SeededProject::SetUp();
        m_shell = std::make_unique<ScriptedShell>(m_connector);
        m_page = std::make_unique<PositionPage>();
        m_catalog = std::make_unique<PositionCatalog>(m_page.get());
        m_page->resize(500, 300);
        m_page->show();
    }
    void TearDown() override
    {
        m_catalog.reset();
        m_page.reset();
        m_shell.reset();
        SeededProject::TearDown();
    }
    qint64 store(const QString &name, double salary, bool hidden = false)
    {
        Function function;
        function.setName(name);
        function.setSalary(salary);
        function.setIsHidden(hidden);
        return stored(m_connector, function);
    }
    QStringList names() const
    {
        QStringList shown;
        for (const QStringList &row : m_page->exportRows())
            shown << row[0];
        return shown;
    }
    CatalogEditor *editor() const { return m_catalog->listEditor(); }
    void pressOk(const QString &name)
    {
        editor()->nameField()->setText(name);
        QTest::mouseClick(editor()->okButton(), Qt::LeftButton);
    }
    QModelIndex cell(int row, const QString &identifier) const
    {
        return m_page->listModel()->index(row, m_page->listModel()->cells().indexOf(identifier));
    }

    ScriptedAlertPresenter m_alerts;
    std::unique_ptr<ScriptedShell> m_shell;
    std::unique_ptr<PositionPage> m_page;
    std::unique_ptr<PositionCatalog> m_catalog;
};

} // namespace

TEST_F(ListCatalog, LoadsInTheOneNameOrderAndSortsByItsKeys)
{
    store(QStringLiteral("alpha"), 30);
    store(QStringLiteral("Zeta"), 10);
    store(QStringLiteral("Émile"), 20);
    store(QStringLiteral("Boss"), 20);
    m_catalog->load();
    EXPECT_EQ(m_page->name(), "Positions");
    EXPECT_EQ(m_page->titleColor(), CatalogPage::catalogTitleColor());
    EXPECT_EQ(names(), (QStringList{"Boss", "Émile", "Zeta", "alpha"})) << "decomposed, case-sensitive";
    m_page->listModel()->sort(1, Qt::AscendingOrder);
    EXPECT_EQ(names(), (QStringList{"Zeta", "Boss", "Émile", "alpha"})) << "equal salaries keep their order";
    m_page->listModel()->sort(1, Qt::DescendingOrder);
    EXPECT_EQ(names(), (QStringList{"alpha", "Émile", "Boss", "Zeta"})) << "descending reverses ascending";
    m_catalog->sortRecords(QStringLiteral("unknown"), false);
    EXPECT_EQ(names(), (QStringList{"alpha", "Zeta", "Émile", "Boss"})) << "an unknown key sorts by name";
}

TEST_F(ListCatalog, TheExportHoldsTheModelsCellsWithMarksAsWords)
{
    store(QStringLiteral("Clerk"), 1234.5, true);
    store(QStringLiteral("Driver"), 0);
    m_catalog->load();
    EXPECT_EQ(m_page->exportRows(), (QList<QStringList>{{"Clerk", Formatting::amountText(1234.5), "yes"},
                                                        {"Driver", "0.00", "no"}}));
}

TEST_F(ListCatalog, AddWritesReloadsAnnouncesAndClosesAndEditOpensAFreshRead)
{
    NotificationRecorder recorder({positionsChanged});
    m_catalog->load();
    QTest::mouseClick(m_page->addButton(), Qt::LeftButton);
    ASSERT_TRUE(editor()->isOpen());
    EXPECT_EQ(editor()->titleLabel()->text(), "Add");
    pressOk(QStringLiteral("Clerk"));
    EXPECT_FALSE(editor()->isOpen());
    ASSERT_EQ(names(), QStringList{"Clerk"});
    ASSERT_EQ(recorder.posted, QStringList{positionsChanged});
    const qint64 id = m_connector.freeSQL<Function>().at(0)->id();
    EXPECT_EQ(recorder.details[0], (QVariantMap{{"name", "Clerk"}, {"id", id}}));

    // The page's record changed in memory only: the editor shows what is stored.
    auto *listed = static_cast<Function *>(m_catalog->records().at(0));
    listed->setName(QStringLiteral("Unsaved"));
    const QModelIndex row = m_page->listModel()->indexOf(listed);
    emit m_page->outlineView()->recordDoubleClicked(listed, m_page->outlineView()->visualRect(row));
    ASSERT_TRUE(editor()->isOpen());
    EXPECT_EQ(editor()->titleLabel()->text(), "Edit");
    EXPECT_EQ(editor()->nameField()->text(), "Clerk");
    EXPECT_NE(editor()->record(), listed);
    pressOk(QStringLiteral("Driver"));
    EXPECT_EQ(names(), QStringList{"Driver"});
    EXPECT_EQ(m_connector.freeSQL<Function>().size(), 1u);
    EXPECT_EQ(recorder.details.last(), QVariantMap()) << "an update names nothing";
}

TEST_F(ListCatalog, ARefusedWriteRollsBackReloadsSaysWhyAndKeepsTheEditOpen)
{
    const qint64 clerk = store(QStringLiteral("Clerk"), 10);
    m_catalog->load();
    NotificationRecorder recorder({positionsChanged});
    m_connector.refuse = [](const QObject &) { return true; };
    emit m_page->outlineView()->recordDoubleClicked(m_catalog->records().at(0), {});
    pressOk(QStringLiteral("Driver"));
    EXPECT_TRUE(editor()->isOpen());
    EXPECT_EQ(editor()->nameField()->text(), "Driver");
    ASSERT_EQ(m_alerts.shown().size(), 1);
    EXPECT_EQ(m_alerts.shown()[0].request.messageText, "The changes were not stored.");
    EXPECT_EQ(names(), QStringList{"Clerk"});
    EXPECT_EQ(m_connector.get<Function>(clerk)->name(), "Clerk");
    EXPECT_TRUE(recorder.posted.isEmpty());

    // The write itself: a failed insert runs the rollback hook once and stores nothing.
    int reloads = 0;
    CatalogController::Write write;
    write.stored = [](QObject &, bool) { ADD_FAILURE() << "not stored"; };
    write.reloadAfterRollback = [&reloads] { ++reloads; };
    Function added;
    added.setName(QStringLiteral("Added"));
    EXPECT_FALSE(m_catalog->writeRecord(added, write));
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(added.id(), 0) << "a retried save inserts again";
    m_connector.refuse = nullptr;

    // A hook that refuses before the write leaves storage alone and reloads too.
    write.beforeWrite = [](QObject &) { return false; };
    EXPECT_FALSE(m_catalog->writeRecord(added, write));
    EXPECT_EQ(reloads, 2);
    EXPECT_EQ(m_connector.freeSQL<Function>().size(), 1u);
}

TEST_F(ListCatalog, AMarkIsStoredAtOnceAndPutBackWhenRefused)
{
    const qint64 clerk = store(QStringLiteral("Clerk"), 10);
    m_catalog->load();
    NotificationRecorder recorder({positionsChanged});
    EXPECT_TRUE(m_page->listModel()->setData(cell(0, "hidden"), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(m_connector.get<Function>(clerk)->isHidden());
    EXPECT_EQ(recorder.posted, QStringList{positionsChanged});
    m_connector.refuse = [](const QObject &) { return true; };
    EXPECT_FALSE(m_page->listModel()->setData(cell(0, "hidden"), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(cell(0, "hidden").data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_TRUE(static_cast<Function *>(m_catalog->records().at(0))->isHidden());
    EXPECT_TRUE(m_connector.get<Function>(clerk)->isHidden());
    EXPECT_EQ(recorder.posted.size(), 1);
    EXPECT_EQ(m_alerts.shown().size(), 1);
}

TEST_F(ListCatalog, ThePageLetsGoOfTheRecordsWhenTheControllerEnds)
{
    store(QStringLiteral("Clerk"), 10);
    m_catalog->load();
    EXPECT_EQ(m_page->listModel()->rowCount(), 1);
    m_catalog.reset();
    EXPECT_EQ(m_page->listModel()->rowCount(), 0);
    QTest::mouseClick(m_page->addButton(), Qt::LeftButton);
}
