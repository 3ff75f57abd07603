#pragma once

#include <DocType.h>

#include <QList>

#include <optional>

// What each money kind lets the user fill, which fields it needs before it can be confirmed
// and on which side a new document takes the default account. Kinds outside the seven money
// kinds answer like the rules' tables do for "any other number".
namespace MoneyKindRules {

bool accountFromEnabled(qint64 kind);
bool accountToEnabled(qint64 kind);
bool contragentEnabled(qint64 kind);
bool employeeEnabled(qint64 kind);
bool expendEnabled(qint64 kind);
bool sumToEnabled(qint64 kind);

// The fields a kind needs, in the order they are checked.
enum class Field { AccountFrom, AccountTo, Contragent, Employee, Expend, Sum };
// Empty for a kind that is no money kind (its Confirm state is then left alone).
QList<Field> requiredFields(qint64 kind);

// True for the source account, false for the target; nothing for a kind without a default.
std::optional<bool> defaultAccountIsSource(qint64 kind);

// Transfers and money added choose among accounts of every currency; the other kinds only
// among those of the project's default currency.
bool offersEveryCurrency(qint64 kind);

} // namespace MoneyKindRules
