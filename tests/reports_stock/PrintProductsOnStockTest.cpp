#include "PrintProductsOnStock.h"
#include "FixedWidthMeasurer.h"
#include "StockReportTable.h"

#include "TestPrinting.h"

#include <PrintRecording.h>

#include <QLocale>

#include <gtest/gtest.h>

namespace {

// Warehouses by count; a group with `products` products under it.
std::unique_ptr<StockReportTable> report(int warehouses, int products, const QString &firstName = "Bolt")
{
    StockFigures figures;
    for (int w = 0; w < warehouses; ++w)
        figures.warehouses.append({w + 1, QStringLiteral("Store %1").arg(w + 1)});
    figures.groups = {{1, "Tools", 0}};
    for (int p = 0; p < products; ++p) {
        StockFigures::Product product{100 + p,
                                      p == 0 ? firstName
                                             : QStringLiteral("Item %1").arg(p, 3, 10, QLatin1Char('0')),
                                      1,
                                      "pcs",
                                      Decimal(p == 0 ? 0 : 2),
                                      {},
                                      {}};
        for (int w = 0; w < warehouses; ++w) {
            product.amounts.append(Decimal(w == 0 ? 3 : 0));
            product.sums.append(Decimal(w == 0 ? 3 : 0) * product.cost);
        }
        figures.products.append(product);
    }
    return StockReportTable::build(figures, QDateTime(QDate(2026, 2, 20), QTime(12, 0)));
}

// The texts drawn, in order, as "text@x".
QStringList texts(PrintRecording recording, qreal fromTop = 0)
{
    QStringList drawn;
    for (const PrintItem &item : recording.items()) {
        if (item.kind == PrintItem::Kind::Text && item.box.top() >= fromTop)
            drawn.append(item.text + "@" + QString::number(item.box.left()));
    }
    return drawn;
}

std::unique_ptr<PrintProductsOnStock> layout(const StockReportTable &table)
{
    auto made = std::make_unique<PrintProductsOnStock>(table.warehouseCount());
    made->setTextMeasurer(std::make_shared<FixedWidthMeasurer>());
    made->setReport(table);
    return made;
}

} // namespace

TEST(PrintProductsOnStock, OneWarehouseOnAPortraitPage)
{
    QLocale::setDefault(QLocale::c());
    const auto table = report(1, 1);
    const auto printed = layout(*table);
    EXPECT_FALSE(printed->many());
    EXPECT_EQ(printed->size().width(), 523);
    EXPECT_EQ(printed->titles(), (QStringList{"Name", "Unit", "Base cost", "Qty", "Sum", "Reserve"}));
    EXPECT_EQ(printed->colWidth(), (QList<qreal>{160, 40, 80, 80, 80, 80}));
    EXPECT_EQ(printed->periodLine(),
              QStringLiteral("Products On Warehouses: 'Store 1'  on date: 20 Feb 2026"));
    const QStringList drawn = texts(printed->record());
    // Title and warehouse line right-aligned; captions centred in their columns; the heading line
    // is not printed; groups and TOTAL have no unit or cost, TOTAL stands right in the name
    // column; a zero base cost prints as an amount, zero figures as blanks.
    EXPECT_EQ(drawn, (QStringList{"Products On Warehouses Report@368",
                                  "Products On Warehouses: 'Store 1'  on date: 20 Feb 2026@236", "Name@71",
                                  "Unit@171", "Base cost@218.5", "Qty@313.5", "Sum@393.5", "Reserve@463.5",
                                  " Tools@4", "3.00@339", "       Bolt @4", "pcs@173.5", "0.00@259",
                                  "3.00@339", " TOTAL:@124", "3.00@339"}))
        << drawn.join(" | ").toStdString();
}

TEST(PrintProductsOnStock, TwoWarehousesOnALandscapePageUnderTheirNames)
{
    QLocale::setDefault(QLocale::c());
    StockFigures figures;
    figures.warehouses = {{1, "North"}, {2, "South"}};
    figures.products = {
        {5, "Bolt", 0, "pcs", Decimal(2), {Decimal(1), Decimal(4)}, {Decimal(2), Decimal(8)}}};
    const auto both = StockReportTable::build(figures, QDateTime(QDate(2026, 2, 20), QTime(12, 0)));
    const auto printed = layout(*both);
    EXPECT_TRUE(printed->many());
    EXPECT_EQ(printed->size().width(), 752);
    EXPECT_EQ(printed->titles().size(), 11);
    EXPECT_EQ(printed->colWidth().size(), 11);
    EXPECT_EQ(printed->stockNames(), (QStringList{"North", "South"}));
    const QStringList drawn = texts(printed->record());
    // The band line names the warehouses over their three columns and "Total" over the last two.
    EXPECT_EQ(drawn.mid(2, 3), (QStringList{"North@348.5", "South@528.5", "Total@678.5"}));
    EXPECT_EQ(drawn.mid(5, 11).join(' '),
              QStringLiteral("Name@76 Unit@181 Base cost@218.5 Qty@293.5 Sum@353.5 "
                             "Reserve@403.5 Qty@473.5 Sum@533.5 Reserve@583.5 "
                             "Qty@653.5 Sum@713.5"));
    EXPECT_EQ(
        drawn.mid(16, 9).join(' '),
        QStringLiteral(" Bolt @4 pcs@183.5 2.00@249 1.00@309 2.00@369 4.00@489 8.00@549 5.00@669 10.00@724"));
}

TEST(PrintProductsOnStock, LongReportsGoOnOverPagesWithoutLosingALine)
{
    const auto table = report(1, 150);
    const auto printed = layout(*table);
    const PrintRecording recording = printed->record();
    int items = 0;
    for (const PrintItem &item : recording.items())
        items += item.kind == PrintItem::Kind::Text && item.text.trimmed().startsWith(QLatin1String("Item"))
                     ? 1
                     : 0;
    EXPECT_EQ(items, 149);
    EXPECT_GE(printed->pageCount(), 4);
    EXPECT_NEAR(printed->size().height(), recording.extent(), 1);
}
