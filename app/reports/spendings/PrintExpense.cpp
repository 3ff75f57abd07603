#include "PrintExpense.h"

#include "ExpendReportData.h"

#include <ChartPainter.h>
#include <ReportTable.h>

namespace {
QFont chartFont()
{
    return PrintView::printFont(9);
}
} // namespace

PrintExpense::PrintExpense(QObject *parent) : PrintReport(QSizeF(portraitWidth, portraitHeight), parent) {}

void PrintExpense::setReport(const ReportTable &table)
{
    const QList<ChartPainter::Share> shares = ChartPainter::pieShares(ExpendReportData::pieParts(table));
    if (!shares.isEmpty()) {
        PrintRecording scratch;
        ChartPainter sizing(scratch, measurer());
        sizing.setFont(chartFont());
        const qreal width = size().width();
        setPictureDrawing(
            [this, shares](PrintRecording &recording, const QRectF &area) {
                ChartPainter painter(recording, measurer());
                painter.setFont(chartFont());
                painter.drawPie(shares, area);
            },
            QSizeF(width, sizing.pieHeight(static_cast<int>(shares.size()), width)));
    }
    setTable(table);
}
