#pragma once

#include "BalanceRow.h"

#include <ReportTable.h>

#include <QList>

#include <memory>
#include <optional>

class Connector;

// The balance as it stands in storage: cash, stock, fixed assets, counterparties and
// employees, each a heading over its lines in name order, then TOTAL: and BALANCE:. One
// statement per section, all read in one snapshot; names are sorted in memory in the
// program's name order.
struct BalanceSheet
{
    // Every line in display order; each detail line hangs under its heading.
    std::unique_ptr<ReportTable> table;
    // Total debet minus total credit.
    Decimal balance;

    QList<const BalanceRow *> rows() const;
};

class BalanceComputation
{
public:
    // Nothing when a read failed: a sheet missing a section is never given.
    static std::optional<BalanceSheet> compute(Connector &connector);
    // The sheet's balance as compute() gives it, without making its lines: the main window's
    // header shows it long before anyone opens the balance. Nothing when a read failed.
    static std::optional<Decimal> figure(Connector &connector);

    // The amount of an account in the default currency: its balance over its currency's rate,
    // divided in decimals (the line rounds the quotient as it adds it); a missing currency or a
    // rate that is not above zero leaves the balance unconverted.
    static Decimal convertedBalance(const Decimal &balance, bool hasCurrency, const Decimal &rate);
    // A cash line's name: the account's own, with its currency's sign and balance when the
    // account is not in the default currency.
    static QString cashLineName(const QString &account, qint64 currencyId, double balance,
                                std::optional<qint64> defaultCurrency);
};
