#include "ExportThroughPanel.h"
#include "SalesPageFixture.h"

#include <FixedWidthMeasurer.h>
#include <PeriodSellReportView.h>
#include <PeriodSellReportViewController.h>
#include <PrintPeriodSell.h>
#include <Product.h>
#include <ReportTable.h>
#include <ScriptedAlertPresenter.h>
#include <ScriptedPrintRunner.h>
#include <TestEnvironment.h>
#include <TestFiles.h>
#include <TestPrinting.h>

#include <QButtonGroup>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>

#include <vector>

namespace {

const PrintItem *textItem(const PrintRecording &recording, const QString &text)
{
    for (const PrintItem &item : recording.items()) {
        if (item.kind == PrintItem::Kind::Text && item.text == text)
            return &item;
    }
    return nullptr;
}

// The figures (Pcs to %) of the exported line whose name is `name`.
QStringList exportedFigures(const QString &exported, const QString &name)
{
    const QString start = QStringLiteral("<tr><td>") + name + QStringLiteral("</td><td>");
    const qsizetype from = exported.indexOf(start);
    if (from < 0)
        return {};
    const qsizetype to = exported.indexOf(QStringLiteral("</td></tr>"), from);
    return exported.mid(from + start.size(), to - from - start.size())
        .split(QStringLiteral("</td><td>"))
        .mid(1);
}

QStringList printedFigures(const PrintPeriodSell &layout, const QString &name)
{
    for (const PrintTableRow &row : layout.table().rows()) {
        if (row.cells.first().text.trimmed() != name)
            continue;
        QStringList texts;
        for (qsizetype i = 2; i < row.cells.size(); ++i)
            texts.append(row.cells.at(i).text);
        return texts;
    }
    return {};
}

} // namespace

// The screen, the export and the printout write the TOTAL line's figures alike from its
// decimals: sub-cent parts add up, sums beyond a double's digits keep their cents (a double
// gives .77 for the large case), losses keep their sign. Each line is a sale of its own.
TEST_F(SalesPageFixture, FiguresAreTheSameOnScreenInExportAndPrint)
{
    const Line large[] = {{hammer, 1, 9999999999999.98, 0},
                          {saw, 1, 9999999999999.98, 0},
                          {apple, 1, 9999999999999.98, 0},
                          {loose, 1, 9999999999999.98, 0}};
    const struct
    {
        const char *what;
        std::vector<Line> lines;
        QStringList total; // Pcs, Packs, Base Total, Price Total, Profit, %
    } cases[] = {
        {"ordinary",
         {{hammer, 3, 10.5, 12.25}, {saw, 1, 4.25, 5}},
         {"4.00", "0.75", "14.75", "17.25", "2.50", "16.95%"}},
        {"sub-cent",
         {{hammer, 0.1, 0.1, 0.2}, {saw, 0.2, 0.2, 0.1}},
         {"0.30", "0.02", "0.30", "0.30", "0.00", "0.00%"}},
        {"large",
         {large[0], large[1], large[2], large[3], large[0], large[1], large[2], large[3], large[0], large[1],
          large[2], large[3]},
         {"12.00", "1.05", "119 999 999 999 999.76", "0.00", "-119 999 999 999 999.76", "-100.00%"}},
        {"loss",
         {{hammer, 2, 10, 8}, {saw, 1, 5, 4.5}},
         {"3.00", "0.50", "15.00", "12.50", "-2.50", "-16.67%"}},
    };
    open();
    int month = 0;
    for (const auto &c : cases) {
        ++month;
        for (const Line &line : c.lines)
            sale(DocType::SellProduct, beta, at(2025, month, 10), {line});
        // A year before the fixture's sales, so each month holds its case's sales alone.
        setPeriod(QDate(2025, month, 1), QDate(2025, month, 1).addMonths(1).addDays(-1));
        page()->reportTypeSelect()->button(SalesReportRequest::ByProducts)->click();
        page()->periodBar()->applyButton()->click();
        const ReportTable *table = report->run().table();
        ASSERT_TRUE(table) << c.what;
        const ReportRow *total = table->rows().shownDepthFirst().last();
        ASSERT_EQ(total->kind(), ReportRow::Kind::Total) << c.what;

        const std::optional<QString> file = exportThroughPanel([this] { page()->exportToExcel(); });
        ASSERT_TRUE(file) << c.what;
        const QString &exported = *file;
        std::unique_ptr<PrintPeriodSell> layout = report->printout();
        ASSERT_TRUE(layout);
        layout->insertRows(*table);

        EXPECT_EQ(table->cells(*total).mid(2), c.total) << c.what << " screen";
        EXPECT_EQ(exportedFigures(exported, QStringLiteral("TOTAL")), c.total) << c.what << " export";
        EXPECT_EQ(printedFigures(*layout, QStringLiteral("TOTAL")), c.total) << c.what << " print";
    }
}

