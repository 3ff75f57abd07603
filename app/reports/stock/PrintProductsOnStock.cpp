#include "PrintProductsOnStock.h"

#include "ReportStockRow.h"
#include "StockReportTable.h"

#include <Formatting.h>
#include <PrintRecording.h>

#include <QPainterPath>

PrintProductsOnStock::PrintProductsOnStock(qsizetype warehouses, QObject *parent)
    : PrintReport(warehouses > 1 ? QSizeF(portraitHeight, portraitWidth)
                                 : QSizeF(portraitWidth, portraitHeight),
                  parent),
      m_many(warehouses > 1)
{
    m_titles = {tr("Name"), tr("Unit"), tr("Base cost")};
    for (int i = 0; i < (m_many ? 2 : 1); ++i)
        m_titles << tr("Qty") << tr("Sum") << tr("Reserve");
    if (m_many)
        m_titles << tr("Qty") << tr("Sum");
    m_colWidth = m_many ? QList<qreal>{170, 40, 60, 60, 60, 60, 60, 60, 60, 60, 60}
                        : QList<qreal>{160, 40, 80, 80, 80, 80};
    QList<PrintTableColumn> columns;
    for (qsizetype i = 0; i < m_titles.size(); ++i) {
        const Qt::Alignment alignment = i == 0 ? Qt::AlignLeft : i == 1 ? Qt::AlignHCenter : Qt::AlignRight;
        columns.append(PrintTableColumn{m_titles.at(i), m_colWidth.at(i), alignment, i == 0});
    }
    setColumns(columns);
    setTitle(tr("Products On Warehouses Report"));
}

void PrintProductsOnStock::setReport(const StockReportTable &table)
{
    m_stockNames = table.warehouseNames();
    QString line = tr("Products On Warehouses: ");
    for (const QString &name : std::as_const(m_stockNames))
        line += QLatin1Char('\'') + name + QStringLiteral("' ");
    setPeriodLine(line + tr(" on date: ") + Formatting::shortDateText(table.date()));
    setRows(printRows(table));
    // The band line of warehouse names stands above the table's captions.
    setSize(QSizeF(size().width(), this->table().bottom(firstTableTop())));
}

QList<PrintTableRow> PrintProductsOnStock::printRows(const StockReportTable &table) const
{
    QList<PrintTableRow> rows;
    for (const ReportStockRow *row : table.reportRows()) {
        if (row->kind() == ReportRow::Kind::Title)
            continue;
        const bool product = row->kind() == ReportRow::Kind::Item;
        PrintTableRow printed;
        printed.style = row->kind() == ReportRow::Kind::Total ? PrintTableRow::Style::Total
                        : product                             ? PrintTableRow::Style::Item
                                                              : PrintTableRow::Style::Group;
        PrintTableCell name{row->indentedName(), QColor(), {}};
        if (row->kind() == ReportRow::Kind::Total)
            name.alignment = Qt::AlignRight;
        printed.cells = {name,
                         {product ? row->unit() : QString(), QColor(), {}},
                         {product ? Formatting::amountText(row->cost()) : QString(), QColor(), {}}};
        for (qsizetype column = 0; column < m_stockNames.size(); ++column) {
            const StockData stock = table.stockData(*row, column);
            for (const Decimal &value : {stock.amount, stock.sum, stock.reserv})
                printed.cells.append({Formatting::amountTextOrBlank(value), QColor(), {}});
        }
        if (m_many) {
            printed.cells.append({Formatting::amountTextOrBlank(table.amountTotal(*row)), QColor(), {}});
            printed.cells.append({Formatting::amountTextOrBlank(table.sumTotal(*row)), QColor(), {}});
        }
        rows.append(printed);
    }
    return rows;
}

void PrintProductsOnStock::drawContent(PrintRecording &recording)
{
    printLogo(recording);
    drawHeading(recording);
    if (m_many)
        drawGroupBand(recording, tableTop());
    table().draw(recording, firstTableTop());
}

void PrintProductsOnStock::drawGroupBand(PrintRecording &recording, qreal top) const
{
    const PrintTable &printed = table();
    const qreal left = printed.options().left;
    recording.addFill(QRectF(left, top, printed.width(), groupBandHeight), titleColor());
    // Each warehouse's name over its three columns, "Total" over the last two.
    const QStringList groups = m_stockNames + QStringList{tr("Total")};
    QPainterPath rules;
    for (qsizetype group = 0; group < groups.size(); ++group) {
        const qsizetype first = 3 + 3 * group;
        const qsizetype last = std::min<qsizetype>(first + 2, m_colWidth.size() - 1);
        const qreal from = printed.columnLeft(first);
        const qreal to = printed.columnLeft(last) + m_colWidth.at(last);
        addTextAt(recording, groups.at(group), colTitleFont(), Qt::white, (from + to) / 2, top + 2,
                  Qt::AlignHCenter);
        rules.moveTo(from, top);
        rules.lineTo(from, top + groupBandHeight);
    }
    rules.moveTo(printed.columnLeft(3), top + groupBandHeight);
    rules.lineTo(left + printed.width(), top + groupBandHeight);
    recording.addPath(rules, Qt::white, 0.2);
    recording.addLine(QLineF(left, top, left + printed.width(), top), Qt::black, 0.2);
}
