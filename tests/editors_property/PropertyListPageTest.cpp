#include "ExportThroughPanel.h"
#include "NotificationRecorder.h"
#include "OtherProcess.h"
#include "PropertyListProject.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <CatalogOutline.h>
#include <Constants.h>
#include <Formatting.h>
#include <MonthClosing.h>
#include <Params.h>
#include <PrintFixedAssets.h>
#include <PropertyJournalView.h>
#include <PropertyJournalViewController.h>
#include <PropertyListSections.h>
#include <RecordTreeItemModel.h>
#include <ScriptedPrintRunner.h>
#include <SectionRegistry.h>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

enum Column { Number, Name, Date, Cost, Residual, Depreciating, Period, Description };

class PropertyListPage : public PropertyListProject
{
protected:
    RecordTreeItemModel &table() { return *m_view->table(); }
    QString cell(int row, int column) { return table().index(row, column).data().toString(); }
    QStringList column(int column)
    {
        QStringList texts;
        for (int row = 0; row < table().rowCount(); ++row)
            texts.append(cell(row, column));
        return texts;
    }
    bool edit(int row, int column, const QVariant &value)
    {
        return table().setData(table().index(row, column), value, Qt::EditRole);
    }
    QString total() { return m_controller->currentCostField()->text(); }
    void clickHeader(int section)
    {
        QHeaderView *header = m_view->outlineView()->header();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
    }
    void clickApply() { QTest::mouseClick(m_view->applyButton(), Qt::LeftButton); }
};

