#pragma once

#include "PrintTable.h"
#include "PrintView.h"

#include <ReportPeriod.h>

#include <QImage>

#include <functional>

class ReportTable;

// The printout of a report: the logo at the top left, the title and the period line right-
// aligned under it, the table (PrintTable) and, when given, a picture block (a chart) below
// the table, kept whole on one page. Its height is what it draws. A report without rows
// refuses to print with its alert.
//
//     PrintReport layout;
//     layout.setTitle(tr("Balance"));
//     layout.setLetterhead(Letterhead::read(connector));
//     layout.setPeriod(run.period());
//     layout.setTable(*run.table());          // columns and shown rows, groups styled
//     layout.printOrRefuse(tr("Nothing to print"), sender);
class PrintReport : public PrintView
{
    Q_OBJECT

public:
    static constexpr qreal tableGap = 45;

    explicit PrintReport(const QSizeF &size = QSizeF(portraitWidth, portraitHeight),
                         QObject *parent = nullptr);
    ~PrintReport() override;

    PrintTable &table() { return m_table; }
    const PrintTable &table() const { return m_table; }
    void setColumns(QList<PrintTableColumn> columns);
    // Loads the letterhead's logo (setData), takes the rows and sizes the layout.
    void setRows(QList<PrintTableRow> rows);
    // The report's columns (print widths, alignment, wrap) and its shown rows, depth first;
    // group, total and title rows in the group style.
    void setTable(const ReportTable &table);
    static QList<PrintTableColumn> printColumns(const ReportTable &table);
    // After the rows: fits the columns to their texts (PrintTable::fitColumns) and widens the
    // layout by what the giver could not give (the print scales it down to the paper).
    void fitColumns(qsizetype giver, qreal giverMinimum);

    // The period line: "Period From: <from> To:<to>", after the target text when there is one.
    void setPeriod(const ReportPeriod &period) { m_period = period; }
    const ReportPeriod &period() const { return m_period; }
    void setTarget(const QString &target) { m_target = target; }
    // A line of its own instead of the period line (a report on one date).
    void setPeriodLine(const QString &line) { m_periodLine = line; }
    QString periodLine() const;

    // What draws a picture into the layout, within its area.
    using PictureDrawing = std::function<void(PrintRecording &recording, const QRectF &area)>;
    // A picture printed below the table at the given size.
    // The same drawn into the layout (a chart through ChartPainter), so it prints as drawn.
    void setPictureDrawing(PictureDrawing draw, const QSizeF &size);

    // How far below the logo the table starts (tableGap unless set).
    void setTableGap(qreal gap) { m_tableGap = gap; }

    bool isEmpty() const { return m_table.rows().isEmpty(); }
    // Prints, or shows the alert with `emptyMessage` and prints nothing when there are no rows.
    bool printOrRefuse(const QString &emptyMessage, QObject *sender = nullptr);

    void drawContent(PrintRecording &recording) override;

protected:
    qreal tableTop() const { return delta() + m_tableGap; }
    void drawHeading(PrintRecording &recording) const;
    // Sets the height to the drawn bottom (the table, then the picture).
    void layOut();

private:
    qreal pictureTop(qreal tableBottom) const;

    PrintTable m_table;
    qreal m_tableGap = tableGap;
    ReportPeriod m_period;
    QString m_target;
    QString m_periodLine;
    PictureDrawing m_picture;
    QSizeF m_pictureSize;
};
