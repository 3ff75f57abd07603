#include "CutCells.h"
#include "ExportThroughPanel.h"
#include "SalesPageFixture.h"
#include "TabRoad.h"

#include <CatalogOutline.h>
#include <CatalogPicker.h>
#include <Contragent.h>
#include <ContragentGroup.h>
#include <DateField.h>
#include <PeriodBar.h>
#include <PeriodSellReportView.h>
#include <PeriodSellReportViewController.h>
#include <RecordTreeItemModel.h>
#include <ReportTable.h>
#include <SalesReportFilters.h>
#include <TestPrinting.h>
#include <WithTzVariable.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFont>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTest>

#define HEADER "Name | Unit | Pcs | Packs | Base Total | Price Total | Profit | %\n"

namespace {

void clickHeader(PeriodSellReportView &page, const QString &identifier)
{
    QHeaderView *header = page.outlineView()->header();
    int section = 0;
    while (section < page.columns().size() && page.columns().at(section).identifier != identifier)
        ++section;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(section) + 5, header->height() / 2));
}

} // namespace

// A new tab shows today as its period and no rows; Apply builds what the controls say and the
// tab names the period built; pickers changed since leave the title alone. A loss shows red.
TEST_F(SalesPageFixture, OpensOnTodayAndBuildsWhatTheControlsSay)
{
    open();
    EXPECT_EQ(page()->periodBar()->dateFrom()->dateTime(), at(2026, 5, 20, 0));
    EXPECT_EQ(page()->periodBar()->dateTo()->dateTime(), at(2026, 5, 21, 0));
    EXPECT_EQ(page()->tableModel()->rowCount(), 0);
    EXPECT_EQ(tabTitle(), QStringLiteral("Report by Selling For Period. From: 5/20/26 To: 5/21/26"));

    build(SalesReportRequest::ByCustomers);
    EXPECT_EQ(tabTitle(), QStringLiteral("Report by Selling For Period. From: 5/1/26 To: 6/1/26"));
    RecordTreeItemModel *model = page()->tableModel();
    ASSERT_EQ(model->rowCount(), 3); // Retail, Wholesale, TOTAL
    const QModelIndex retailRow = model->index(0, 0);
    const QModelIndex acmeRow = model->index(0, 0, retailRow);
    const QModelIndex appleRow = model->index(1, 0, acmeRow);
    EXPECT_EQ(model->data(appleRow).toString(), QStringLiteral("Apple"));
    EXPECT_EQ(model->data(appleRow.siblingAtColumn(7)).toString(), QStringLiteral("-25.00%"));
    EXPECT_EQ(model->data(appleRow.siblingAtColumn(7), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_FALSE(model->data(appleRow.siblingAtColumn(5), Qt::ForegroundRole).isValid())
        << "only the loss is red";
    EXPECT_TRUE(page()->outlineView()->isExpanded(acmeRow));

    setPeriod(QDate(2026, 6, 1), QDate(2026, 6, 30));
    EXPECT_EQ(tabTitle(), QStringLiteral("Report by Selling For Period. From: 5/1/26 To: 6/1/26"));
    EXPECT_EQ(report->getNameForTabView(), tabTitle());
}

// In the tab of a 1100 x 720 window the names are cut only when the other columns have no room to
// spare: the empty and short figure columns give theirs first.
TEST_F(SalesPageFixture, NamesTakeTheRoomShortColumnsLeaveBeforeAnyIsCut)
{
    auto group = connector.get<ContragentGroup>(retail);
    auto customer = connector.get<Contragent>(acme);
    ASSERT_TRUE(group && customer);
    group->setName(QStringLiteral("Retail Customers of the Northern Counties"));
    customer->setName(QStringLiteral("D'Arcy Hardware and Sons of Greenfield"));
    ASSERT_EQ(connector.update(*group), 1);
    ASSERT_EQ(connector.update(*customer), 1);
    tabs->resize(844, 580);
    open();
    build(SalesReportRequest::ByCustomers);
    QApplication::processEvents();
    const CatalogOutline &table = *page()->outlineView();
    EXPECT_EQ(cutCells(table, *table.header()), QStringList());
    const int last = table.header()->logicalIndex(table.header()->count() - 1);
    EXPECT_LE(table.header()->sectionViewportPosition(last) + table.columnWidth(last),
              table.viewport()->width());
}

// Group, customer, employee and total rows wear the reports' summary look (bold oblique 12 in
// the title blue), the TOTAL's name to the right; product rows keep the table's font, a loss
// stays red on any row. "Current Period" moves only the start: the end, rows and title stay.
TEST_F(SalesPageFixture, SummaryRowsWearTheReportLookAndCurrentPeriodSetsOnlyTheStart)
{
    open();
    build(SalesReportRequest::ByManagers);
    RecordTreeItemModel *model = page()->tableModel();
    const QColor blue = QColor::fromRgbF(0.121f, 0.212f, 0.607f, 1.0f);
    const auto isSummaryLook = [&](const QModelIndex &index) {
        const QFont font = index.data(Qt::FontRole).value<QFont>();
        return index.data(Qt::FontRole).isValid() && font.bold() && font.italic() && font.pointSize() == 12 &&
               index.data(Qt::ForegroundRole).value<QColor>() == blue;
    };
    const int rows = model->rowCount();
    ASSERT_GE(rows, 2);
    const QModelIndex manager = model->index(0, 0);
    const QModelIndex customer = model->index(0, 0, manager);
    QModelIndex product = customer;
    while (model->rowCount(product) > 0)
        product = model->index(0, 0, product);
    const QModelIndex total = model->index(rows - 1, 0);
    ASSERT_EQ(total.data().toString(), QStringLiteral("TOTAL"));
    ASSERT_TRUE(product.isValid());
    for (const QModelIndex &summary : {manager, customer, total})
        EXPECT_TRUE(isSummaryLook(summary)) << summary.data().toString().toStdString();
    EXPECT_TRUE(isSummaryLook(total.siblingAtColumn(5)));
    EXPECT_FALSE(product.data(Qt::FontRole).isValid());
    EXPECT_EQ(total.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(manager.data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
              Qt::AlignLeft);

    const QString title = tabTitle();
    const QString before = shown();
    setPeriod(QDate(2026, 4, 10), QDate(2026, 6, 30));
    page()->periodBar()->currentPeriodButton()->click();
    EXPECT_EQ(page()->periodBar()->dateFrom()->dateTime(), at(2026, 5, 1, 0));
    EXPECT_EQ(page()->periodBar()->dateTo()->dateTime(), at(2026, 7, 1, 0));
    EXPECT_EQ(shown(), before);
    EXPECT_EQ(tabTitle(), title);
}

// Choosing a layout turns every check box off and enables those that apply to it; on, they
// hide the products that hang under another line at the next build.
TEST_F(SalesPageFixture, GroupCheckBoxesFollowTheLayoutAndHideProductsUnderParents)
{
    struct Case
    {
        int layout;
        bool groupCheck;
        bool managersCheck;
        QList<bool> enabled; // products, counterparties, managers
        QString shown;
    };
    const QList<Case> cases = {
        {0,
         true,
         false,
         {true, false, false},
         QStringLiteral(HEADER "+ Tools |  | 13.00 | 3.00 | 42.00 | 53.00 | 11.00 | 26.19%\n"
                               "  + Hand tools |  | 13.00 | 3.00 | 42.00 | 53.00 | 11.00 | 26.19%\n"
                               "+ Food |  | 3.00 | 0.30 | 8.00 | 6.00 | -2.00 | -25.00%\n"
                               "Loose | pcs | 1.00 |  | 4.00 | 5.00 | 1.00 | 25.00%\n"
                               "= TOTAL |  | 17.00 | 3.30 | 54.00 | 64.00 | 10.00 | 18.52%\n")},
        {1,
         true,
         false,
         {false, true, false},
         QStringLiteral(HEADER "+ Retail |  | 15.00 | 3.30 | 50.00 | 54.00 | 4.00 | 8.00%\n"
                               "  + Acme |  | 15.00 | 3.30 | 50.00 | 54.00 | 4.00 | 8.00%\n"
                               "    + Acme Branch |  | 2.00 | 0.50 | 10.00 | 15.00 | 5.00 | 50.00%\n"
                               "+ Wholesale |  | 2.00 |  | 4.00 | 10.00 | 6.00 | 150.00%\n"
                               "  + Beta |  | 2.00 |  | 4.00 | 10.00 | 6.00 | 150.00%\n"
                               "= TOTAL |  | 17.00 | 3.30 | 54.00 | 64.00 | 10.00 | 18.52%\n")},
        {2,
         true,
         true,
         {false, true, true},
         QStringLiteral(HEADER "+ Ann |  | 15.00 | 3.30 | 50.00 | 54.00 | 4.00 | 8.00%\n"
                               "+ No manager |  | 2.00 |  | 4.00 | 10.00 | 6.00 | 150.00%\n"
                               "= TOTAL |  | 17.00 | 3.30 | 54.00 | 64.00 | 10.00 | 18.52%\n")},
    };
    open();
    for (const Case &c : cases) {
        page()->productsGroupCheck()->setChecked(true);
        build(c.layout, c.groupCheck, c.managersCheck);
        EXPECT_EQ(shown(), c.shown) << "layout " << c.layout;
        EXPECT_EQ((QList<bool>{page()->productsGroupCheck()->isEnabled(),
                               page()->contragentsGroupCheck()->isEnabled(),
                               page()->managersGroupCheck()->isEnabled()}),
                  c.enabled)
            << "layout " << c.layout;
    }
    page()->reportTypeSelect()->button(0)->click();
    EXPECT_FALSE(page()->contragentsGroupCheck()->isChecked());
    EXPECT_FALSE(page()->managersGroupCheck()->isChecked());
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown().startsWith(QStringLiteral(HEADER "+ Tools |"))) << "a new layout shows its own rows";
}

// Moving between the layouts with the arrows shows the rows of the layout the radio shows at once:
// what Apply would build, over the period built last.
TEST_F(SalesPageFixture, ArrowsBetweenLayoutsShowTheRowsOfTheLayoutShown)
{
    open();
    build(SalesReportRequest::ByProducts);
    tabs->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tabs.get()));
    QAbstractButton *byProducts = page()->reportTypeSelect()->button(0);
    ASSERT_TRUE(TabRoad::tabTo(byProducts));
    const struct
    {
        Qt::Key key;
        int layout;
        QString firstLine;
    } steps[] = {
        {Qt::Key_Right, 1, QStringLiteral("+ Retail |")},
        {Qt::Key_Right, 2, QStringLiteral("+ Ann |")},
        {Qt::Key_Left, 1, QStringLiteral("+ Retail |")},
        {Qt::Key_Left, 0, QStringLiteral("+ Tools |")},
    };
    for (const auto &step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key);
        QCoreApplication::processEvents();
        ASSERT_EQ(page()->reportType(), step.layout);
        const QString arrowed = shown();
        EXPECT_TRUE(arrowed.startsWith(QStringLiteral(HEADER) + step.firstLine)) << arrowed.toStdString();
        page()->periodBar()->applyButton()->click();
        EXPECT_EQ(shown(), arrowed) << "layout " << step.layout;
        EXPECT_EQ(tabTitle(), QStringLiteral("Report by Selling For Period. From: 5/1/26 To: 6/1/26"));
    }
}