TEST_F(PropertyListPage, ListsTheHeldAssetsWithTheirTotal)
{
    EXPECT_EQ(table().rowCount(), 0);
    EXPECT_EQ(total(), "0.00");
    EXPECT_EQ(m_view->name(), "Fixed Assets List");
    EXPECT_EQ(m_view->tip(), "Fixed Assets List");

    addAsset("Van", 12000, 24, "white, diesel");
    const qint64 press = addAsset("Press", 1500.5, 0);
    addAsset("Desk", 300, 36);
    writeOff(press);

    ASSERT_EQ(column(Name), (QStringList{"Van", "Desk"}));
    EXPECT_EQ(column(Number), (QStringList{"1", "2"}));
    EXPECT_EQ(cell(0, Date), Formatting::shortDateText(at(2026, 3, 10)));
    EXPECT_EQ(cell(0, Cost), "12 000.00");
    EXPECT_EQ(cell(0, Residual), "12 000.00");
    EXPECT_EQ(table().index(0, Depreciating).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(cell(0, Period), "24");
    EXPECT_EQ(cell(0, Description), "white, diesel");
    EXPECT_EQ(total(), "12 300.00");
    EXPECT_DOUBLE_EQ(m_controller->currentCost(), 12300);
    EXPECT_FALSE(m_view->applyButton()->isEnabled());
}

TEST_F(PropertyListPage, EditsChangeTheTotalAtOnceAndStorageOnlyOnApply)
{
    const qint64 van = addAsset("Van", 12000, 24);
    addAsset("Desk", 300, 36);
    NotificationRecorder recorder({PropertiesChangedNotification});
    Property *shown = m_view->properties().first();

    ASSERT_TRUE(edit(0, Residual, 10.125));
    EXPECT_EQ(shown->currentCost(), 10.12) << "half to even";
    EXPECT_EQ(total(), "310.12");
    ASSERT_TRUE(edit(0, Residual, 10.375));
    EXPECT_EQ(shown->currentCost(), 10.38);
    EXPECT_TRUE(m_view->applyButton()->isEnabled());
    ASSERT_TRUE(table().setData(table().index(0, Depreciating), Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(stored(van)->currentCost(), 12000) << "nothing stored before Apply";
    EXPECT_TRUE(stored(van)->isAmortized());

    // The description goes through the table's own editor, as the user types it.
    m_view->show();
    CatalogOutline *outline = m_view->outlineView();
    const QModelIndex description = table().index(0, Description);
    outline->setCurrentIndex(description);
    outline->edit(description);
    auto *editor = outline->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "blue & <new>");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents(); // the delegate commits on a queued call
    EXPECT_EQ(shown->descriptionString(), "blue & <new>");

    clickApply();
    EXPECT_FALSE(m_view->applyButton()->isEnabled());
    const std::unique_ptr<Property> applied = stored(van);
    EXPECT_EQ(applied->currentCost(), 10.38);
    EXPECT_FALSE(applied->isAmortized());
    EXPECT_EQ(applied->descriptionString(), "blue & <new>");
    EXPECT_EQ(recorder.posted, QStringList{PropertiesChangedNotification});
    EXPECT_EQ(recorder.objects, QList<QObject *>{m_controller});
    EXPECT_EQ(m_view->properties().first(), shown) << "its own Apply does not reload the list";
}

// Apply writes the values edited on the page and nothing else: a depreciation or a description
// another process stored meanwhile stays, on the edited asset and on the others.
TEST_F(PropertyListPage, ApplyWritesOnlyWhatWasEditedOverWhatAnotherProcessStored)
{
    const qint64 van = addAsset("Van", 12000, 24);
    const qint64 desk = addAsset("Desk", 300, 36);
    ASSERT_EQ(m_view->properties().first()->name(), "Van");
    OtherProcess other(m_path);
    ASSERT_TRUE(other.isOpen());
    ASSERT_TRUE(
        other.change<Property>(van, [](Property &asset) { asset.setDescriptionString("in the yard"); }));
    ASSERT_TRUE(other.change<Property>(desk, [](Property &asset) { asset.setCurrentCost(250); }));

    ASSERT_TRUE(table().setData(table().index(0, Depreciating), Qt::Unchecked, Qt::CheckStateRole));
    clickApply();
    EXPECT_FALSE(stored(van)->isAmortized());
    EXPECT_EQ(stored(van)->descriptionString(), "in the yard");
    EXPECT_EQ(stored(desk)->currentCost(), 250);

    // Stored once: a later Apply writes only what was edited after it.
    ASSERT_TRUE(other.change<Property>(van, [](Property &asset) { asset.setIsAmortized(true); }));
    ASSERT_TRUE(edit(1, Period, 48));
    clickApply();
    EXPECT_TRUE(stored(van)->isAmortized());
    EXPECT_EQ(stored(desk)->amortizationPeriod(), 48);
    EXPECT_EQ(stored(desk)->currentCost(), 250);
}

// Typed periods and residual values: a text gives the number it begins with (else 0); a
// period is whole months above 0, anything else is refused and the asset keeps its period.
TEST_F(PropertyListPage, TypedPeriodsAndResidualValues)
{
    addAsset("Van", 12000, 24);
    struct Case
    {
        int column;
        QVariant typed;
        bool taken;
        QString shown;
    };
    const Case cases[] = {
        {Period, 12.7, true, "12"},
        {Period, QStringLiteral("36 months"), true, "36"},
        {Period, QStringLiteral("abc"), false, "36"},
        {Period, -3, false, "36"},
        {Period, 0.5, false, "36"},
        {Residual, QStringLiteral("abc"), true, "0.00"},
        {Residual, -250.5, true, "-250.50"},
        {Residual, QStringLiteral("99.995"), true, "100.00"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(edit(0, c.column, c.typed), c.taken) << c.typed.toString().toStdString();
        EXPECT_EQ(cell(0, c.column), c.shown) << c.typed.toString().toStdString();
    }
    EXPECT_EQ(total(), "100.00");
}

TEST_F(PropertyListPage, AFailedApplyStoresNothingAndShowsTheStoredValues)
{
    QList<qint64> ids;
    for (int i = 1; i <= 5; ++i)
        ids.append(addAsset(QStringLiteral("Asset %1").arg(i), 100 * i, 12));
    for (int row = 0; row < 5; ++row)
        ASSERT_TRUE(edit(row, Residual, 1.0));
    EXPECT_EQ(total(), "5.00");
    NotificationRecorder recorder({PropertiesChangedNotification});
    const qint64 third = ids.at(2);
    m_connector.refuse = [third](const QObject &record) {
        const auto *asset = qobject_cast<const Property *>(&record);
        return asset && asset->id() == third;
    };
    clickApply();
    m_connector.refuse = nullptr;

    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(stored(ids.at(i))->currentCost(), 100 * (i + 1)) << "asset " << i + 1;
    EXPECT_EQ(column(Residual), (QStringList{"100.00", "200.00", "300.00", "400.00", "500.00"}));
    EXPECT_EQ(total(), "1 500.00");
    EXPECT_FALSE(m_view->applyButton()->isEnabled());
    EXPECT_TRUE(recorder.posted.isEmpty());
}

TEST_F(PropertyListPage, ApplyOnAnEmptyListStillAnnouncesTheChange)
{
    NotificationRecorder recorder({PropertiesChangedNotification});
    m_controller->applyChanges();
    EXPECT_EQ(recorder.posted, QStringList{PropertiesChangedNotification});
    EXPECT_EQ(total(), "0.00");
}

TEST_F(PropertyListPage, FollowsConfirmedDocumentsAndMonthClosing)
{
    const qint64 van = addAsset("Van", 1200, 12);
    EXPECT_EQ(column(Name), QStringList{"Van"}) << "a confirmed addition reloads the list";
    ASSERT_TRUE(edit(0, Period, 6));
    ASSERT_TRUE(m_view->applyButton()->isEnabled());

    const qint64 desk = addAsset("Desk", 300, 3);
    EXPECT_EQ(column(Name), (QStringList{"Van", "Desk"}));
    EXPECT_EQ(cell(0, Period), "12") << "the unapplied edit is dropped";
    EXPECT_TRUE(m_view->applyButton()->isEnabled()) << "a reload keeps Apply as it was";

    closeMarch();
    EXPECT_EQ(column(Residual), (QStringList{"1 100.00", "200.00"}));
    EXPECT_EQ(total(), "1 300.00");

    writeOff(desk, at(2026, 4, 2, 9));
    EXPECT_EQ(column(Name), QStringList{"Van"});
    EXPECT_EQ(total(), "1 100.00");
    EXPECT_EQ(stored(van)->currentCost(), 1100);
}

// A posting that closes the last month first announces the closing without a sender (the
// editors name none for it). The list still follows, so a later Apply cannot write the values
// from before the depreciation back over it.
TEST_F(PropertyListPage, AClosingWithoutASenderIsFollowedAndNotUndoneByApply)
{
    const qint64 van = addAsset("Van", 1200, 12);
    ASSERT_TRUE(edit(0, Description, QStringLiteral("blue")));
    m_clock.setNow(at(2026, 4, 2));
    std::unique_ptr<Params> params = m_connector.get<Params>(1);
    ASSERT_TRUE(MonthClosing(*m_store, m_clock, nullptr).closePeriod(at(2026, 4, 1, 0), *params));
    EXPECT_EQ(cell(0, Residual), "1 100.00");
    EXPECT_EQ(cell(0, Description), "") << "the unapplied edit went with the reload";

    ASSERT_TRUE(edit(0, Period, 10));
    clickApply();
    const std::unique_ptr<Property> applied = stored(van);
    EXPECT_EQ(applied->currentCost(), 1100);
    EXPECT_EQ(applied->amortizationPeriod(), 10);
}

TEST_F(PropertyListPage, HeaderClicksSortAndRenumber)
{
    addAsset("Beta", 300, 12, {}, at(2026, 3, 1));
    addAsset("alpha", 500, 12, {}, at(2026, 3, 3));
    addAsset("Zeta", 100, 12, {}, at(2026, 3, 9));
    ASSERT_TRUE(edit(2, Residual, 400));
    QAbstractItemModelTester tester(&table(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    m_view->show();

    clickHeader(Name);
    EXPECT_EQ(column(Name), (QStringList{"Beta", "Zeta", "alpha"})) << "ordinal, case-sensitive";
    EXPECT_EQ(column(Number), (QStringList{"1", "2", "3"}));
    clickHeader(Name);
    EXPECT_EQ(column(Name), (QStringList{"alpha", "Zeta", "Beta"}));
    clickHeader(Cost);
    EXPECT_EQ(column(Name), (QStringList{"Zeta", "Beta", "alpha"}));
    clickHeader(Residual);
    EXPECT_EQ(column(Name), (QStringList{"Beta", "Zeta", "alpha"}));
    clickHeader(Date);
    EXPECT_EQ(column(Name), (QStringList{"Beta", "alpha", "Zeta"}));
    clickHeader(Date);
    EXPECT_EQ(column(Name), (QStringList{"Zeta", "alpha", "Beta"}));
    clickHeader(Period);
    EXPECT_EQ(column(Name), (QStringList{"Zeta", "alpha", "Beta"})) << "no sort key, no new order";
    EXPECT_EQ(m_view->exportRows().first().first(), "1");
    EXPECT_EQ(m_view->exportRows().first().at(1), "Zeta");
}

TEST_F(PropertyListPage, ExportsTheListAsShownWithEscapedAlignedCells)
{
    addAsset("Van <A&B>", 1000, 36, "x > y", at(2026, 3, 10, 9));
    addAsset("Gift", 0, 0);
    ASSERT_TRUE(edit(1, Depreciating, 0));
    ASSERT_TRUE(edit(0, Residual, 999.5)) << "unapplied edits are exported too";
    const std::optional<QString> exported = exportThroughPanel([this] { m_view->exportToExcel(); });
    ASSERT_TRUE(exported);
    const QString &text = *exported;
    const QString dated = Formatting::shortDateTimeText(at(2026, 3, 10, 9));
    EXPECT_EQ(text, "<table><tr><td>#</td><td>Name</td><td>Date</td><td>Cost</td><td>Residual Value</td>"
                    "<td>Depreciating</td><td>Period</td><td>Description</td></tr>"
                    "<tr><td>1</td><td>Van &lt;A&amp;B&gt;</td><td>" +
                        dated +
                        "</td><td>1 000.00</td><td>999.50</td><td>yes</td><td>36</td><td>x &gt; y</td></tr>"
                        "<tr><td>2</td><td>Gift</td><td>" +
                        Formatting::shortDateTimeText(at(2026, 3, 10)) +
                        "</td><td>0.00</td><td>0.00</td><td>no</td><td>0</td><td></td></tr></table>");
    EXPECT_FALSE(m_view->outlineView()->header()->sectionsMovable());
}

TEST_F(PropertyListPage, PrintsTheRowsAsShownWithTheTotalAsANumber)
{
    addAsset("Van", 1200, 12);
    addAsset("Desk", 300, 3);
    ASSERT_TRUE(edit(1, Residual, 250.255));
    m_view->show();
    clickHeader(Residual);

    const std::unique_ptr<PrintFixedAssets> layout = m_view->printout();
    EXPECT_EQ(layout->title(), "Fixed Assets Report");
    EXPECT_EQ(layout->size().width(), 752);
    ASSERT_EQ(layout->properties().size(), 2);
    EXPECT_EQ(layout->properties().first()->name(), "Desk");
    EXPECT_DOUBLE_EQ(layout->total(), 1450.26);
    EXPECT_EQ(layout->date(), m_clock.now());
    EXPECT_TRUE(layout->record().texts().contains("Fixed Assets Total: 1450.26  " +
                                                  Formatting::shortDateTimeText(m_clock.now())));

    const QString pdf = TestEnvironment::freshFolder() + QStringLiteral("/assets.pdf");
    ScriptedPrintRunner runner(pdf);
    m_view->print(nullptr);
    EXPECT_EQ(runner.runs(), 1);
    EXPECT_TRUE(TestFiles::read(pdf).startsWith("%PDF"));
}

TEST_F(PropertyListPage, TheOutlineItemGetsTheListLoadedWhenPrepared)
{
    addAsset("Van", 1200, 12);
    SectionRegistry registry;
    registerPropertyListSections(registry);
    const SectionRegistry::SinglePageFactory *factory = registry.singlePage(DocType::Property);
    ASSERT_NE(factory, nullptr);
    QObject parent;
    const SectionRegistry::SinglePage page = (*factory)(&parent);
    const std::unique_ptr<BaseView> view(page.view);
    auto *list = qobject_cast<PropertyJournalView *>(page.view);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->table()->rowCount(), 0);
    page.prepare();
    EXPECT_EQ(list->table()->rowCount(), 1);
    EXPECT_EQ(list->controller(), page.controller);
}

} // namespace
