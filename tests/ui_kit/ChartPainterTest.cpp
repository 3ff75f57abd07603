#include "ChartPainter.h"
#include "ChartView.h"
#include "FixedWidthMeasurer.h"
#include "PrintRecording.h"
#include "PrintRenderer.h"
#include "WithLocale.h"

#include <QImage>
#include <QPainter>
#include <QtMath>

#include <gtest/gtest.h>

namespace {

using Part = ChartPainter::Part;
using Share = ChartPainter::Share;

QStringList names(const QList<Share> &shares)
{
    QStringList result;
    for (const Share &share : shares)
        result.append(share.name);
    return result;
}

QList<PrintItem> itemsOf(const PrintRecording &recording, PrintItem::Kind kind)
{
    QList<PrintItem> result;
    for (const PrintItem &item : recording.items()) {
        if (item.kind == kind)
            result.append(item);
    }
    return result;
}

// The recording rendered on white, one pixel per point.
QImage rendered(const PrintRecording &recording, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PrintRenderer::renderPage(painter, recording, PageSlice{0, qreal(size.height())}, size.width());
    return image;
}

// The pixel at the angle (degrees clockwise from twelve o'clock), halfway out from the centre.
QRgb colorAtAngle(const QImage &image, const QPointF &centre, qreal radius, qreal clockwise)
{
    const qreal radians = qDegreesToRadians(90 - clockwise);
    const QPointF point(centre.x() + radius / 2 * qCos(radians), centre.y() - radius / 2 * qSin(radians));
    return image.pixel(point.toPoint());
}

TEST(ChartPainter, PieSharesKeepPositivePartsLargestFirst)
{
    struct Case
    {
        QList<Part> parts;
        QStringList order;
        QList<double> fractions;
    };
    const QList<Case> cases = {
        {{{"Rent", 300}, {"Salary", 400}, {"Office", 0}, {"Refund", -50}},
         {"Salary", "Rent"},
         {4.0 / 7, 3.0 / 7}},
        {{{"A", 1}, {"B", 2}, {"C", 1}}, {"B", "A", "C"}, {0.5, 0.25, 0.25}},
        {{{"Only", 12.5}}, {"Only"}, {1.0}},
        {{{"Zero", 0}, {"Minus", -1}}, {}, {}},
        {{}, {}, {}},
    };
    for (const Case &c : cases) {
        const QList<Share> shares = ChartPainter::pieShares(c.parts);
        EXPECT_EQ(names(shares), c.order);
        ASSERT_EQ(shares.size(), c.fractions.size());
        for (qsizetype i = 0; i < shares.size(); ++i) {
            EXPECT_DOUBLE_EQ(shares[i].fraction, c.fractions[i]) << shares[i].name.toStdString();
            EXPECT_EQ(shares[i].color, ChartPainter::colorAt(int(i)));
        }
    }
}

TEST(ChartPainter, ColoursPastThePaletteStayDistinct)
{
    const int count = int(ChartPainter::palette().size());
    QList<QColor> colors;
    for (int i = 0; i < 3 * count; ++i) {
        EXPECT_FALSE(colors.contains(ChartPainter::colorAt(i))) << i;
        colors.append(ChartPainter::colorAt(i));
    }
}

TEST(ChartPainter, PieDrawsSlicesClockwiseFromTwelveWithALegend)
{
    WithLocale locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    const QList<Share> shares = ChartPainter::pieShares({{"Rent", 250}, {"Salary", 500}, {"Office", 250}});
    PrintRecording recording;
    FixedWidthMeasurer measurer;
    ChartPainter chart(recording, measurer);
    chart.drawPie(shares, QRectF(0, 0, 400, 200));

    const QList<PrintItem> slices = itemsOf(recording, PrintItem::Kind::Shape);
    ASSERT_EQ(slices.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(slices[i].color, ChartPainter::colorAt(i));
    EXPECT_EQ(itemsOf(recording, PrintItem::Kind::Line).size(), 3)
        << "one white rule between each two slices";
    EXPECT_EQ(recording.texts(), (QStringList{"50.00%", "Salary", "25.00%", "Rent", "25.00%", "Office"}));
    const QList<PrintItem> swatches = itemsOf(recording, PrintItem::Kind::Fill);
    ASSERT_EQ(swatches.size(), 3);
    EXPECT_EQ(swatches[0].color, ChartPainter::colorAt(0));
    EXPECT_GT(swatches[0].box.left(), slices[0].box.right()) << "the legend stands beside the pie";
    EXPECT_LE(recording.extent(), 200);

    // Salary covers 12 to 6 o'clock on the right, Rent 6 to 9, Office 9 to 12.
    const QRectF circle = slices[0].box.united(slices[1].box).united(slices[2].box);
    const QImage image = rendered(recording, QSize(400, 200));
    EXPECT_EQ(colorAtAngle(image, circle.center(), circle.width() / 2, 90), ChartPainter::colorAt(0).rgb());
    EXPECT_EQ(colorAtAngle(image, circle.center(), circle.width() / 2, 225), ChartPainter::colorAt(1).rgb());
    EXPECT_EQ(colorAtAngle(image, circle.center(), circle.width() / 2, 315), ChartPainter::colorAt(2).rgb());
}

TEST(ChartPainter, OneShareIsAWholeDiscAndNoSharesDrawNothing)
{
    WithLocale locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    FixedWidthMeasurer measurer;
    PrintRecording whole;
    ChartPainter(whole, measurer).drawPie(ChartPainter::pieShares({{"Rent", 80}}), QRectF(0, 0, 300, 120));
    EXPECT_TRUE(itemsOf(whole, PrintItem::Kind::Line).isEmpty());
    EXPECT_EQ(whole.texts(), (QStringList{"100.00%", "Rent"}));
    const QRectF circle = itemsOf(whole, PrintItem::Kind::Shape).value(0).box;
    const QImage image = rendered(whole, QSize(300, 120));
    for (qreal angle : {10.0, 100.0, 190.0, 280.0, 350.0})
        EXPECT_EQ(colorAtAngle(image, circle.center(), circle.width() / 2, angle),
                  ChartPainter::colorAt(0).rgb())
            << angle;

    PrintRecording empty;
    ChartPainter(empty, measurer).drawPie({}, QRectF(0, 0, 300, 120));
    EXPECT_TRUE(empty.items().isEmpty());
}

TEST(ChartPainter, LongNamesAreCutBeforeThePercent)
{
    WithLocale locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    FixedWidthMeasurer measurer;
    PrintRecording recording;
    ChartPainter chart(recording, measurer);
    chart.drawPie(ChartPainter::pieShares({{QString(80, QLatin1Char('x')), 1}}), QRectF(0, 0, 300, 100));
    const QList<PrintItem> texts = itemsOf(recording, PrintItem::Kind::Text);
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts[1].text.endsWith(QChar(0x2026)));
    EXPECT_LE(texts[1].box.right(), texts[0].box.left());
}

TEST(ChartPainter, HeightFitsTheLegendOfManyShares)
{
    FixedWidthMeasurer measurer;
    PrintRecording recording;
    ChartPainter chart(recording, measurer);
    EXPECT_EQ(chart.pieHeight(1, 523), 200);
    QList<Part> parts;
    for (int i = 0; i < 30; ++i)
        parts.append({QStringLiteral("Type %1").arg(i), 1.0 + i});
    const qreal height = chart.pieHeight(30, 523);
    EXPECT_GT(height, 200);
    chart.drawPie(ChartPainter::pieShares(parts), QRectF(0, 0, 523, height));
    EXPECT_LE(recording.extent(), height);
}

TEST(ChartView, PaintsItsDrawingAndNothingWhenCleared)
{
    ChartView view;
    view.resize(300, 160);
    view.setDrawing([](ChartPainter &chart, const QRectF &area) {
        chart.drawPie(ChartPainter::pieShares({{"Rent", 1}}), area);
    });
    const QImage image = view.grab().toImage();
    const qreal diameter = 300 * 0.45 - 24 * 0.45;
    EXPECT_EQ(image.pixel(QPointF(12 + diameter / 2, 80).toPoint()), ChartPainter::colorAt(0).rgb());
    view.clear();
    EXPECT_TRUE(view.isEmpty());
    EXPECT_EQ(view.grab().toImage().pixel(QPointF(12 + diameter / 2, 80).toPoint()), QColor(Qt::white).rgb());
}

} // namespace