// A header click orders every level by the column, the total last; a second click reverses.
// The check boxes count as they stand at the sort. Before the first build a click does nothing.
TEST_F(SalesPageFixture, AHeaderClickSortsEveryLevelWithTheTotalLast)
{
    open();
    clickHeader(*page(), QStringLiteral("amount"));
    EXPECT_EQ(page()->tableModel()->rowCount(), 0);

    build(SalesReportRequest::ByManagers);
    clickHeader(*page(), QStringLiteral("profit"));
    clickHeader(*page(), QStringLiteral("profit"));
    EXPECT_EQ(shown(),
              QStringLiteral(HEADER "+ No manager |  | 2.00 |  | 4.00 | 10.00 | 6.00 | 150.00%\n"
                                    "  + Beta |  | 2.00 |  | 4.00 | 10.00 | 6.00 | 150.00%\n"
                                    "    Saw |  | 1.00 |  | 0.00 | 5.00 | 5.00 | 100.00%\n"
                                    "    Loose | pcs | 1.00 |  | 4.00 | 5.00 | 1.00 | 25.00%\n"
                                    "+ Ann |  | 15.00 | 3.30 | 50.00 | 54.00 | 4.00 | 8.00%\n"
                                    "  + Acme |  | 15.00 | 3.30 | 50.00 | 54.00 | 4.00 | 8.00%\n"
                                    "    + Acme Branch |  | 2.00 | 0.50 | 10.00 | 15.00 | 5.00 | 50.00%\n"
                                    "      Hammer | pcs | 2.00 | 0.50 | 10.00 | 15.00 | 5.00 | 50.00%\n"
                                    "    Hammer | pcs | 10.00 | 2.50 | 32.00 | 33.00 | 1.00 | 3.12%\n"
                                    "    Apple | kg | 3.00 | 0.30 | 8.00 | 6.00 | -2.00 | -25.00%\n"
                                    "= TOTAL |  | 17.00 | 3.30 | 54.00 | 64.00 | 10.00 | 18.52%\n"));
    EXPECT_EQ(page()->tableModel()->data(page()->tableModel()->index(0, 0)).toString(),
              QStringLiteral("No manager"));

    page()->contragentsGroupCheck()->click();
    clickHeader(*page(), QStringLiteral("name"));
    EXPECT_EQ(shown(),
              QStringLiteral(HEADER "+ Ann |  | 15.00 | 3.30 | 50.00 | 54.00 | 4.00 | 8.00%\n"
                                    "  + Acme |  | 15.00 | 3.30 | 50.00 | 54.00 | 4.00 | 8.00%\n"
                                    "    + Acme Branch |  | 2.00 | 0.50 | 10.00 | 15.00 | 5.00 | 50.00%\n"
                                    "+ No manager |  | 2.00 |  | 4.00 | 10.00 | 6.00 | 150.00%\n"
                                    "  + Beta |  | 2.00 |  | 4.00 | 10.00 | 6.00 | 150.00%\n"
                                    "= TOTAL |  | 17.00 | 3.30 | 54.00 | 64.00 | 10.00 | 18.52%\n"));
}

