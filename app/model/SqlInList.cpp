#include "SqlInList.h"

#include <QStringList>

namespace SqlInList {

QString marks(qsizetype count)
{
    return QStringList(count, QStringLiteral("?")).join(QLatin1Char(','));
}

QString bind(const QVariantList &values, QVariantList &params)
{
    params.append(values);
    return QStringLiteral(" IN (") + marks(values.size()) + QLatin1Char(')');
}

QString bind(const QList<qint64> &ids, QVariantList &params)
{
    return bind(QVariantList(ids.cbegin(), ids.cend()), params);
}

} // namespace SqlInList
