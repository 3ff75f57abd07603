#include "NameOrder.h"

QString NameOrder::sortKey(const QString &name)
{
    return name.normalized(QString::NormalizationForm_D);
}
