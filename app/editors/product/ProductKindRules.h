#pragma once

#include <QtGlobal>

// Which parts of the product editor's form a document kind uses.
namespace ProductKindRules {

bool stockFromEnabled(qint64 kind);
bool stockToEnabled(qint64 kind);
bool contragentEnabled(qint64 kind);
bool shipmentEnabled(qint64 kind);
bool discountEnabled(qint64 kind);
// A sale of goods or of intangibles: sale prices, taxes and an invoice.
bool isSale(qint64 kind);

} // namespace ProductKindRules
