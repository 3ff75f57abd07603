#include "StockReportCells.h"
#include "FixedWidthMeasurer.h"
#include "PrintProductsOnStock.h"
#include "StockReportExport.h"
#include "StockReportTable.h"

#include "TestPrinting.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Groups "Tools" (1); products Hammer (in Tools, cost 12.5) and Free (cost 0) on warehouses
// "Main & Co" and "Yard".
std::unique_ptr<StockReportTable> table()
{
    StockFigures figures;
    figures.warehouses = {{1, "Main & Co"}, {2, "Yard"}};
    figures.groups = {{1, "Tools", 0}};
    StockFigures::Product hammer{5,
                                 "Hammer",
                                 1,
                                 "pcs",
                                 Decimal::fromDouble(12.5),
                                 {Decimal(4), Decimal(0)},
                                 {Decimal(50), Decimal(0)}};
    StockFigures::Product free{
        6, "Free", 0, "kg", Decimal(0), {Decimal(0), Decimal(3)}, {Decimal(0), Decimal(0)}};
    figures.products = {free, hammer};
    return StockReportTable::build(figures, QDateTime());
}

// "type|shown texts" of the fields a cell shows, in field order.
std::string describe(const CustomTableCellView &cell)
{
    CustomTableCellView laidOut = cell;
    laidOut.prepareForViewOfType(QSizeF(300, 20));
    QStringList texts;
    for (const CustomTableCellView::Field *field :
         {&laidOut.name(), &laidOut.stockTitle(), &laidOut.amountTitle(), &laidOut.sumTitle(),
          &laidOut.reserveTitle()}) {
        if (field->shown)
            texts.append(field->shownText());
    }
    return (laidOut.type() + "|" + texts.join(",")).toStdString();
}

} // namespace

TEST(StockReportCells, EachLineAndColumnGetsItsLayoutAndContent)
{
    QLocale::setDefault(QLocale::c());
    const auto report = table();
    const QList<ReportStockRow *> rows = report->reportRows();
    ASSERT_EQ(rows.size(), 5); // heading, Tools, Hammer, Free, TOTAL
    const struct
    {
        int row;
        QString column;
        std::string expected;
    } cases[] = {
        {0, "name", "title1|Name"},
        {0, "units", "title1|Unit"},
        {0, "cost", "title1|Base cost"},
        {0, "total", "title3|Total,Qty,Sum"},
        {0, "stock_0", "title4|Main & Co,Qty,Sum,Reserve"},
        {0, "stock_1", "title4|Yard,Qty,Sum,Reserve"},
        {1, "name", "data1group|Tools"},
        {1, "units", "data2|"},
        {1, "cost", "number1|"},
        {1, "total", "number2group|4.00,50.00"},
        {1, "stock_0", "number3group|4.00,50.00,"},
        {2, "name", "data1|Hammer"},
        {2, "units", "data2|pcs"},
        {2, "cost", "number1|12.50"},
        {2, "stock_1", "number3|,,"},
        {3, "cost", "number1|"}, // a zero base cost is blank
        {3, "stock_1", "number3|3.00,,"},
        {3, "total", "number2|3.00,0.00"}, // the total column shows its zeros
        {4, "name", "data1groupTotal|TOTAL:"},
        {4, "units", "data2|"},
        {4, "stock_0", "number3group|4.00,50.00,"},
        {4, "total", "number2group|7.00,50.00"},
        {2, "stock_x", "data1|"},
        {2, "price", "data1|"},
    };
    for (const auto &c : cases) {
        const CustomTableCellView cell = StockReportCells::cellFor(*report, *rows.at(c.row), c.column, 300);
        EXPECT_EQ(describe(cell), c.expected) << c.row << " " << c.column.toStdString();
    }
    // The product's name is indented by its level; an unknown column gets no room.
    EXPECT_EQ(StockReportCells::cellFor(*report, *rows.at(2), "name", 170).indent(), 6);
    EXPECT_EQ(StockReportCells::cellFor(*report, *rows.at(2), "price", 170).name().frame,
              QRectF(0, 1, 0, 18));
}

// The screen's cells, the export and the printout write a line's figures alike from its
// decimals: sums beyond a double's digits keep their cents, sub-cent parts add up, a negative
// quantity keeps its sign. Group Tools holds A and B on one warehouse.
TEST(StockReportCells, FiguresAreTheSameOnScreenInExportAndPrint)
{
    QLocale::setDefault(QLocale::c());
    const struct
    {
        const char *what;
        const char *a[2]; // quantity, sum
        const char *b[2];
        QStringList expected; // Tools' quantity and sum, then B's
    } cases[] = {
        {"ordinary", {"2", "25"}, {"3", "7.5"}, {"5.00", "32.50", "3.00", "7.50"}},
        {"sub-cent", {"0.1", "0.1"}, {"0.2", "0.2"}, {"0.30", "0.30", "0.20", "0.20"}},
        {"large",
         {"1", "61728394506172.84"},
         {"1", "61728394506172.84"},
         {"2.00", "123 456 789 012 345.68", "1.00", "61 728 394 506 172.84"}},
        {"negative", {"5", "50"}, {"-2", "-25"}, {"3.00", "25.00", "-2.00", "-25.00"}},
    };
    for (const auto &c : cases) {
        StockFigures figures;
        figures.warehouses = {{1, "Main"}};
        figures.groups = {{1, "Tools", 0}};
        const auto product = [](qint64 id, const char *name, const char *const figure[2]) {
            return StockFigures::Product{id,
                                         name,
                                         1,
                                         "pcs",
                                         Decimal(10),
                                         {Decimal::fromString(figure[0])},
                                         {Decimal::fromString(figure[1])}};
        };
        figures.products = {product(5, "A", c.a), product(6, "B", c.b)};
        const auto report = StockReportTable::build(figures, QDateTime());
        PrintProductsOnStock layout(1);
        layout.setTextMeasurer(std::make_shared<FixedWidthMeasurer>());
        layout.setReport(*report);
        const QList<QStringList> exported = StockReportExport::bodyRows(*report);
        const QList<ReportStockRow *> rows = report->reportRows(); // heading, Tools, A, B, TOTAL
        ASSERT_EQ(rows.size(), 5) << c.what;
        ASSERT_EQ(layout.table().rows().size(), 4) << c.what;
        QStringList screen, inExport, printed, total;
        for (const int line : {1, 3}) {
            const CustomTableCellView cell =
                StockReportCells::cellFor(*report, *rows.at(line), "stock_0", 300);
            screen << cell.amountTitle().shownText() << cell.sumTitle().shownText();
            inExport << exported.at(line - 1).at(3) << exported.at(line - 1).at(4);
            printed << layout.table().rows().at(line - 1).cells.at(3).text
                    << layout.table().rows().at(line - 1).cells.at(4).text;
        }
        const CustomTableCellView totals = StockReportCells::cellFor(*report, *rows.at(4), "total", 300);
        total << totals.amountTitle().shownText() << totals.sumTitle().shownText();
        EXPECT_EQ(screen, c.expected) << c.what;
        EXPECT_EQ(inExport, c.expected) << c.what;
        EXPECT_EQ(printed, c.expected) << c.what;
        EXPECT_EQ(total, c.expected.mid(0, 2)) << c.what;
    }
}
