#include "PostingOwned.h"

QString PostingOwned::columnOf(const QByteArray &property)
{
    QString column = QString::fromLatin1(property);
    if (column.startsWith(QLatin1String("inner")))
        column.remove(0, 5);
    if (!column.isEmpty())
        column[0] = column[0].toLower();
    return column;
}
