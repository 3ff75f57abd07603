#include "StockReportCells.h"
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
