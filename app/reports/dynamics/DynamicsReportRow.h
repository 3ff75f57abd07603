#pragma once

#include <Decimal.h>

#include <QList>
#include <QString>
#include <QVariant>

// One series of the dynamics report: its display name and one value per period, in period order.
// Holders (controller, page, chart) share one row through std::shared_ptr.
class DynamicsReportRow
{
public:
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    const QList<Decimal> &data() const { return m_data; }
    QList<Decimal> &data() { return m_data; }
    void setData(const QList<Decimal> &data) { m_data = data; }

    // "name": the name; "col_N": the value of period N (a Decimal); "percent_N" (any other prefix):
    // the change of period N against N - 1 as a fraction (0.5 for a rise by half), 0 for the first
    // period or where the previous value is not above 0; 0 when N is no number. Nothing for an
    // identifier without "_" or a period the row does not hold.
    QVariant valueForIdentifier(const QString &identifier) const;
    // Removes the values at the positions (ascending, distinct), the rest keeping their order.
    void removeValuesAtIndexes(const QList<int> &positions);
    bool isEmptyAtIndex(int position) const;

private:
    QString m_name;
    QList<Decimal> m_data;
};
