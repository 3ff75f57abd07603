#include "PrintFixedAssets.h"

#include <Formatting.h>
#include <Property.h>
#include <TextMeasurer.h>

#include <QPainterPath>

#include <functional>

namespace {
constexpr qreal tableGap = 45;
constexpr qreal bandHeight = 15;
constexpr qreal pageBreakGap = 15;
constexpr qreal lineWidth = 0.2;
constexpr qreal nameLeft = 34;
constexpr qreal descriptionLeft = 544;
constexpr qreal nameWrap = 194;
constexpr qreal descriptionWrap = 204;
const QList<qreal> columnWidths{30, 200, 50, 70, 70, 70, 50, 210};
const QList<qreal> columnCentres{16, 131, 256, 316, 386, 456, 516, 646};
} // namespace

// The one walk over the table's lines that both the drawing and the height follow, so the
// layout is exactly as tall as what it draws. Offsets are distances from the layout's top.
class PrintFixedAssets::TableWalk
{
public:
    struct Visit
    {
        // A printed line of row `position`; `line` 0 is the row's first.
        std::function<void(int position, int line, const QString &name, const QString &description,
                           qreal top)>
            line;
        // A horizontal rule across the table.
        std::function<void(qreal depth)> rule;
        // The vertical rules of a finished block of lines.
        std::function<void(qreal top, qreal bottom)> block;
    };

    TableWalk(const PrintFixedAssets &layout, const Visit &visit) : m_layout(layout), m_visit(visit) {}

    // Walks every row below the band; answers the offset where the table ends.
    qreal run(qreal offset)
    {
        m_pageHeight = m_layout.calculatePrintHeight();
        qreal blockTop = offset - bandHeight;
        for (int position = 0; position < m_layout.m_properties.size(); ++position) {
            const Property &row = *m_layout.m_properties.at(position);
            QStringList names = m_layout.nameLines(row);
            QStringList descriptions = m_layout.descriptionLines(row);
            for (int line = 0;; ++line) {
                m_visit.line(position, line, names.isEmpty() ? QString() : names.takeFirst(),
                             descriptions.isEmpty() ? QString() : descriptions.takeFirst(), offset);
                offset += rowHeight;
                const bool complete = names.isEmpty() && descriptions.isEmpty();
                if (complete)
                    m_visit.rule(offset);
                if (noRoomBelow(offset)) {
                    m_visit.block(blockTop, offset);
                    ++m_page;
                    offset += pageBreakGap;
                    blockTop = offset;
                    if (complete)
                        m_visit.rule(offset);
                }
                if (complete)
                    break;
            }
        }
        m_visit.block(blockTop, offset);
        return offset;
    }

private:
    // Whether the current page keeps less than a line and its gap below `offset`.
    bool noRoomBelow(qreal offset) const
    {
        const auto pageBottom = static_cast<qreal>(m_pageHeight * static_cast<float>(m_page));
        return pageBottom - offset <= rowHeight + 1;
    }

    const PrintFixedAssets &m_layout;
    const Visit &m_visit;
    float m_pageHeight = 0;
    int m_page = 1;
};

PrintFixedAssets::PrintFixedAssets(const QSizeF &size, QObject *parent)
    : PrintView(size, parent), m_titles{QStringLiteral("#"), tr("Name"),           tr("Date"),
                                        tr("Cost"),          tr("Residual Value"), tr("Depreciating"),
                                        tr("Period"),        tr("Description")}
{}

void PrintFixedAssets::setRows(const QList<const Property *> &rows)
{
    setData();
    m_properties = rows;
    setSize(QSizeF(size().width(), tableTop() + calculateTableHeight()));
}

qreal PrintFixedAssets::tableTop() const
{
    return delta() + tableGap;
}

QStringList PrintFixedAssets::nameLines(const Property &row) const
{
    return splitRow(row.valueForIdentifier(QStringLiteral("name")).toString(), nameWrap);
}

QStringList PrintFixedAssets::descriptionLines(const Property &row) const
{
    return splitRow(row.valueForIdentifier(QStringLiteral("description")).toString(), descriptionWrap);
}

