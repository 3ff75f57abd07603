#pragma once

#include "PrintView.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <functional>

class DocumentModel;
class QPainterPath;

// The printed document journal: logo, title and period over a ruled table of nine columns
// (date, confirmation, document, sum, counterparty, from, to, employee, comment), one row per
// document in the order given, long texts wrapped inside their columns. The table goes on over
// as many pages as it needs: a page ends when no room is left for another text line, and the
// next line, of the same row or the next, starts a little below the top of the next page. The
// column titles print on the first page only.
class PrintJournal : public PrintView
{
    Q_OBJECT

public:
    explicit PrintJournal(const QSizeF &size = QSizeF(portraitHeight, portraitWidth),
                          QObject *parent = nullptr);

    const QList<const DocumentModel *> &rows() const { return m_rows; }
    // Not owned: the documents must outlive the print run.
    void setRows(const QList<const DocumentModel *> &rows) { m_rows = rows; }
    const QStringList &titles() const { return m_titles; }
    // The first and the last day of the printed period.
    QDateTime start() const { return m_start; }
    void setStart(const QDateTime &start) { m_start = start; }
    QDateTime finish() const { return m_finish; }
    void setFinish(const QDateTime &finish) { m_finish = finish; }

    // Loads the parameters and logo (setData), takes the documents and reserves the height of
    // the table they make.
    void insertRows(const QList<const DocumentModel *> &documents);
    // The table's height counted in text lines: 15 points for the title row and for every line
    // of every row (the drawn table also has its page breaks).
    double calculateTableHeight() const;

    void drawContent(PrintRecording &recording) override;

private:
    struct Cursor;

    // Each row's height in text lines.
    QList<qsizetype> lineCounts() const;
    static double heightOfLines(const QList<qsizetype> &counts);
    // Where the drawn table ends, page breaks included, without drawing it.
    qreal drawnTableBottom(const QList<qsizetype> &counts) const;
    Cursor tableCursor() const;

    // Each column's lines for one document: the wrapped texts split, the others one line each.
    QList<QStringList> cellLines(const DocumentModel &document) const;
    static qsizetype lineCount(const QList<QStringList> &cells);
    void drawHeading(PrintRecording &recording) const;
    void drawTable(PrintRecording &recording) const;
    void drawTitleRow(PrintRecording &recording, Cursor &cursor) const;
    void drawRow(PrintRecording &recording, Cursor &cursor, const DocumentModel &document) const;
    // Moves the cursor over a row of count lines, its rules and page breaks; drawLineAt, when
    // given, draws each line at its top.
    void walkRow(Cursor &cursor, qsizetype count,
                 const std::function<void(qsizetype, qreal)> &drawLineAt) const;
    void drawLine(PrintRecording &recording, const QList<QStringList> &cells, qsizetype line,
                  qreal top) const;
    // Ends the page when it has no room for another line; with rule, the continued table starts
    // under a rule.
    void checkPage(Cursor &cursor, bool rule) const;
    void addRule(QPainterPath &path, qreal top) const;
    qreal tableWidth() const { return size().width() - 2; }

    QList<const DocumentModel *> m_rows;
    QStringList m_titles;
    QDateTime m_start;
    QDateTime m_finish;
};
