#include "PrintMeasurement.h"

#include "Measurement.h"
#include "TextMeasurer.h"

#include <QPainterPath>

namespace {
constexpr qreal numberCentre = 16;
constexpr qreal nameCentre = 226.5;
constexpr qreal shortCentre = 472;
constexpr qreal nameLeft = 35;
constexpr qreal bandHeight = 15;
constexpr qreal tableGap = 40;
constexpr qreal lineWidth = 0.2;
constexpr qreal pageBreakGap = 10;
const QList<qreal> columnWidths{30, 391, 100};
} // namespace

PrintMeasurement::PrintMeasurement(const QSizeF &size, QObject *parent)
    : PrintView(size, parent), m_titles{QStringLiteral("#"), tr("Name"), tr("Short")}
{}

void PrintMeasurement::setMeasurements(const QList<const Measurement *> &measurements)
{
    setData();
    m_measurements = measurements;
    setSize(QSizeF(size().width(), 41 + static_cast<qreal>(m_measurements.size() + 2) * rowHeight + delta()));
}

void PrintMeasurement::drawContent(PrintRecording &recording)
{
    printLogo(recording);
    drawTitle(recording);
    drawTable(recording);
}

void PrintMeasurement::addText(PrintRecording &recording, const QString &text, const QFont &font,
                               const QColor &color, qreal x, qreal top, bool centred) const
{
    const qreal width = measurer().width(text, font);
    const qreal left = centred ? x - width / 2 : x;
    recording.addText(QRectF(left, top, width, measurer().lineHeight(font)), Qt::AlignLeft | Qt::AlignTop,
                      text, font, color);
}

void PrintMeasurement::drawTitle(PrintRecording &recording) const
{
    // Right-aligned 10 points from the right edge, its lower edge 30 points below the logo.
    const qreal width = measurer().width(title(), titleFont());
    const qreal height = measurer().lineHeight(titleFont());
    recording.addText(QRectF(size().width() - width - 10, 30 + delta() - height, width, height),
                      Qt::AlignLeft | Qt::AlignTop, title(), titleFont(), titleColor());
}

void PrintMeasurement::drawColumnTitles(PrintRecording &recording, qreal top) const
{
    const qreal centres[] = {numberCentre, nameCentre, shortCentre};
    for (qsizetype column = 0; column < m_titles.size(); ++column)
        addText(recording, m_titles.at(column), colTitleFont(), Qt::white, centres[column], top + 2, true);
}

void PrintMeasurement::drawRow(PrintRecording &recording, qsizetype index, qreal top) const
{
    const Measurement &unit = *m_measurements.at(index);
    addText(recording, QString::number(index + 1), dataFont(), Qt::black, numberCentre, top, true);
    addText(recording, unit.valueForIdentifier(QStringLiteral("name")).toString(), dataFont(), Qt::black,
            nameLeft, top, false);
    addText(recording, unit.valueForIdentifier(QStringLiteral("shorthand")).toString(), dataFont(), Qt::black,
            shortCentre, top, true);
}

void PrintMeasurement::drawTable(PrintRecording &recording) const
{
    const qreal width = size().width();
    const float pageHeight = calculatePrintHeight();
    QPainterPath lines;
    auto ruleAt = [&](qreal depth) {
        lines.moveTo(1, depth);
        lines.lineTo(width - 1, depth);
    };
    qreal depth = delta() + tableGap;
    qreal segmentTop = depth;
    int page = 1;
    recording.addFill(QRectF(1, depth, width - 2, bandHeight), titleColor());
    ruleAt(depth);
    drawColumnTitles(recording, depth);
    depth += bandHeight;
    ruleAt(depth);
    for (qsizetype index = 0; index < m_measurements.size(); ++index) {
        drawRow(recording, index, depth);
        depth += rowHeight;
        ruleAt(depth);
        // No room left for another row: close this page's column lines and go on below the
        // top of the next page.
        if (static_cast<qreal>(pageHeight * static_cast<float>(page)) - depth <= rowHeight) {
            addColumnLines(lines, columnWidths, 1, segmentTop, depth, width - 2);
            ++page;
            depth += rowHeight + pageBreakGap;
            segmentTop = depth;
            ruleAt(depth);
        }
    }
    addColumnLines(lines, columnWidths, 1, segmentTop, depth, width - 2);
    recording.addPath(lines, tableBorderColor(), lineWidth);
}
