#include "NameOrder.h"

QString NameOrder::sortKey(const QString &name)
{
    return name.normalized(QString::NormalizationForm_D);
}

bool NameOrder::isOwnKey(QStringView name)
{
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x80; });
}
