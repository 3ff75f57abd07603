#include "ChartPainter.h"

#include "PrintRecording.h"
#include "TextMeasurer.h"

#include <Formatting.h>

#include <QPainterPath>
#include <QtMath>

#include <algorithm>

namespace {
constexpr qreal maxPieDiameter = 200;
constexpr qreal legendGap = 20;
constexpr qreal swatchSize = 10;
// A legend wider than this leaves names far from their percents, unless its names need it.
constexpr qreal maxLegendWidth = 240;
// A pie narrower than this is no picture; below it the legend's names are cut instead.
constexpr qreal minPieDiameter = 90;
constexpr qreal nameGap = 6;
constexpr qreal percentGap = 8;
// Room between two titles of the period axis.
constexpr qreal titleGap = 6;
constexpr qreal twelveOClock = 90; // degrees, counter-clockwise from three o'clock

// The text cut to the width, ending in an ellipsis when it had to be cut.
QString fitted(const QString &text, qreal width, const QFont &font, const TextMeasurer &measurer)
{
    if (measurer.width(text, font) <= width)
        return text;
    QString cut = text;
    while (!cut.isEmpty() && measurer.width(cut + QChar(0x2026), font) > width)
        cut.chop(1);
    return cut + QChar(0x2026);
}

QPointF onCircle(const QPointF &centre, qreal radius, qreal degrees)
{
    const qreal radians = qDegreesToRadians(degrees);
    return {centre.x() + radius * qCos(radians), centre.y() - radius * qSin(radians)};
}
} // namespace

ChartPainter::ChartPainter(PrintRecording &recording, const TextMeasurer &measurer)
    : m_recording(recording), m_measurer(measurer)
{
    m_font.setPixelSize(10);
}

const QList<QColor> &ChartPainter::palette()
{
    static const QList<QColor> colors = {
        QColor(0x1f, 0x5f, 0xa8), QColor(0xe0, 0x7b, 0x1a), QColor(0x3a, 0x9a, 0x47),
        QColor(0xc8, 0x3b, 0x3b), QColor(0x7e, 0x57, 0xb0), QColor(0x8c, 0x5a, 0x3c),
        QColor(0xd4, 0x6a, 0xa8), QColor(0x6b, 0x6b, 0x6b), QColor(0xa8, 0xa8, 0x1f),
        QColor(0x1f, 0xa8, 0xb0),
    };
    return colors;
}

QColor ChartPainter::colorAt(int index)
{
    const QList<QColor> &colors = palette();
    const int round = index / static_cast<int>(colors.size());
    return colors.at(index % colors.size()).lighter(100 + 35 * round);
}

QList<ChartPainter::Share> ChartPainter::pieShares(const QList<Part> &parts)
{
    QList<Part> positive;
    double sum = 0;
    for (const Part &part : parts) {
        if (part.value > 0 && qIsFinite(part.value)) {
            positive.append(part);
            sum += part.value;
        }
    }
    std::stable_sort(positive.begin(), positive.end(),
                     [](const Part &a, const Part &b) { return a.value > b.value; });
    QList<Share> shares;
    for (const Part &part : positive)
        shares.append({part.name, part.value, part.value / sum, colorAt(static_cast<int>(shares.size()))});
    return shares;
}

qreal ChartPainter::legendRowHeight() const
{
    return std::max(m_measurer.lineHeight(m_font), swatchSize) + 4;
}

qreal ChartPainter::pieDiameter(qreal width) const
{
    return std::min(maxPieDiameter, width * 0.45);
}

qreal ChartPainter::pieHeight(int shareCount, qreal width) const
{
    return std::max(pieDiameter(width), shareCount * legendRowHeight());
}

qreal ChartPainter::legendWidth(const QList<Share> &shares) const
{
    qreal widest = 0;
    for (const Share &share : shares)
        widest = std::max(widest, m_measurer.width(share.name, m_font) + percentGap +
                                      m_measurer.width(Formatting::percentText(share.fraction), m_font));
    return swatchSize + nameGap + widest;
}

