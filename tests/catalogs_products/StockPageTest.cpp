#include "OtherProcess.h"
#include "ProductProject.h"

#include <CatalogOutline.h>
#include <Connector.h>
#include <Constants.h>
#include <Manager.h>
#include <NotificationCenter.h>
#include <RecordTreeItemModel.h>
#include <ScriptedFilePanel.h>
#include <ScriptedShell.h>
#include <Stock.h>
#include <StockEditor.h>
#include <StockView.h>
#include <StockViewController.h>
#include <TaggedPopUpButton.h>

#include <QAbstractItemModelTester>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <sqlite3.h>

namespace {

// Warehouses "Main" (default, run by Ann), "Annex" and "Old" (hidden); employees Ann and Bob.
class StockPageTest : public ProductProject
{
protected:
    void SetUp() override
    {
        ProductProject::SetUp();
        m_ann = addEmployee(QStringLiteral("Ann"));
        m_bob = addEmployee(QStringLiteral("Bob"));
        m_main = addWarehouse(QStringLiteral("Main"), true, false, m_ann);
        m_annex = addWarehouse(QStringLiteral("Annex"));
        m_old = addWarehouse(QStringLiteral("Old"), false, true);
        m_shell = std::make_unique<ScriptedShell>(connector());
        m_page = linkedPage<StockView, StockViewController>();
        m_tester = std::make_unique<QAbstractItemModelTester>(
            m_page.view->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        m_page.controller->prepareStocks();
        m_page.view->resize(900, 400);
        m_page.view->show();
    }

    QStringList column(const QString &identifier) const
    {
        QStringList cells;
        const int index = m_page.view->model()->cells().indexOf(identifier);
        for (int row = 0; row < m_page.view->model()->rowCount(); ++row)
            cells << m_page.view->model()->index(row, index).data(Qt::EditRole).toString();
        return cells;
    }

    QModelIndex cell(const QString &name, const QString &identifier) const
    {
        for (int row = 0; row < m_page.view->model()->rowCount(); ++row) {
            const QModelIndex index =
                m_page.view->model()->index(row, m_page.view->model()->cells().indexOf(identifier));
            if (m_page.view->model()->recordAt(index)->property("name").toString() == name)
                return index;
        }
        return {};
    }

    // "D" default, "H" hidden, "-" neither, in id order as stored.
    QString storedMarks() const
    {
        QString marks;
        for (qint64 id : {m_main, m_annex, m_old}) {
            const auto stock = connector().get<Stock>(id);
            marks += stock->isDefault()  ? QLatin1Char('D')
                     : stock->isHidden() ? QLatin1Char('H')
                                         : QLatin1Char('-');
        }
        return marks;
    }

    qint64 m_ann = 0, m_bob = 0, m_main = 0, m_annex = 0, m_old = 0;
    std::unique_ptr<ScriptedShell> m_shell;
    LinkedPage<StockView, StockViewController> m_page;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(StockPageTest, ListsEveryWarehouseAndSortsByEmployee)
{
    EXPECT_EQ(m_page.view->name(), QStringLiteral("Warehouses List"));
    EXPECT_EQ(column(QStringLiteral("name")),
              (QStringList{QStringLiteral("Annex"), QStringLiteral("Main"), QStringLiteral("Old")}));
    EXPECT_EQ(column(QStringLiteral("manager")), (QStringList{QString(), QStringLiteral("Ann"), QString()}));
    const int manager = m_page.view->model()->cells().indexOf(QStringLiteral("manager"));
    emit m_page.view->outlineView()->header()->sectionClicked(manager);
    EXPECT_EQ(column(QStringLiteral("manager")).last(), QStringLiteral("Ann"));
    emit m_page.view->outlineView()->header()->sectionClicked(manager);
    EXPECT_EQ(column(QStringLiteral("manager")).first(), QStringLiteral("Ann"));
}

TEST_F(StockPageTest, MarkingAHiddenWarehouseDefaultShowsItAndClearsTheOthers)
{
    EXPECT_TRUE(m_page.view->model()->setData(cell(QStringLiteral("Old"), QStringLiteral("default")),
                                              Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(storedMarks(), QStringLiteral("--D"));
    EXPECT_EQ(column(QStringLiteral("default")),
              (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")}));
    EXPECT_EQ(column(QStringLiteral("hidden")),
              (QStringList{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
}

TEST_F(StockPageTest, ARefusedDefaultStoresNothingAndTheBoxesStayAsTheyWere)
{
    connector().freeSQL<Stock>(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON stock WHEN NEW.id = %1 "
                                              "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                   .arg(m_main),
                               {}, true);
    EXPECT_FALSE(m_page.view->model()->setData(cell(QStringLiteral("Annex"), QStringLiteral("default")),
                                               Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(storedMarks(), QStringLiteral("D-H"));
    EXPECT_EQ(column(QStringLiteral("default")),
              (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("0")}));
    ASSERT_EQ(m_alerts.shown().size(), 1);
    EXPECT_EQ(m_alerts.shown().at(0).request.informativeText, "The project file cannot be written: refused");
}

TEST_F(StockPageTest, AnEmployeeAddedFromTheEditorIsChosenAndALaterRefillKeepsTheChoice)
{
    m_page.controller->setManagerAdder([this](QWidget *) {
        Manager carol;
        carol.setName(QStringLiteral("Carol"));
        ASSERT_EQ(connector().insert(carol), 1);
        NotificationCenter::defaultCenter().post(ManagerChangedNotification, nullptr,
                                                 {{QStringLiteral("name"), QStringLiteral("Carol")}});
    });
    m_page.controller->addStock(m_page.view->addButton());
    StockEditor &editor = *m_page.controller->editor();
    EXPECT_EQ(editor.titleLabel()->text(), QStringLiteral("Add New Warehouse"));
    editor.nameField()->setText(QStringLiteral("Depot"));
    emit editor.nameField()->editingFinished();
    editor.addressField()->setText(QStringLiteral("Quay 1"));
    editor.addManagerButton()->click();
    EXPECT_EQ(editor.managerSelect()->currentText(), QStringLiteral("Carol"));
    EXPECT_FALSE(m_page.controller->addNewManager());
    // An employee edited elsewhere: the pop-up is rebuilt and keeps the user's choice.
    editor.managerSelect()->selectTag(m_bob);
    NotificationCenter::defaultCenter().post(ManagerChangedNotification);
    EXPECT_EQ(editor.managerSelect()->selectedTag(), m_bob);
    EXPECT_EQ(editor.addressField()->text(), QStringLiteral("Quay 1"));
    editor.okButton()->click();
    const auto depot = connector().freeSQL<Stock>(QStringLiteral("WHERE name=?"), {QStringLiteral("Depot")});
    ASSERT_EQ(depot.size(), 1u);
    EXPECT_EQ(depot.front()->managerID(), m_bob);
    EXPECT_EQ(depot.front()->address(), QStringLiteral("Quay 1"));
    EXPECT_EQ(column(QStringLiteral("name")).at(1), QStringLiteral("Depot"));
}

// Another program wrote what names no warehouse where warehouses are named: a warehouse added on
// the page is stored. With the two largest numbers named, none is left: the page says so in words
// and the editor keeps what was typed.
TEST_F(StockPageTest, AWarehouseIsStoredWhateverNamesWarehousesOrRefusedInWords)
{
    const auto add = [this](const QString &name) {
        m_page.controller->addStock(m_page.view->addButton());
        StockEditor &editor = *m_page.controller->editor();
        editor.nameField()->setText(name);
        emit editor.nameField()->editingFinished();
        editor.okButton()->click();
        return connector().freeSQL<Stock>(QStringLiteral("WHERE name=?"), {name}).size();
    };
    OtherProcess other(QString::fromUtf8(sqlite3_db_filename(connector().getDB(), "main")));
    ASSERT_TRUE(other.isOpen());
    ASSERT_TRUE(other.connector().execService(
        QStringLiteral("INSERT INTO stock_row (stock_id, product_id) VALUES ('', 1), ('Old', 1), (2.5, 1)")));
    EXPECT_EQ(add(QStringLiteral("Depot")), 1u);
    EXPECT_TRUE(m_alerts.shown().isEmpty());

    ASSERT_TRUE(
        other.connector().execService(QStringLiteral("INSERT INTO stock_row (stock_id, product_id) VALUES "
                                                     "(9223372036854775806, 1), (9223372036854775807, 1)")));
    EXPECT_EQ(add(QStringLiteral("Quay")), 0u);
    ASSERT_EQ(m_alerts.shown().size(), 1);
    EXPECT_EQ(m_alerts.shown().at(0).request.messageText, "The changes were not stored.");
    EXPECT_EQ(m_alerts.shown().at(0).request.informativeText,
              "No number is left for a new record: the largest numbers are already in use");
    EXPECT_TRUE(m_page.controller->editor()->isOpen());
    EXPECT_EQ(m_page.controller->editor()->nameField()->text(), QStringLiteral("Quay"));
}

TEST_F(StockPageTest, ExportsFiveCellsARow)
{
    const QString html = exportedHtml([this] { m_page.view->exportToExcel(); });
    EXPECT_EQ(html, QStringLiteral(
                        "<table><tr><td>Name</td><td>Address</td><td>Responsible</td><td>Default</td>"
                        "<td>Hidden</td></tr><tr><td>Annex</td><td></td><td></td><td>no</td><td>no</td></tr>"
                        "<tr><td>Main</td><td></td><td>Ann</td><td>yes</td><td>no</td></tr>"
                        "<tr><td>Old</td><td></td><td></td><td>no</td><td>yes</td></tr></table>"));
}

} // namespace
