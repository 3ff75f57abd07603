#include "ProductProject.h"

#include <CatalogOutline.h>
#include <Connector.h>
#include <Constants.h>
#include <Measurement.h>
#include <MeasurementEditor.h>
#include <MeasurementView.h>
#include <MeasurementViewController.h>
#include <NotificationCenter.h>
#include <Popover.h>
#include <RecordTreeItemModel.h>
#include <ScriptedFilePanel.h>
#include <ScriptedPrintRunner.h>
#include <ScriptedShell.h>

#include <QAbstractItemModelTester>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The units page as the main window makes it, with its shell and notification log.
class MeasurementPageTest : public ProductProject
{
protected:
    void SetUp() override
    {
        ProductProject::SetUp();
        addUnit(QStringLiteral("pieces"), QStringLiteral("pcs"));
        addUnit(QStringLiteral("Kilogram"), QStringLiteral("kg"), true);
        m_shell = std::make_unique<ScriptedShell>(connector());
        m_page = linkedPage<MeasurementView, MeasurementViewController>();
        m_tester = std::make_unique<QAbstractItemModelTester>(
            m_page.view->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        for (const QString &name : {MeasurementsChangedNotification, MeasurementsAddCanceledNotification,
                                    MeasurementsChangedNotificationForSelf})
            m_subscriptions.push_back(
                NotificationCenter::defaultCenter().observe(name, [this](const Notification &n) {
                    m_posts << n.name + QLatin1Char(' ') +
                                   n.userInfo.value(QStringLiteral("name")).toString();
                }));
        m_page.controller->prepareMeasurements();
        m_page.view->resize(600, 400);
        m_page.view->show();
    }

    QStringList column(int index) const
    {
        QStringList cells;
        for (int row = 0; row < m_page.view->model()->rowCount(); ++row)
            cells << m_page.view->model()->index(row, index).data().toString();
        return cells;
    }

    void typeName(const QString &name, const QString &shorthand)
    {
        MeasurementEditor *editor = m_page.controller->editor();
        editor->nameField()->setText(name);
        emit editor->nameField()->editingFinished();
        editor->shortNameField()->setText(shorthand);
    }

    // Double-clicks the row, as the user opens its editor.
    void openRow(int row)
    {
        CatalogOutline *outline = m_page.view->outlineView();
        const QModelIndex index = m_page.view->model()->index(row, 0);
        emit outline->doubleClicked(index);
    }

    // Clicks the header of a column.
    void clickHeader(int section) { emit m_page.view->outlineView()->header()->sectionClicked(section); }

    std::unique_ptr<ScriptedShell> m_shell;
    LinkedPage<MeasurementView, MeasurementViewController> m_page;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    std::vector<Subscription> m_subscriptions;
    QStringList m_posts;
};

TEST_F(MeasurementPageTest, ShowsEveryUnitInNameOrderAndSortsByShortName)
{
    EXPECT_EQ(m_page.view->name(), QStringLiteral("Units Catalog"));
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("Kilogram"), QStringLiteral("pieces")}));
    EXPECT_EQ(m_page.view->model()->index(0, 2).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    clickHeader(1);
    EXPECT_EQ(column(1), (QStringList{QStringLiteral("kg"), QStringLiteral("pcs")}));
    clickHeader(1);
    EXPECT_EQ(column(1), (QStringList{QStringLiteral("pcs"), QStringLiteral("kg")}));
}

TEST_F(MeasurementPageTest, AddingAUnitStoresItAndTellsItsName)
{
    QTest::mouseClick(m_page.view->addButton(), Qt::LeftButton);
    MeasurementEditor *editor = m_page.controller->editor();
    ASSERT_TRUE(editor->popover()->isVisible());
    EXPECT_EQ(editor->titleLabel()->text(), QStringLiteral("Add New Unit"));
    // A new unit has no name: OK waits for one.
    EXPECT_FALSE(editor->okButton()->isEnabled());
    typeName(QStringLiteral("box"), QStringLiteral("bx"));
    EXPECT_TRUE(editor->okButton()->isEnabled());
    QTest::mouseClick(editor->okButton(), Qt::LeftButton);

    EXPECT_FALSE(editor->popover()->isVisible());
    EXPECT_EQ(column(0),
              (QStringList{QStringLiteral("Kilogram"), QStringLiteral("box"), QStringLiteral("pieces")}));
    EXPECT_EQ(m_posts, (QStringList{QStringLiteral("MeasurementsChangedNotification box"),
                                    QStringLiteral("MeasurementsChangedNotificationForSelf ")}));
    EXPECT_EQ(connector().freeSQL<Measurement>().size(), 3u);
}

