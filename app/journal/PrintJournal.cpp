#include "PrintJournal.h"

#include "DocumentModel.h"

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
                                          tr("To"),   tr("Manager"),      tr("Comment")}
{
    setColumns(journalColumns(m_titles));
}

PrintTableRow PrintJournal::rowOf(const DocumentModel &document) const
{
    const auto text = [&document](const char *identifier) {
        return document.valueForIdentifier(QString::fromLatin1(identifier)).toString();
    };
    const QVariant date = document.valueForIdentifier(QStringLiteral("date"));
    // The document's own number, formatted once: never a text read back.
    return PrintTableRow::of(
        {date.typeId() == QMetaType::QDateTime ? Formatting::shortDateText(date.toDateTime()) : QString(),
         document.confirmed() ? tr("yes") : tr("no"), text("journalName"),
         Formatting::amountText(document.innerDocSum()), text("contragent"), text("stockFrom"),
         text("stockTo"), text("manager"), text("comment")});
}

void PrintJournal::insertRows(const QList<const DocumentModel *> &documents)
{
    m_rows = documents;
    QList<PrintTableRow> rows;
    rows.reserve(documents.size());
    for (const DocumentModel *document : documents)
        rows.append(rowOf(*document));
    setRows(std::move(rows));
    // The height the rows reserve, or the drawn table when its page breaks make it taller.
    setSize(
        QSizeF(size().width(), std::max(reservedGap + calculateTableHeight() + delta(), size().height())));
}

double PrintJournal::calculateTableHeight() const
{
    qsizetype lines = 0;
    for (const PrintTableRow &row : table().rows())
        lines += table().lineCount(row);
    return static_cast<double>(lines + 1) * (rowHeight + 1);
}
