#pragma once

#include <MoneyDocument.h>

#include <QList>

#include <memory>
#include <vector>

class Connector;

// The payments of the spending report: confirmed payments to spending items dated from `from`
// (included) to `to` (excluded), in date order, read in one statement; only those paying one
// of `expendIDs` when that list is not empty. The documents' own rows, kinds set.
namespace SpendingPayments {

std::vector<std::unique_ptr<MoneyDocument>> read(Connector &connector, qint64 from, qint64 to,
                                                 const QList<qint64> &expendIDs);

} // namespace SpendingPayments
