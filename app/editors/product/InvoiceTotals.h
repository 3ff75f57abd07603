#pragma once

#include <QString>

class Decimal;
class PrintInvoice;
class PrintRecording;

// The lowest part of the invoice: SUBTOTAL, the tax line, SHIPPING and TOTAL at the right, and
// at the left who to pay and ask, the bank details when the parameters ask for them and the
// closing line. Every amount is labelled with the sign of the project's default currency.
class InvoiceTotals
{
public:
    explicit InvoiceTotals(const PrintInvoice &invoice) : m_invoice(invoice) {}

    // Draws the block below `y` (a depth from the layout's top; the first line stands 20
    // points lower).
    void draw(PrintRecording &recording, qreal y) const;

private:
    void drawFigure(PrintRecording &recording, const QString &word, const Decimal &amount,
                    qreal bottom) const;
    void drawPaymentLines(PrintRecording &recording, qreal totalsBottom) const;
    // Answers the depth of the closing line.
    qreal drawBankDetails(PrintRecording &recording, qreal totalsBottom) const;

    const PrintInvoice &m_invoice;
};
