#include "ToStringTransformer.h"

#include <QString>

QVariant ToStringTransformer::transformedValue(const QVariant &value) const
{
    if (!value.isValid() || value.isNull())
        return QVariant(QString());
    return value;
}
