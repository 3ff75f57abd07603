#pragma once

#include <Decimal.h>

#include <QDateTime>
#include <QList>
#include <QString>

#include <vector>

class Connector;
class ReportPeriod;

// One payment of the spending report: what its line shows, read by position (no document
// record: a report of years of payments makes none).
struct SpendingPayment
{
    qint64 id = 0;
    qint64 expendID = 0;
    qint64 number = 0;
    QDateTime date;
    // The stored sum rounded half to even to the cent, as the document's record reads it.
    Decimal sum;
    bool variable = false;
    QString comment;
};

// The payments of the spending report: confirmed payments to spending items dated in the
// period, in date order, read in one statement on the date index; only
// those paying one of `expendIDs` when that list is not empty.
namespace SpendingPayments {

std::vector<SpendingPayment> read(Connector &connector, const ReportPeriod &period,
                                  const QList<qint64> &expendIDs);

} // namespace SpendingPayments
