#include "PrintMeasurement.h"

#include "Measurement.h"

PrintMeasurement::PrintMeasurement(const QSizeF &size, QObject *parent)
    : PrintReport(size, parent), m_titles{QStringLiteral("#"), tr("Name"), tr("Short")}
{
    setColumns({{m_titles.at(0), 30, Qt::AlignHCenter},
                {m_titles.at(1), 391, Qt::AlignLeft},
                {m_titles.at(2), 100, Qt::AlignHCenter}});
    setTableGap(40);
    PrintTable::Options &options = table().options();
    options.itemFont = dataFont();
    options.textInset = 4;
    options.breakRoom = rowHeight;
    options.breakAdvance = rowHeight + 10;
    options.breakClearance = 0;
}

void PrintMeasurement::setMeasurements(const QList<const Measurement *> &measurements)
{
    m_measurements = measurements;
    QList<PrintTableRow> rows;
    for (qsizetype index = 0; index < measurements.size(); ++index) {
        const Measurement &unit = *measurements.at(index);
        rows.append(PrintTableRow::of({QString::number(index + 1),
                                       unit.valueForIdentifier(QStringLiteral("name")).toString(),
                                       unit.valueForIdentifier(QStringLiteral("shorthand")).toString()}));
    }
    setRows(std::move(rows));
    setSize(QSizeF(size().width(), 41 + static_cast<qreal>(measurements.size() + 2) * rowHeight + delta()));
}
