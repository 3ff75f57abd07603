#include "PrintJournal.h"

#include "DocumentModel.h"
#include "JournalRow.h"

#include <Formatting.h>

#include <algorithm>
#include <numeric>

namespace {
constexpr qreal reservedGap = 40;

QList<PrintTableColumn> journalColumns(const QStringList &titles)
{
    const struct
    {
        qreal width;
        Qt::Alignment alignment; // left-placed texts wrap inside their column
    } geometry[] = {{45, Qt::AlignHCenter}, {40, Qt::AlignHCenter}, {150, Qt::AlignLeft},
                    {60, Qt::AlignRight},   {90, Qt::AlignLeft},    {80, Qt::AlignLeft},
                    {80, Qt::AlignLeft},    {75, Qt::AlignLeft},    {130, Qt::AlignLeft}};
    QList<PrintTableColumn> columns;
    for (qsizetype index = 0; index < titles.size(); ++index) {
        const auto &column = geometry[index];
        columns.append({titles.at(index), column.width, column.alignment, column.alignment == Qt::AlignLeft});
    }
    return columns;
}
} // namespace

PrintJournal::PrintJournal(const QSizeF &size, QObject *parent)
    : PrintReport(size, parent), m_titles{tr("Date"), tr("Conf."),        tr("Document"),
                                          tr("Sum"),  tr("Counterparty"), tr("From"),
                                          tr("To"),   tr("Manager"),      tr("Comment")},
      m_yes(tr("yes")), m_no(tr("no"))
{
    setColumns(journalColumns(m_titles));
}

const QString &PrintJournal::dateText(const JournalRow &line)
{
    // Lines come in date order: a day's lines share its text.
    const QDateTime date = line.innerDate();
    const QDate day = date.isValid() ? date.toLocalTime().date() : QDate();
    if (m_lastDay != day) {
        m_lastDay = day;
        m_lastDayText = Formatting::shortDateText(date);
    }
    return m_lastDayText;
}

PrintTableRow PrintJournal::rowOf(const JournalRow &line)
{
    // Names, days and the confirmation are texts shared by every row that shows them.
    return PrintTableRow::of({dateText(line), line.confirmed() ? m_yes : m_no, line.journalName(),
                              Formatting::amountText(line.innerDocSum()), line.contragentName(),
                              line.fromName(), line.toName(), line.managerName(), line.comment()});
}

void PrintJournal::insertRows(const QList<const DocumentModel *> &documents)
{
    m_ownLines.clear();
    QList<const JournalRow *> lines;
    for (const DocumentModel *document : documents) {
        m_ownLines.push_back(JournalRow::of(*document));
        lines.append(m_ownLines.back().get());
    }
    insertRows(lines);
}

void PrintJournal::insertRows(const QList<const JournalRow *> &lines)
{
    m_rows = lines;
    QList<PrintTableRow> rows;
    rows.reserve(lines.size());
    for (const JournalRow *line : lines)
        rows.append(rowOf(*line));
    setRows(std::move(rows));
    // The height the rows reserve, or the drawn table when its page breaks make it taller.
    setSize(
        QSizeF(size().width(), std::max(reservedGap + calculateTableHeight() + delta(), size().height())));
}

double PrintJournal::calculateTableHeight() const
{
    qsizetype lines = 0;
    for (qsizetype index = 0; index < table().rows().size(); ++index)
        lines += table().lineCount(index);
    return static_cast<double>(lines + 1) * (rowHeight + 1);
}
