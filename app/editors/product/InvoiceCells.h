#pragma once

#include <QString>
#include <Qt>

class ProductDocumentRow;

// What one cell of the invoice's item table prints: its text and where it stands in its slot.
struct InvoiceCell
{
    QString text;
    Qt::AlignmentFlag alignment = Qt::AlignRight;
};

// The cells of the invoice's item table by column identifier. Figures come from the row's
// decimals and are written once, here; an identifier the invoice does not know prints an empty
// cell.
class InvoiceCells
{
public:
    // `place` counts from 1; the tax flags are the document's.
    static InvoiceCell cell(const QString &identifier, const ProductDocumentRow &row, qsizetype place,
                            bool withVAT, bool withGST);
};