// The pie gives way to the legend, down to a size still worth drawing, so names show whole;
// where even that pie leaves the names too little room and the area is tall enough, the legend
// goes under the pie and takes the whole width.
void ChartPainter::drawPie(const QList<Share> &shares, const QRectF &area)
{
    if (shares.isEmpty())
        return;
    const qreal legend = legendWidth(shares);
    const qreal legendHeight = shares.size() * legendRowHeight();
    const qreal besideRoom = area.width() - legendGap - legend;
    const qreal stackedDiameter =
        std::min(pieDiameter(area.width()), area.height() - legendGap - legendHeight);
    if (besideRoom < minPieDiameter && stackedDiameter >= minPieDiameter) {
        const qreal top = area.top() + (area.height() - stackedDiameter - legendGap - legendHeight) / 2;
        drawSlices(shares, QRectF(area.left() + (area.width() - stackedDiameter) / 2, top, stackedDiameter,
                                  stackedDiameter));
        drawLegend(shares, area.left(), top + stackedDiameter + legendGap,
                   std::min(area.right(), area.left() + std::max(maxLegendWidth, legend)));
        return;
    }
    const qreal diameter =
        std::min({pieDiameter(area.width()), area.height(), std::max(minPieDiameter, besideRoom)});
    const QRectF circle(area.left(), area.top() + (area.height() - diameter) / 2, diameter, diameter);
    drawSlices(shares, circle);
    const qreal legendTop = std::max(area.top(), circle.center().y() - legendHeight / 2);
    const qreal legendLeft = circle.right() + legendGap;
    drawLegend(shares, legendLeft, legendTop,
               std::min(area.right(), legendLeft + std::max(maxLegendWidth, legend)));
}

void ChartPainter::drawSlices(const QList<Share> &shares, const QRectF &circle)
{
    const QPointF centre = circle.center();
    qreal start = twelveOClock;
    QList<qreal> starts;
    for (const Share &share : shares) {
        const qreal span = -360.0 * share.fraction;
        QPainterPath slice(centre);
        slice.arcTo(circle, start, span);
        slice.closeSubpath();
        m_recording.addShape(slice, share.color);
        starts.append(start);
        start += span;
    }
    if (shares.size() > 1) {
        for (qreal angle : starts)
            m_recording.addLine(QLineF(centre, onCircle(centre, circle.width() / 2, angle)), Qt::white, 1.5);
    }
}

void ChartPainter::drawLegend(const QList<Share> &shares, qreal left, qreal top, qreal right)
{
    const qreal rowHeight = legendRowHeight();
    const qreal textHeight = m_measurer.lineHeight(m_font);
    qreal y = top;
    for (const Share &share : shares) {
        m_recording.addFill(QRectF(left, y + (rowHeight - swatchSize) / 2, swatchSize, swatchSize),
                            share.color);
        const QString percent = Formatting::percentText(share.fraction);
        const qreal percentWidth = m_measurer.width(percent, m_font);
        const qreal textTop = y + (rowHeight - textHeight) / 2;
        m_recording.addText(QRectF(right - percentWidth, textTop, percentWidth, textHeight),
                            Qt::AlignRight | Qt::AlignVCenter, percent, m_font, Qt::black);
        const qreal nameLeft = left + swatchSize + nameGap;
        const qreal nameWidth = std::max<qreal>(0, right - percentWidth - percentGap - nameLeft);
        const QString name = fitted(share.name, nameWidth, m_font, m_measurer);
        m_recording.addText(QRectF(nameLeft, textTop, m_measurer.width(name, m_font), textHeight),
                            Qt::AlignLeft | Qt::AlignVCenter, name, m_font, Qt::black);
        y += rowHeight;
    }
}

qint64 ChartPainter::scaleTop(const QList<Line> &lines)
{
    double top = 0;
    for (const Line &line : lines) {
        for (double value : line.values) {
            if (value > top && qIsFinite(value))
                top = value;
        }
    }
    const qint64 whole = static_cast<qint64>(std::min(top, 1e17));
    qint64 power = 1;
    while (power * 10 <= whole)
        power *= 10;
    return power * (whole / power + 1);
}

void ChartPainter::drawDashed(QPainterPath &path, const QPointF &from, qreal length) const
{
    for (qreal x = 0; x < length; x += 2) {
        path.moveTo(from.x() + x, from.y());
        path.lineTo(from.x() + std::min(x + 1, length), from.y());
    }
}

