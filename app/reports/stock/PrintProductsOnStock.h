#pragma once

#include <PrintReport.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

class StockReportTable;

// The printed stock report of one warehouse (six columns on a portrait page) or two (eleven
// columns on a landscape page: each warehouse's Qty, Sum and Reserve under its name, then Qty
// and Sum of both under "Total", the names on a band line above the captions). Title, the line
// naming the warehouses and the date, then the lines the page shows, the heading line left out:
// groups and TOTAL in the group style with no unit or cost, products' names wrapped in the name
// column, zero figures blank, a zero base cost as an amount.
class PrintProductsOnStock : public PrintReport
{
    Q_OBJECT

public:
    static constexpr qreal groupBandHeight = 15;

    // One layout or the other by the number of warehouses (1 or 2).
    explicit PrintProductsOnStock(qsizetype warehouses, QObject *parent = nullptr);

    bool many() const { return m_many; }
    const QStringList &titles() const { return m_titles; }
    const QList<qreal> &colWidth() const { return m_colWidth; }
    const QStringList &stockNames() const { return m_stockNames; }

    // Takes the build's warehouses, date and shown lines, and sizes the layout.
    void setReport(const StockReportTable &table);

    void drawContent(PrintRecording &recording) override;

private:
    QList<PrintTableRow> printRows(const StockReportTable &table) const;
    void drawGroupBand(PrintRecording &recording, qreal top) const;
    qreal firstTableTop() const { return tableTop() + (m_many ? groupBandHeight : 0); }

    bool m_many;
    QStringList m_titles;
    QList<qreal> m_colWidth;
    QStringList m_stockNames;
};
