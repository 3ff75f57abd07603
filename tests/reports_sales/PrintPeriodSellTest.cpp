#include "SalesPageFixture.h"

#include <FixedWidthMeasurer.h>
#include <PeriodSellReportView.h>
#include <PeriodSellReportViewController.h>
#include <PrintPeriodSell.h>
#include <Product.h>
#include <ScriptedAlertPresenter.h>
#include <ScriptedPrintRunner.h>
#include <TestEnvironment.h>
#include <TestFiles.h>
#include <TestPrinting.h>

#include <QFile>

namespace {

const PrintItem *textItem(const PrintRecording &recording, const QString &text)
{
    for (const PrintItem &item : recording.items()) {
        if (item.kind == PrintItem::Kind::Text && item.text == text)
            return &item;
    }
    return nullptr;
}

} // namespace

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

    for (const QString &title :
         {"Name", "Unit", "Pcs", "Packs", "Base Total, $", "Price Total, $", "Profit, $", "%"})
        EXPECT_TRUE(texts.contains(title)) << qPrintable(title);
    EXPECT_TRUE(texts.contains(QStringLiteral("Report by Selling For Period.")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Period From: 5/1/26 To:6/1/26")));
    for (const QString &name :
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

// An empty report refuses with its alert and prints nothing; a report with rows prints to PDF.
TEST_F(SalesPageFixture, PrintsToPdfAndRefusesAnEmptyReport)
{
    open();
    const QString pdf = TestEnvironment::freshFolder() + QStringLiteral("/sales.pdf");
    ScriptedPrintRunner runner(pdf);
    ScriptedAlertPresenter alerts;
    setPeriod(QDate(2026, 6, 1), QDate(2026, 6, 30));
    page()->periodBar()->applyButton()->click();
    page()->print(nullptr);
    EXPECT_EQ(runner.runs(), 0);
    ASSERT_EQ(alerts.shown().size(), 1);

    build(SalesReportRequest::ByProducts);
    page()->print(nullptr);
    EXPECT_EQ(runner.runs(), 1);
    EXPECT_EQ(TestFiles::pdfPages(pdf), 1);
}
