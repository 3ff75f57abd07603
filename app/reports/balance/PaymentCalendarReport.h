#pragma once

#include "PaymentCalendarRow.h"

#include <ReportTable.h>

#include <memory>

class Connector;

// The payment calendar as it stands in storage: every confirmed product or fixed-asset
// document with an amount left to pay (purchases, sales, returns, fixed-asset purchases and
// sales), oldest first, then "TOTAL:" and "SALDO:". One statement per document table, the
// counterparty's (and the asset's) name joined.
class PaymentCalendarReport
{
public:
    // The documents' lines by date (one second's by table and id), closed by the two closing
    // lines.
    static std::unique_ptr<ReportTable> build(Connector &connector);
    // The lines of a table this report built, in order.
    static QList<const PaymentCalendarRow *> rowsOf(const ReportTable &table);
    // Whether a kind's remainder is to be paid (purchases and returns) rather than received.
    static bool isToBePaid(DocType kind);
};