// The export writes the shown rows in their order under the column titles, names as stored
// and escaped, packs of 0 as 0.00, the percentage in percent.
TEST_F(SalesPageFixture, ExportsTheShownRows)
{
    auto betaRecord = connector.get<Contragent>(this->beta);
    betaRecord->setName(QStringLiteral("Beta & <Co>"));
    ASSERT_EQ(connector.update(*betaRecord), 1);
    open();
    build(SalesReportRequest::ByCustomers, true);
    const std::optional<QString> exported = exportThroughPanel([this] { page()->exportToExcel(); });
    ASSERT_TRUE(exported);
    const QString &text = *exported;
    EXPECT_EQ(text,
              QStringLiteral(
                  "<table><tr><td>Name</td><td>Unit</td><td>Pcs</td><td>Packs</td><td>Base Total</td>"
                  "<td>Price Total</td><td>Profit</td><td>%</td></tr>"
                  "<tr><td>Retail</td><td></td><td>15.00</td><td>3.30</td><td>50.00</td><td>54.00</td>"
                  "<td>4.00</td><td>8.00%</td></tr>"
                  "<tr><td>Acme</td><td></td><td>15.00</td><td>3.30</td><td>50.00</td><td>54.00</td>"
                  "<td>4.00</td><td>8.00%</td></tr>"
                  "<tr><td>Acme Branch</td><td></td><td>2.00</td><td>0.50</td><td>10.00</td><td>15.00</td>"
                  "<td>5.00</td><td>50.00%</td></tr>"
                  "<tr><td>Wholesale</td><td></td><td>2.00</td><td>0.00</td><td>4.00</td><td>10.00</td>"
                  "<td>6.00</td><td>150.00%</td></tr>"
                  "<tr><td>Beta &amp; &lt;Co&gt;</td><td></td><td>2.00</td><td>0.00</td><td>4.00</td>"
                  "<td>10.00</td><td>6.00</td><td>150.00%</td></tr>"
                  "<tr><td>TOTAL</td><td></td><td>17.00</td><td>3.30</td><td>54.00</td><td>64.00</td>"
                  "<td>10.00</td><td>18.52%</td></tr></table>"));
}