TEST_F(MeasurementPageTest, AnEmptyNameIsRefusedAndTheEditorStays)
{
    openRow(1);
    MeasurementEditor *editor = m_page.controller->editor();
    EXPECT_EQ(editor->titleLabel()->text(), QStringLiteral("Edit Unit"));
    EXPECT_EQ(editor->nameField()->text(), QStringLiteral("pieces"));
    typeName(QString(), QStringLiteral("p"));
    EXPECT_FALSE(editor->okButton()->isEnabled());
    EXPECT_EQ(editor->errorLabel()->text(), QStringLiteral("Field 'Name' is required!"));
    emit editor->okButton()->clicked();
    EXPECT_TRUE(editor->popover()->isVisible());
    EXPECT_EQ(connector().get<Measurement>(1)->name(), QStringLiteral("pieces"));
    // Blanks are no name; a short name with blanks around it is one.
    typeName(QStringLiteral(" "), QStringLiteral("p"));
    EXPECT_FALSE(editor->okButton()->isEnabled());
    EXPECT_EQ(editor->errorLabel()->text(), QStringLiteral("Field 'Name' is required!"));
    typeName(QStringLiteral(" p "), QStringLiteral("p"));
    EXPECT_TRUE(editor->okButton()->isEnabled());
    EXPECT_TRUE(editor->errorLabel()->text().isEmpty());
    QTest::mouseClick(editor->cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(editor->popover()->isVisible());
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("Kilogram"), QStringLiteral("pieces")}));
    EXPECT_EQ(m_posts, QStringList{QStringLiteral("MeasurementsAddCanceledNotification ")});
}

TEST_F(MeasurementPageTest, ARefusedWriteShowsWhatIsStored)
{
    connector().freeSQL<Measurement>(
        QStringLiteral(
            "CREATE TRIGGER refuse BEFORE UPDATE ON measurement BEGIN SELECT RAISE(ABORT, 'no'); END"),
        {}, true);
    // The hidden box goes back.
    EXPECT_FALSE(
        m_page.view->model()->setData(m_page.view->model()->index(1, 2), Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(m_page.view->model()->index(1, 2).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    // An edited name that is not stored does not reach the list; the editor keeps it.
    openRow(1);
    typeName(QStringLiteral("parts"), QStringLiteral("pt"));
    QTest::mouseClick(m_page.controller->editor()->okButton(), Qt::LeftButton);
    EXPECT_TRUE(m_page.controller->editor()->popover()->isVisible());
    EXPECT_EQ(m_page.controller->editor()->nameField()->text(), QStringLiteral("parts"));
    EXPECT_EQ(column(0), (QStringList{QStringLiteral("Kilogram"), QStringLiteral("pieces")}));
    EXPECT_TRUE(m_posts.isEmpty());
}

TEST_F(MeasurementPageTest, HiddenBoxIsWrittenAndAnnouncedWithoutName)
{
    const QModelIndex hidden = m_page.view->model()->index(1, 2);
    EXPECT_TRUE(m_page.view->model()->setData(hidden, Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(connector().get<Measurement>(1)->isHidden());
    EXPECT_EQ(m_posts, QStringList{QStringLiteral("MeasurementsChangedNotification ")});
}

TEST_F(MeasurementPageTest, ExportsItsRowsAndPrintsTheList)
{
    const QString html = exportedHtml([this] { m_page.view->exportToExcel(); });
    EXPECT_EQ(html, QStringLiteral("<table><tr><td>Name</td><td>Short name</td><td>Hidden</td></tr>"
                                   "<tr><td>Kilogram</td><td>kg</td><td>yes</td></tr>"
                                   "<tr><td>pieces</td><td>pcs</td><td>no</td></tr></table>"));

    const QString pdf = m_folder + QStringLiteral("/units.pdf");
    ScriptedPrintRunner runner(pdf);
    m_page.view->print(nullptr);
    EXPECT_TRUE(QFile::exists(pdf));
}

} // namespace