// Heights are measured up from the bottom of the area, as the chart is laid out; `up` turns one
// into a distance from the top, as the recording keeps it.
void ChartPainter::drawLines(const QList<Line> &lines, const QStringList &periodTitles, const QRectF &area)
{
    if (lines.isEmpty())
        return;
    const qreal height = area.height();
    const auto x = [&area](qreal fromLeft) { return area.left() + fromLeft; };
    const auto up = [&area, height](qreal fromBottom) { return area.top() + height - fromBottom; };
    const qint64 top = scaleTop(lines);
    const qreal perUnit = (height - 100) / top;
    const int gridLines = static_cast<int>(height - 100) / 50;
    const qreal axisEnd = 100.0 * (periodTitles.size() + 1);

    QPainterPath axes;
    axes.moveTo(x(70), up(50));
    axes.lineTo(x(70), up(height - 20));
    axes.moveTo(x(70), up(50));
    axes.lineTo(x(axisEnd), up(50));
    m_recording.addPath(axes, Qt::black, 0.5);

    const qreal textHeight = m_measurer.lineHeight(m_font);
    QPainterPath grid;
    for (int i = 1; i <= gridLines; ++i) {
        const qreal y = 50 + perUnit * (static_cast<double>(top) / gridLines * i);
        drawDashed(grid, QPointF(x(71), up(y)), axisEnd - 5 - 71);
        const QString label = Formatting::wholeNumberText(top / gridLines * i);
        const qreal width = m_measurer.width(label, m_font);
        m_recording.addText(QRectF(x(65 - width), up(y + 2) - textHeight / 2, width, textHeight),
                            Qt::AlignRight | Qt::AlignVCenter, label, m_font, Qt::black);
    }
    if (gridLines > 0)
        m_recording.addPath(grid, Qt::black, 0.2);

    QPainterPath ticks;
    for (qsizetype k = 0; k < periodTitles.size(); ++k) {
        const qreal centre = 120 + 100.0 * k;
        qreal lineTop = up(48);
        for (const QString &part : titleLines(periodTitles.at(k), 100 - titleGap)) {
            const qreal width = m_measurer.width(part, m_font);
            m_recording.addText(QRectF(x(centre - width / 2), lineTop, width, textHeight), Qt::AlignCenter,
                                part, m_font, Qt::black);
            lineTop += textHeight;
        }
        ticks.moveTo(x(centre), up(52));
        ticks.lineTo(x(centre), up(48));
    }
    if (!periodTitles.isEmpty())
        m_recording.addPath(ticks, Qt::black, 0.2);

    for (const Line &line : lines) {
        QPainterPath path;
        for (qsizetype k = 0; k < line.values.size(); ++k) {
            const QPointF point(x(120 + 100.0 * k), up(50 + line.values.at(k) * perUnit));
            if (k == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        m_recording.addPath(path, line.color, 3.0);
    }
    drawLinesLegend(lines, QPointF(x(70), area.top()), area.right());
}

// A title wider than its room goes on in further lines, broken at its blanks (a period's
// "1.3.15 - 31.3.15" as "1.3.15 -" over "31.3.15"), so neighbouring titles never overlap.
QStringList ChartPainter::titleLines(const QString &title, qreal room) const
{
    QStringList lines;
    for (const QString &word : title.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString joined = lines.isEmpty() ? word : lines.last() + QLatin1Char(' ') + word;
        if (!lines.isEmpty() && (m_measurer.width(joined, m_font) <= room || word.size() == 1))
            lines.last() = joined;
        else
            lines.append(word);
    }
    return lines;
}

// One row over the chart: a swatch and the name of each series, in their order.
void ChartPainter::drawLinesLegend(const QList<Line> &lines, const QPointF &topLeft, qreal right)
{
    const qreal rowHeight = legendRowHeight();
    const qreal textHeight = m_measurer.lineHeight(m_font);
    qreal left = topLeft.x();
    for (const Line &line : lines) {
        const qreal width = m_measurer.width(line.name, m_font);
        if (left + swatchSize + nameGap + width > right && left > topLeft.x())
            break;
        m_recording.addFill(QRectF(left, topLeft.y() + (rowHeight - swatchSize) / 2, swatchSize, swatchSize),
                            line.color);
        m_recording.addText(QRectF(left + swatchSize + nameGap, topLeft.y() + (rowHeight - textHeight) / 2,
                                   width, textHeight),
                            Qt::AlignLeft | Qt::AlignVCenter, line.name, m_font, Qt::black);
        left += swatchSize + nameGap + width + legendGap;
    }
}
