#pragma once

#include <QList>

// What each fixed-asset kind lets the user fill and which values it needs before it can be
// confirmed. A purchase and an addition describe a new asset; a sale and a write-off pick a
// held one; only a purchase and a sale have a counterparty. Kinds outside the four answer as
// "any other kind": nothing required, the Confirm button left alone.
namespace PropertyKindRules {

bool contragentEnabled(qint64 kind);
bool propertyTextEnabled(qint64 kind);
bool propertyControllsEnabled(qint64 kind);
bool deleteBasisEnabled(qint64 kind);
bool deleteBasisHidden(qint64 kind);
bool sumEnabled(qint64 kind);
bool controlsEnabled(qint64 kind);

// The values a kind needs, in the order they are checked.
enum class Field { Contragent, Sum, Property, DeleteBasis };
QList<Field> requiredFields(qint64 kind);

} // namespace PropertyKindRules
