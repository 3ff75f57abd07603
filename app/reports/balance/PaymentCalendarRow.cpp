#include "PaymentCalendarRow.h"

#include <DocumentModel.h>
#include <PropertyDocument.h>
#include <TableModel.h>

QString CalendarDocument::journalName() const
{
    return kind.family() == DocType::Family::Property
               ? PropertyDocument::journalNameOf(kind, number, assetName)
               : DocumentModel::journalNameOf(kind, number);
}

PaymentCalendarRow::PaymentCalendarRow(bool total)
    : ReportRow(total ? Kind::Total : Kind::Item), m_total(total)
{}

void PaymentCalendarRow::write(Decimal &amount, const Decimal &value) const
{
    amount = (m_total ? amount + value : value).rounded(m_handler);
}

Decimal PaymentCalendarRow::leftToPay(const QString &identifier) const
{
    if (identifier == QLatin1String("leftToPayIn"))
        return m_innerLeftToPayIn;
    if (identifier == QLatin1String("leftToPayOut"))
        return m_innerLeftToPayOut;
    return Decimal();
}

QVariant PaymentCalendarRow::valueForIdentifier(const QString &identifier) const
{
    if (identifier == QLatin1String("leftToPayIn") || identifier == QLatin1String("leftToPayOut")) {
        const Decimal amount = leftToPay(identifier);
        return amount.isZero() ? QVariant(QString()) : QVariant::fromValue(amount);
    }
    if (identifier == QLatin1String("name"))
        return m_document
                   ? m_document->journalName() + QStringLiteral(" (") + m_document->contragentName + ')'
                   : m_name;
    if (!m_document)
        return QString();
    if (identifier == QLatin1String("date"))
        return TableModel::dateFromSeconds(m_document->date);
    if (identifier == QLatin1String("payToDate"))
        return TableModel::dateFromSeconds(m_document->payToDate);
    if (identifier == QLatin1String("sum"))
        return QVariant::fromValue(m_document->sum);
    return QString();
}
