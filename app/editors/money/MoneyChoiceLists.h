#pragma once

#include <Account.h>
#include <Currency.h>
#include <Manager.h>

#include <memory>
#include <vector>

class Connector;

// The lists a money document chooses from, read afresh on every call. A read that fails
// gives an empty list.
namespace MoneyChoiceLists {

// Every account for a transfer or money added; for the other kinds only the accounts kept in
// the project's default currency (read from the parameters now). Ascending names.
std::vector<std::unique_ptr<Account>> accounts(Connector &connector, qint64 kind);
// The employees not hidden, ascending names.
std::vector<std::unique_ptr<Manager>> employees(Connector &connector);
// Every currency with its rate, in stored order.
std::vector<std::unique_ptr<Currency>> currencies(Connector &connector);

} // namespace MoneyChoiceLists
