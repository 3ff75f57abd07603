#include "PrintReport.h"

#include "AlertPresenter.h"
#include "TextMeasurer.h"

#include <Formatting.h>
#include <ReportTable.h>

#include <algorithm>

namespace {
constexpr qreal headingGap = 30;
constexpr qreal periodGap = 40;
constexpr qreal headingRight = 10;
constexpr qreal periodRight = 12;
constexpr qreal pictureGap = 20;

PrintTableRow::Style styleOf(ReportRow::Kind kind)
{
    switch (kind) {
    case ReportRow::Kind::Title:
        return PrintTableRow::Style::Title;
    case ReportRow::Kind::Group:
        return PrintTableRow::Style::Group;
    case ReportRow::Kind::Total:
        return PrintTableRow::Style::Total;
    case ReportRow::Kind::Item:
        break;
    }
    return PrintTableRow::Style::Item;
}
} // namespace

PrintReport::PrintReport(const QSizeF &size, QObject *parent) : PrintView(size, parent), m_table(*this, {})
{
    m_table.options().width = size.width() - 2;
}

PrintReport::~PrintReport() = default;

void PrintReport::setColumns(QList<PrintTableColumn> columns)
{
    m_table.setColumns(std::move(columns));
}

void PrintReport::setRows(QList<PrintTableRow> rows)
{
    setData();
    m_table.setRows(std::move(rows));
    layOut();
}

QList<PrintTableColumn> PrintReport::printColumns(const ReportTable &table)
{
    QList<PrintTableColumn> columns;
    for (const ReportColumn &column : table.columns()) {
        const Qt::Alignment horizontal = column.alignment & Qt::AlignHorizontal_Mask;
        columns.append(PrintTableColumn{column.title, column.printWidth, horizontal, column.wrap});
    }
    return columns;
}

void PrintReport::fitColumns(qsizetype giver, qreal giverMinimum)
{
    m_table.fitColumns(giver, giverMinimum);
    setSize(QSizeF(std::max(size().width(), m_table.options().left + m_table.width() + 1), size().height()));
    layOut();
}

void PrintReport::setTable(const ReportTable &table)
{
    setColumns(printColumns(table));
    QList<PrintTableRow> rows;
    for (const ReportRow *row : table.rows().shownDepthFirst())
        rows.append(PrintTableRow::of(table.cells(*row), styleOf(row->kind())));
    setRows(std::move(rows));
}

QString PrintReport::periodLine() const
{
    if (!m_periodLine.isEmpty())
        return m_periodLine;
    return m_period.isValid() ? m_target + m_period.caption() : QString();
}

void PrintReport::setPictureDrawing(PictureDrawing draw, const QSizeF &size)
{
    m_picture = std::move(draw);
    m_pictureSize = size;
    layOut();
}

bool PrintReport::printOrRefuse(const QString &emptyMessage, QObject *sender)
{
    if (isEmpty()) {
        AlertPresenter::current().runModal(AlertRequest::notice(emptyMessage, {}));
        return false;
    }
    return print(sender);
}

qreal PrintReport::pictureTop(qreal tableBottom) const
{
    return tableBottom + pictureGap;
}

void PrintReport::layOut()
{
    qreal bottom = m_table.bottom(tableTop());
    if (m_picture)
        bottom = pictureTop(bottom) + m_pictureSize.height();
    setSize(QSizeF(size().width(), bottom));
}

void PrintReport::drawHeading(PrintRecording &recording) const
{
    const qreal width = size().width();
    addTextAt(recording, title(), titleFont(), titleColor(), width - headingRight,
              headingGap + delta() - measurer().lineHeight(titleFont()), Qt::AlignRight);
    const QString line = periodLine();
    if (line.isEmpty())
        return;
    addTextAt(recording, line, colDataFont(), Qt::black, width - periodRight,
              periodGap + delta() - measurer().lineHeight(colDataFont()), Qt::AlignRight);
}

void PrintReport::drawContent(PrintRecording &recording)
{
    printLogo(recording);
    drawHeading(recording);
    const qreal bottom = m_table.draw(recording, tableTop());
    if (m_picture)
        m_picture(recording, QRectF(QPointF(1, pictureTop(bottom)), m_pictureSize));
}