double PrintFixedAssets::calculateTableHeight() const
{
    TableWalk::Visit nothing;
    nothing.line = [](int, int, const QString &, const QString &, qreal) {};
    nothing.rule = [](qreal) {};
    nothing.block = [](qreal, qreal) {};
    return TableWalk(*this, nothing).run(tableTop() + bandHeight) - tableTop();
}

void PrintFixedAssets::drawContent(PrintRecording &recording)
{
    printLogo(recording);
    drawHeading(recording);
    drawTable(recording);
}

void PrintFixedAssets::drawHeading(PrintRecording &recording) const
{
    const qreal right = size().width();
    // The title's lower edge 30 points below the logo, the total line's right under it.
    addTextAt(recording, title(), titleFont(), titleColor(), right - 10,
              30 + delta() - measurer().lineHeight(titleFont()), Qt::AlignRight);
    const QString totalLine = tr("Fixed Assets Total: ") + Formatting::plainNumberText(m_total) +
                              QStringLiteral("  ") + Formatting::shortDateTimeText(m_date);
    addTextAt(recording, totalLine, colDataFont(), Qt::black, right - 12,
              40 + delta() - measurer().lineHeight(colDataFont()), Qt::AlignRight);
}

void PrintFixedAssets::drawColumnTitles(PrintRecording &recording, qreal top) const
{
    for (qsizetype column = 0; column < m_titles.size(); ++column)
        addTextAt(recording, m_titles.at(column), colTitleFont(), Qt::white, columnCentres.at(column),
                  top + 2, Qt::AlignHCenter);
}

void PrintFixedAssets::drawFirstLine(PrintRecording &recording, int position, const Property &row,
                                     qreal top) const
{
    const QFont &font = colDataFont();
    addTextAt(recording, QString::number(position + 1), font, Qt::black, columnCentres.at(0), top,
              Qt::AlignHCenter);
    addTextAt(recording,
              Formatting::shortDateText(row.valueForIdentifier(QStringLiteral("date")).toDateTime()), font,
              Qt::black, columnCentres.at(2), top, Qt::AlignHCenter);
    addTextAt(recording, Formatting::amountText(row.innerBaseCost()), font, Qt::black, 348, top,
              Qt::AlignRight);
    addTextAt(recording, Formatting::amountText(row.innerCurrentCost()), font, Qt::black, 418, top,
              Qt::AlignRight);
    addTextAt(recording, row.isAmortized() ? QStringLiteral("yes") : QStringLiteral("no"), font, Qt::black,
              columnCentres.at(5), top, Qt::AlignHCenter);
    addTextAt(recording, QString::number(row.amortizationPeriod()), font, Qt::black, columnCentres.at(6), top,
              Qt::AlignHCenter);
}

void PrintFixedAssets::drawTable(PrintRecording &recording) const
{
    const qreal tableWidth = size().width() - 2;
    QPainterPath rules;
    const auto rule = [&](qreal depth) {
        rules.moveTo(1, depth);
        rules.lineTo(tableWidth + 1, depth);
    };
    const qreal top = tableTop();
    recording.addFill(QRectF(1, top, tableWidth, bandHeight), titleColor());
    rule(top);
    drawColumnTitles(recording, top);
    rule(top + bandHeight);

    TableWalk::Visit draw;
    draw.line = [&](int position, int line, const QString &name, const QString &description, qreal lineTop) {
        if (line == 0)
            drawFirstLine(recording, position, *m_properties.at(position), lineTop);
        // Wrapped lines keep their words' trailing blank; a blank line draws nothing.
        if (!name.trimmed().isEmpty())
            addTextAt(recording, name, colDataFont(), Qt::black, nameLeft, lineTop, Qt::AlignLeft);
        if (!description.trimmed().isEmpty())
            addTextAt(recording, description, colDataFont(), Qt::black, descriptionLeft, lineTop,
                      Qt::AlignLeft);
    };
    draw.rule = rule;
    draw.block = [&](qreal blockTop, qreal bottom) {
        addColumnLines(rules, columnWidths, 1, blockTop, bottom, tableWidth);
    };
    TableWalk(*this, draw).run(top + bandHeight);
    recording.addPath(rules, tableBorderColor(), lineWidth);
}