// The printout of the rows shown, measured without fonts: titles with the currency's sign on
// the sums, the period of the last build (not the pickers changed since), names indented by
// depth, a long product name wrapped onto a second line, every row once, a loss in red, the
// total's name ending at the Name column's right edge; group lines print on one line.
TEST_F(SalesPageFixture, PrintsTheShownRowsOfTheLastBuild)
{
    auto record = connector.get<Product>(hammer);
    record->setName(QStringLiteral("Hammer with a handle of ash wood and a head of forged steel"));
    ASSERT_EQ(connector.update(*record), 1);
    open();
    build(SalesReportRequest::ByCustomers);
    setPeriod(QDate(2026, 6, 1), QDate(2026, 6, 30));
    std::unique_ptr<PrintPeriodSell> layout = report->printout();
    ASSERT_TRUE(layout);
    layout->setTextMeasurer(std::make_shared<FixedWidthMeasurer>());
    layout->insertRows(*report->run().table());
    const PrintRecording recording = layout->record();
    const QStringList texts = recording.texts();

    for (const char *title :
         {"Name", "Unit", "Pcs", "Packs", "Base Total, $", "Price Total, $", "Profit, $", "%"})
        EXPECT_TRUE(texts.contains(title)) << qPrintable(title);
    EXPECT_TRUE(texts.contains(QStringLiteral("Report by Selling For Period.")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Period From: 5/1/26 To:6/1/26")));
    for (const char *name :
         {" Retail", "    Acme", "       Acme Branch", "          Hammer with a handle of ash wood and a ",
          "head of forged steel ", "       Apple ", "       Hammer with a handle of ash wood and a head ",
          "of forged steel ", " Wholesale", "    Beta", "       Loose ", "       Saw ", " TOTAL"})
        EXPECT_EQ(texts.count(name), 1) << qPrintable(name);
    EXPECT_EQ(texts.count(QStringLiteral("-25.00%")), 1);
    const PrintItem *loss = textItem(recording, QStringLiteral("-25.00%"));
    ASSERT_TRUE(loss);
    EXPECT_EQ(loss->color, QColor(Qt::red));
    EXPECT_EQ(textItem(recording, QStringLiteral("18.52%"))->color, PrintView::titleColor());
    const PrintItem *total = textItem(recording, QStringLiteral(" TOTAL"));
    ASSERT_TRUE(total);
    EXPECT_DOUBLE_EQ(total->box.right(), 259);
    EXPECT_EQ(layout->reportBy(), QStringLiteral("Customers"));
    EXPECT_EQ(layout->groupedBy(), QStringLiteral("None"));
}

// Sums of fifteen digits print inside their columns: every figure, unit and title ends before
// its column's right edge, the names giving the room, and the table stays within the layout.
TEST_F(SalesPageFixture, FifteenDigitSumsPrintInsideTheirColumns)
{
    open();
    for (int n = 0; n < 12; ++n) {
        sale(DocType::SellProduct, beta, at(2026, 4, 10), {{hammer, 1, 9999999999999.98, 0}});
        sale(DocType::SellProduct, beta, at(2026, 4, 11), {{saw, 1, 0, 9999999999999.98}});
    }
    setPeriod(QDate(2026, 4, 1), QDate(2026, 4, 30));
    page()->reportTypeSelect()->button(SalesReportRequest::ByProducts)->click();
    page()->periodBar()->applyButton()->click();
    const ReportTable *table = report->run().table();
    ASSERT_TRUE(table);
    // Wide characters need more room than the names can give: the layout widens instead.
    for (const qreal characterWidth : {5.0, 12.0}) {
        SCOPED_TRACE(characterWidth);
        std::unique_ptr<PrintPeriodSell> layout = report->printout();
        ASSERT_TRUE(layout);
        layout->setTextMeasurer(std::make_shared<FixedWidthMeasurer>(characterWidth));
        layout->insertRows(*table);
        const PrintTable &printed = layout->table();
        QStringList texts;
        for (const PrintTableColumn &column : printed.columns())
            texts.append(column.title);
        for (const PrintTableRow &row : printed.rows()) {
            for (qsizetype i = 1; i < row.cells.size(); ++i)
                texts.append(row.cells.at(i).text);
        }
        ASSERT_FALSE(
            texts.filter(QRegularExpression(QStringLiteral("^-119 999 999 999 999\\.\\d\\d$"))).isEmpty());

        int checked = 0;
        const PrintRecording recording = layout->record();
        for (const PrintItem &item : recording.items()) {
            if (item.kind != PrintItem::Kind::Text || !texts.contains(item.text))
                continue;
            qsizetype column = 0;
            while (column + 1 < printed.columns().size() && printed.columnLeft(column + 1) <= item.box.left())
                ++column;
            const qreal right = printed.columnLeft(column) + printed.columns().at(column).width;
            EXPECT_LE(item.box.right(), right) << qPrintable(item.text);
            ++checked;
        }
        EXPECT_GE(checked, 20);
        EXPECT_LE(printed.columnLeft(printed.columns().size()), layout->size().width());
    }
}

// A report not built yet and an empty report refuse with their alert and print nothing; a
// report with rows prints to PDF.
TEST_F(SalesPageFixture, PrintsToPdfAndRefusesAnEmptyReport)
{
    open();
    const QString pdf = TestEnvironment::freshFolder() + QStringLiteral("/sales.pdf");
    ScriptedPrintRunner runner(pdf);
    ScriptedAlertPresenter alerts;
    ASSERT_EQ(report->run().table(), nullptr);
    page()->print(nullptr);
    EXPECT_EQ(runner.runs(), 0);
    ASSERT_EQ(alerts.shown().size(), 1);
    EXPECT_EQ(alerts.shown().at(0).request.messageText, QStringLiteral("Nothing to print"));

    setPeriod(QDate(2026, 7, 1), QDate(2026, 7, 31));
    page()->periodBar()->applyButton()->click();
    page()->print(nullptr);
    EXPECT_EQ(runner.runs(), 0);
    ASSERT_EQ(alerts.shown().size(), 2);

    build(SalesReportRequest::ByProducts);
    page()->print(nullptr);
    EXPECT_EQ(runner.runs(), 1);
    EXPECT_EQ(TestFiles::pdfPages(pdf), 1);
}
