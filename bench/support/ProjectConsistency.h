#pragma once

#include <QStringList>

class Connector;

// Recomputes from the confirmed documents what posting stores beside them and names every
// disagreement: account, counterparty and employee balances (accounts and people start at
// 0), stock levels, the month-closing stock snapshots (the levels of the documents dated
// before each snapshot), serial-number counters, and the open debts (what is left to pay on
// sales and on purchases of each counterparty). Meant for projects whose payments never
// exceed what is owed, as the generated ones; empty when everything agrees.
namespace ProjectConsistency {

QStringList disagreements(Connector &connector);

} // namespace ProjectConsistency
