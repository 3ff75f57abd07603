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

// A pane of the page's narrowest width: the pie gives way so that the name shows whole.
TEST(ChartPainter, ThePieGivesWayToWholeNames)
{
    WithLocale locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    FixedWidthMeasurer measurer;
    PrintRecording recording;
    ChartPainter(recording, measurer)
        .drawPie(ChartPainter::pieShares({{"Premises and rent", 3}, {"Fuel", 1}}), QRectF(0, 0, 276, 400));
    EXPECT_EQ(recording.texts(), (QStringList{"75.00%", "Premises and rent", "25.00%", "Fuel"}));
    const QList<PrintItem> texts = itemsOf(recording, PrintItem::Kind::Text);
    EXPECT_LE(texts[1].box.right(), texts[0].box.left());
    EXPECT_GE(itemsOf(recording, PrintItem::Kind::Shape).value(0).box.width(), 90);
}

// The pane beside the table on a laptop screen: names that a pie worth drawing leaves no room
// for go under the pie whole; a pane too low for that keeps them beside, cut.
TEST(ChartPainter, TheLegendGoesUnderThePieWhenNamesWouldBeCutBesideIt)
{
    WithLocale locale{QLocale(QLocale::English, QLocale::UnitedStates)};
    FixedWidthMeasurer measurer(7);
    const QList<Share> shares =
        ChartPainter::pieShares({{"Spending type 1", 50}, {"Spending type 2", 26}, {"Spending type 3", 24}});

    PrintRecording tall;
    ChartPainter(tall, measurer).drawPie(shares, QRectF(0, 0, 276, 560));
    EXPECT_EQ(tall.texts(), (QStringList{"50.00%", "Spending type 1", "26.00%", "Spending type 2", "24.00%",
                                         "Spending type 3"}));
    const QList<PrintItem> slices = itemsOf(tall, PrintItem::Kind::Shape);
    const QRectF pie = slices[0].box.united(slices[1].box).united(slices[2].box);
    EXPECT_GE(pie.width(), 90);
    for (const PrintItem &swatch : itemsOf(tall, PrintItem::Kind::Fill))
        EXPECT_GT(swatch.box.top(), pie.bottom());
    EXPECT_LE(tall.extent(), 560);

    PrintRecording low;
    ChartPainter(low, measurer).drawPie(shares, QRectF(0, 0, 276, 120));
    const QList<PrintItem> texts = itemsOf(low, PrintItem::Kind::Text);
    ASSERT_EQ(texts.size(), 6);
    EXPECT_TRUE(texts[1].text.endsWith(QChar(0x2026)));
    EXPECT_GT(itemsOf(low, PrintItem::Kind::Fill).value(0).box.left(),
              itemsOf(low, PrintItem::Kind::Shape).value(0).box.right());
}