namespace {

// Unticks the picker's record of that name, as a click on its check box does.
void untick(CatalogPicker &picker, const QString &name)
{
    for (QObject *record : picker.all()) {
        if (record->property("name").toString() != name)
            continue;
        const QModelIndex index = picker.treeModel()->indexOf(record, 0);
        ASSERT_TRUE(index.isValid()) << qPrintable(name);
        ASSERT_TRUE(picker.treeModel()->setData(index, Qt::Unchecked, Qt::CheckStateRole));
        return;
    }
    FAIL() << "no record " << qPrintable(name);
}

QString totalLine(const QString &dump)
{
    return dump.section(QLatin1Char('\n'), -2, -2);
}

} // namespace

// Each filter is picked through its button and picker: OK hands the ticks over and the caption
// counts them; the next build is restricted; a clear empties the filter and says "all".
TEST_F(SalesPageFixture, FiltersArePickedThroughTheirPickers)
{
    open();
    SalesReportFilters *filters = report->filters();
    page()->selectProductButton()->click();
    untick(*filters->productsSelectView(), QStringLiteral("Hammer"));
    filters->productsSelectView()->okButton()->click();
    page()->selectManagerButton()->click();
    untick(*filters->managerSelectView(), QStringLiteral("Bob"));
    filters->managerSelectView()->okButton()->click();
    page()->selectContragentButton()->click();
    untick(*filters->contragentSelectView(), QStringLiteral("Beta"));
    filters->contragentSelectView()->okButton()->click();
    EXPECT_EQ(page()->selectedProductsDisplay()->text(), QStringLiteral("6 selected"));
    EXPECT_EQ(page()->selectedManagersDisplay()->text(), QStringLiteral("1 selected"));
    EXPECT_EQ(page()->selectedContragentsDisplay()->text(), QStringLiteral("2 selected"));

    build(SalesReportRequest::ByProducts);
    EXPECT_EQ(totalLine(shown()), QStringLiteral("= TOTAL |  | 5.00 | 0.30 | 12.00 | 16.00 | 4.00 | 33.33%"));
    build(SalesReportRequest::ByCustomers);
    EXPECT_EQ(totalLine(shown()), QStringLiteral("= TOTAL |  | 3.00 | 0.30 | 8.00 | 6.00 | -2.00 | -25.00%"));

    page()->clearProductButton()->click();
    EXPECT_EQ(page()->selectedProductsDisplay()->text(), QStringLiteral("all"));
    build(SalesReportRequest::ByCustomers);
    EXPECT_EQ(totalLine(shown()), QStringLiteral("= TOTAL |  | 15.00 | 3.30 | 50.00 | 54.00 | 4.00 | 8.00%"));
}

