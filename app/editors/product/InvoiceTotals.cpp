#include "InvoiceTotals.h"

#include "PrintInvoice.h"

#include <CurrencyStruct.h>
#include <Decimal.h>
#include <Formatting.h>
#include <Params.h>
#include <ProductDocument.h>
#include <TextMeasurer.h>

#include <utility>

namespace {
constexpr qreal labelRightInset = 90;
constexpr qreal amountRightInset = 4;
constexpr qreal leftX = 10;
constexpr qreal bankValueX = 60;
constexpr qreal bankLineStep = 8;
} // namespace

void InvoiceTotals::draw(PrintRecording &recording, qreal y) const
{
    const ProductDocument &document = *m_invoice.document();
    drawFigure(recording, PrintInvoice::tr("SUBTOTAL"), document.subtotal(), y + 30);
    qreal offset = 42;
    if (document.withVAT() || document.withGST()) {
        drawFigure(recording, document.withVAT() ? PrintInvoice::tr("VAT") : PrintInvoice::tr("TAX"),
                   document.withVAT() ? document.innerVATSum() : document.innerGSTSum(), y + offset);
        offset = 54;
    }
    if (document.innerShipment() > Decimal()) {
        drawFigure(recording, PrintInvoice::tr("SHIPPING"), document.innerShipment(), y + offset);
        offset += 12;
    }
    drawFigure(recording, PrintInvoice::tr("TOTAL"), document.innerDocSum(), y + offset);
    const qreal totalsBottom = y + offset;
    drawPaymentLines(recording, totalsBottom);
    const qreal closing =
        m_invoice.params().printBankDetails() ? drawBankDetails(recording, totalsBottom) : totalsBottom + 40;
    m_invoice.addTextOnLine(recording, PrintInvoice::tr("THANK YOU FOR YOUR BUSINESS!"),
                            m_invoice.colTitleFont(), PrintView::titleColor(), leftX, closing);
}

void InvoiceTotals::drawFigure(PrintRecording &recording, const QString &word, const Decimal &amount,
                               qreal bottom) const
{
    const QString sign = CurrencyStruct::typeFromInt(m_invoice.params().defaultCurrency()).sign();
    const QString label = word + QLatin1Char(' ') + sign;
    const QString figure = Formatting::amountText(amount);
    const QFont &font = m_invoice.titlesFont();
    const qreal width = m_invoice.size().width();
    const TextMeasurer &measure = m_invoice.measurer();
    m_invoice.addTextOnLine(recording, label, font, PrintInvoice::titlesColor(),
                            width - labelRightInset - measure.width(label, font), bottom);
    m_invoice.addTextOnLine(recording, figure, font, Qt::black,
                            width - amountRightInset - measure.width(figure, font), bottom);
}

void InvoiceTotals::drawPaymentLines(PrintRecording &recording, qreal totalsBottom) const
{
    const Params &params = m_invoice.params();
    const QFont &plain = m_invoice.smallFont();
    const QFont &bold = m_invoice.smallBoldFont();
    // Each line is its pieces side by side, each in its own font.
    auto line = [&](const QList<std::pair<QString, const QFont *>> &pieces, qreal bottom) {
        qreal x = leftX;
        for (const auto &[text, font] : pieces)
            x += m_invoice.addTextOnLine(recording, text, *font, Qt::black, x, bottom);
    };
    line({{PrintInvoice::tr("Make all checks payable to "), &plain},
          {params.companyName() + QLatin1Char('.'), &bold}},
         totalsBottom - 22);
    line({{PrintInvoice::tr("If you have any questions concerning this invoice, phone: "), &plain},
          {params.companyPhone(), &bold},
          {PrintInvoice::tr(", e-mail: "), &plain},
          {params.companyMail(), &bold}},
         totalsBottom - 14);
}

qreal InvoiceTotals::drawBankDetails(PrintRecording &recording, qreal totalsBottom) const
{
    const Params &params = m_invoice.params();
    qreal depth = totalsBottom + 4;
    m_invoice.addTextOnLine(recording, PrintInvoice::tr("Direct Bank Transfer"), m_invoice.smallBoldFont(),
                            Qt::black, leftX, depth);
    depth += bankLineStep;
    const std::pair<QString, QString> fields[] = {
        {PrintInvoice::tr("Account Name:"), params.bankAccountName()},
        {PrintInvoice::tr("Account No.:"), params.bankAccountNumber()},
        {PrintInvoice::tr("Bank:"), params.bankName()},
        {PrintInvoice::tr("Address:"), params.bankAddress()},
        {PrintInvoice::tr("IBAN:"), params.bankIBAN()},
        {PrintInvoice::tr("SWIFT:"), params.bankSWIFT()},
    };
    const qsizetype last = std::size(fields) - 1;
    for (qsizetype i = 0; i <= last; ++i) {
        const auto &[label, value] = fields[i];
        if (value.isEmpty())
            continue;
        m_invoice.addTextOnLine(recording, label, m_invoice.smallFont(), Qt::black, leftX, depth);
        m_invoice.addTextOnLine(recording, value, m_invoice.smallBoldFont(), Qt::black, bankValueX, depth);
        if (i != last)
            depth += bankLineStep;
    }
    return depth + 28;
}