// Titles wider than a period's 100 points go on in further lines; the series are named over
// the chart in their colours.
TEST(ChartPainter, LineTitlesNeverOverlapAndTheSeriesHaveALegend)
{
    PrintRecording recording;
    FixedWidthMeasurer measurer(7);
    const QList<ChartPainter::Line> lines = {{QStringLiteral("Selling"), {20, 5}, Qt::blue},
                                             {QStringLiteral("Margin"), {10, 0}, Qt::green}};
    ChartPainter(recording, measurer)
        .drawLines(lines, {QStringLiteral("1.11.15 - 30.11.15"), QStringLiteral("1.12.15 - 31.12.15")},
                   QRectF(0, 0, 400, 300));
    const QStringList texts = recording.texts();
    EXPECT_EQ(texts.mid(texts.size() - 6),
              (QStringList{"1.11.15 -", "30.11.15", "1.12.15 -", "31.12.15", "Selling", "Margin"}));
    QList<QRectF> titleBoxes;
    for (const PrintItem &item : itemsOf(recording, PrintItem::Kind::Text)) {
        if (item.text.contains(QLatin1Char('.')))
            titleBoxes.append(item.box);
    }
    ASSERT_EQ(titleBoxes.size(), 4);
    for (int k = 0; k < 2; ++k)
        EXPECT_FALSE(titleBoxes[k].intersects(titleBoxes[k + 2])) << k;
    EXPECT_LE(titleBoxes[3].bottom(), 300);
    const QList<PrintItem> swatches = itemsOf(recording, PrintItem::Kind::Fill);
    ASSERT_EQ(swatches.size(), 2);
    EXPECT_EQ(swatches[0].color, QColor(Qt::blue));
    EXPECT_EQ(swatches[1].color, QColor(Qt::green));
    EXPECT_LT(swatches[0].box.bottom(), 20) << "over the value axis, which starts 20 points down";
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

TEST(ChartPainter, ScaleTopIsTheNextStepOfTheLeadingPowerOfTen)
{
    struct Case
    {
        QList<double> values;
        qint64 top;
    };
    const Case cases[] = {
        {{0.5, 999, -5000}, 1000}, {{0, -3}, 1}, {{1000}, 2000}, {{12345.67}, 20000}, {{5.5}, 6},
        {{99999.99}, 100000},      {{}, 1}};
    for (const Case &c : cases)
        EXPECT_EQ(ChartPainter::scaleTop({{QStringLiteral("s"), c.values, Qt::red}}), c.top) << c.top;
}

TEST(ChartPainter, LinesDrawAxesGridLabelsTicksAndOneLinePerSeries)
{
    PrintRecording recording;
    FixedWidthMeasurer measurer;
    ChartPainter painter(recording, measurer);
    const QList<ChartPainter::Line> lines = {{QStringLiteral("Selling"), {20000, 5000, 10000}, Qt::blue},
                                             {QStringLiteral("Margin"), {1000, 0, -10}, Qt::green}};
    const QStringList titles = {QStringLiteral("1.3.15 - 31.3.15"), QStringLiteral("1.4.15 - 30.4.15"),
                                QStringLiteral("1.5.15 - 31.5.15")};
    // 400 high, top 30000 above 20000: six grid lines, labelled with the whole sixth times i.
    painter.drawLines(lines, titles, QRectF(0, 0, 600, 400));
    const QStringList expected = {QStringLiteral("5 000"),  QStringLiteral("10 000"),
                                  QStringLiteral("15 000"), QStringLiteral("20 000"),
                                  QStringLiteral("25 000"), QStringLiteral("30 000")};
    EXPECT_EQ(recording.texts(), expected + titles + QStringList({"Selling", "Margin"}));
    // Ticks under each period every 100 points from 120; the period axis ends at 400.
    QList<qreal> ticks;
    bool axisEndsAt400 = false;
    int selling = 0;
    for (const PrintItem &item : itemsOf(recording, PrintItem::Kind::Line)) {
        if (item.line.x1() == item.line.x2() && item.line.length() == 4)
            ticks.append(item.line.x1());
        axisEndsAt400 =
            axisEndsAt400 || (item.line.y1() == 350 && item.line.y2() == 350 && item.line.x2() == 400);
        if (item.color == Qt::blue) {
            EXPECT_EQ(item.lineWidth, 3.0);
            ++selling;
        }
    }
    EXPECT_EQ(ticks, (QList<qreal>{120, 220, 320}));
    EXPECT_TRUE(axisEndsAt400);
    EXPECT_EQ(selling, 2); // three points, two segments
    // The first value 50 + 20000 * (300 / 30000) up from the bottom.
    const auto sellingLine = std::find_if(recording.items().begin(), recording.items().end(),
                                          [](const PrintItem &item) { return item.color == Qt::blue; });
    EXPECT_DOUBLE_EQ(sellingLine->line.y1(), 400 - (50 + 20000 * 300.0 / 30000));

    // The labels count in whole sixths of the top: 20 000 over six lines reads 3 333 ... 19 998.
    PrintRecording sixths;
    ChartPainter(sixths, measurer)
        .drawLines({{QStringLiteral("s"), {12345}, Qt::red}}, {}, QRectF(0, 0, 600, 400));
    EXPECT_EQ(sixths.texts(), (QStringList{"3 333", "6 666", "9 999", "13 332", "16 665", "19 998", "s"}));

    PrintRecording nothing;
    ChartPainter(nothing, measurer).drawLines({}, titles, QRectF(0, 0, 600, 400));
    EXPECT_TRUE(nothing.items().isEmpty());
}
