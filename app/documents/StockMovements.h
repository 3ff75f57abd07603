#pragma once

#include <DocType.h>

#include <QVariantList>

// Which confirmed product documents move stock: receipts add their rows to the warehouse they
// go to (stock_to_id), issues take them off the one they leave (stock_from_id); a move is both.
// The stock report and month closing's snapshot count the same documents, so they agree.
namespace StockMovements {

QVariantList receiptKinds();
QVariantList issueKinds();
// Both, each kind once: the kinds whose rows move stock.
QVariantList kinds();
// Whether the kind's rows go onto its stock_to_id warehouse, or leave its stock_from_id one.
bool isReceipt(DocType kind);
bool isIssue(DocType kind);

} // namespace StockMovements
