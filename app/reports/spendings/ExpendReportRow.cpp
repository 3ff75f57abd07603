#include "ExpendReportRow.h"

#include <ModelsProtocol.h>
#include <ReportRowTree.h>

namespace {
QVariant positive(const Decimal &sum)
{
    return sum > Decimal() ? QVariant::fromValue(sum) : QVariant(QString());
}
} // namespace

QString ExpendReportRow::indentString() const
{
    return QString(3 * (ReportRowTree::depthOf(*this) + 1), QLatin1Char(' '));
}

QVariant ExpendReportRow::valueForIdentifier(const QString &identifier) const
{
    if (identifier == QLatin1String("name")) {
        if (footer())
            return tr("TOTAL FOR PERIOD:");
        return indentString() + ReportRow::valueForIdentifier(identifier).toString();
    }
    if (!groupRow())
        return ReportRow::valueForIdentifier(identifier);
    if (identifier == constantIdentifier())
        return positive(constantSum());
    if (identifier == variableIdentifier())
        return positive(variableSum());
    if (identifier == QLatin1String("total"))
        return QVariant::fromValue(constantSum() + variableSum());
    return ModelsProtocol::emptyText();
}
