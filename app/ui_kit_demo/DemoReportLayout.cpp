#include "DemoReportLayout.h"

#include <QPainterPath>

#include <algorithm>
#include <numeric>

DemoReportLayout::DemoReportLayout(const QList<QStringList> &rows) : m_rows(rows) {}

qreal DemoReportLayout::drawRow(PrintRecording &recording, const QStringList &cells, qreal top, bool heading)
{
    const QStringList nameLines =
        heading ? QStringList{cells.value(0)} : splitRow(cells.value(0), m_widths[0] - 4);
    const qreal height = rowHeight * static_cast<qreal>(nameLines.size());
    const QFont &font = heading ? colTitleFont() : colDataFont();
    const QColor colour = heading ? titleColor() : QColor(Qt::black);
    if (heading)
        recording.addFill(QRectF(0, top, std::accumulate(m_widths.begin(), m_widths.end(), 0.0), height),
                          QColor::fromRgbF(0.93f, 0.93f, 0.93f));
    for (qsizetype line = 0; line < nameLines.size(); ++line)
        recording.addText(QRectF(3, top + rowHeight * static_cast<qreal>(line), m_widths[0] - 4, rowHeight),
                          Qt::AlignLeft | Qt::AlignVCenter, nameLines[line], font, colour);
    qreal x = m_widths[0];
    for (qsizetype column = 1; column < m_widths.size(); ++column) {
        const int alignment = (heading ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter;
        recording.addText(QRectF(x + 2, top, m_widths[column] - 5, rowHeight), alignment, cells.value(column),
                          font, colour);
        x += m_widths[column];
    }
    const qreal total = std::accumulate(m_widths.begin(), m_widths.end(), 0.0);
    QPainterPath rules;
    addColumnLines(rules, m_widths, 0, top, top + height, total);
    rules.moveTo(0, top + height);
    rules.lineTo(total, top + height);
    recording.addPath(rules, tableBorderColor(), 0.5);
    return top + height;
}

void DemoReportLayout::drawContent(PrintRecording &recording)
{
    printLogo(recording);
    const qreal titleTop = delta();
    recording.addText(QRectF(0, titleTop, size().width(), 34), Qt::AlignLeft | Qt::AlignVCenter, title(),
                      titleFont(), titleColor());
    qreal top = titleTop + 44;
    const qreal total = std::accumulate(m_widths.begin(), m_widths.end(), 0.0);
    recording.addLine(QLineF(0, top, total, top), tableBorderColor(), 0.5);
    top = drawRow(recording, {tr("Name"), tr("Unit"), tr("Qty"), tr("Sum")}, top, true);
    for (const QStringList &row : m_rows)
        top = drawRow(recording, row, top, false);
}
