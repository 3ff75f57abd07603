#pragma once

#include "JournalRow.h"
#include "PrintReport.h"

#include <QDateTime>
#include <QList>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

class DocumentModel;

// The printed document journal: logo, title and period over a ruled table of nine columns
// (date, confirmation, document, sum, counterparty, from, to, employee, comment), one row per
// journal line in the order given, long texts wrapped inside their columns. The table goes on over
// as many pages as it needs (PrintTable): a page ends when no room is left for another text
// line, and the next line, of the same row or the next, starts a little below the top of the
// next page. The column titles print on the first page only.
class PrintJournal : public PrintReport
{
    Q_OBJECT

public:
    explicit PrintJournal(const QSizeF &size = QSizeF(portraitHeight, portraitWidth),
                          QObject *parent = nullptr);

    const QList<const JournalRow *> &rows() const { return m_rows; }
    const QStringList &titles() const { return m_titles; }
    // The first and the last day of the printed period.
    QDateTime start() const { return period().from(); }
    void setStart(const QDateTime &start) { setPeriod(ReportPeriod(start, period().to())); }
    QDateTime finish() const { return period().to(); }
    void setFinish(const QDateTime &finish) { setPeriod(ReportPeriod(period().from(), finish)); }

    // Takes the lines (not owned: they must outlive the print run) and reserves the height of
    // the table they make.
    void insertRows(const QList<const JournalRow *> &lines);
    // The same for the lines these document records make (kept by the printout).
    void insertRows(const QList<const DocumentModel *> &documents);
    // The table's height counted in text lines: 15 points for the title row and for every line
    // of every row (the drawn table also has its page breaks).
    double calculateTableHeight() const;

private:
    const QString &dateText(const JournalRow &line);
    PrintTableRow rowOf(const JournalRow &line);

    QList<const JournalRow *> m_rows;
    std::vector<std::unique_ptr<JournalRow>> m_ownLines;
    QStringList m_titles;
    QString m_yes;
    QString m_no;
    std::optional<QDate> m_lastDay;
    QString m_lastDayText;
};
