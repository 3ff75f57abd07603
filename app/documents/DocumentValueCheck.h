#pragma once

#include <QString>

class PostingRun;
class ProductDocumentRow;

// What Confirm refuses before any step: a product row whose quantity is not above 0 or whose
// price is below 0, a money document whose sum (or a transfer's converted sum) is not above 0.
namespace DocumentValueCheck {

// The lines naming each refused row or field; empty when the document may be posted.
QString refusal(const PostingRun &run);
// The row at `index` (from 0) as the rows table numbers it, with its product: "Row 2 (Nails)".
QString rowName(int index, const ProductDocumentRow &row);

} // namespace DocumentValueCheck