// On a page narrower than its controls' full widths (a tab's page area sets the page's size,
// whatever it asks for), the filter buttons still show their whole titles, inside the page.
TEST(SalesPage, FilterButtonsShowTheirWholeTitlesOnANarrowPage)
{
    QWidget body;
    body.resize(850, 600);
    auto *page = new PeriodSellReportView(&body);
    page->setGeometry(body.rect());
    body.show();
    page->layout()->activate();
    ASSERT_EQ(page->width(), 850);
    for (QPushButton *button : {page->selectContragentButton(), page->selectManagerButton(),
                                page->selectProductButton(), page->periodBar()->applyButton()}) {
        SCOPED_TRACE(button->text().toStdString());
        EXPECT_GE(button->width(), button->sizeHint().width());
        EXPECT_LE(button->mapTo(page, QPoint(button->width(), 0)).x(), page->width());
    }
}

namespace {

// The pieces the TOTAL line of the table shown counts, none where it shows no total.
double piecesSold(const QString &shown)
{
    for (const QString &line : shown.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("= TOTAL |")))
            return line.section(QStringLiteral(" | "), 2, 2).toDouble();
    return 0;
}

} // namespace

// Havana's clocks go back from 01:00 to 00:00 on 1 November 2026: a sale at 00:30 the first time
// round is November's. October typed in the period bar and Current Period pressed a week into
// November count it once, in November: Current Period starts where the typed October ends.
TEST_F(SalesPageFixture, ASaleAtTheFirstOfTwoMidnightsIsCountedOnceByCurrentPeriodAndATypedPeriod)
{
    const WithTzVariable havana("America/Havana");
    const QDateTime firstMidnight =
        QDateTime::fromSecsSinceEpoch(QDateTime(QDate(2026, 11, 1), QTime(4, 0), Qt::UTC).toSecsSinceEpoch());
    ASSERT_EQ(firstMidnight.time(), QTime(0, 0));
    sale(DocType::SellProduct, beta, firstMidnight.addSecs(1800), {{saw, 7, 1, 9}});
    clock = std::make_unique<FixedPeriodClock>(QDateTime(QDate(2026, 11, 8), QTime(15, 0)), ClockZone(),
                                               QLocale(QLocale::English, QLocale::UnitedStates));
    open();
    tabs->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tabs.get()));
    PeriodBar *bar = page()->periodBar();
    const auto type = [](DateField *field, const QString &text) {
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(field, text);
    };
    type(bar->dateFrom(), QStringLiteral("10/1/26"));
    type(bar->dateTo(), QStringLiteral("11/1/26"));
    bar->applyButton()->click();
    EXPECT_EQ(bar->dateTo()->dateTime(), firstMidnight);
    const double october = piecesSold(shown());

    bar->currentPeriodButton()->click();
    type(bar->dateTo(), QStringLiteral("11/9/26"));
    bar->applyButton()->click();
    EXPECT_EQ(bar->dateFrom()->dateTime(), firstMidnight);
    const double november = piecesSold(shown());

    EXPECT_EQ(october, 0.0);
    EXPECT_EQ(november, 7.0);
}
