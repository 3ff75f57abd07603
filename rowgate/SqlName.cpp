#include "SqlName.h"

#include <QString>

namespace SqlName {

QByteArray key(QByteArrayView utf8)
{
    // QByteArray's toLower() changes ASCII letters only, as SQLite does.
    return utf8.toByteArray().toLower();
}

QByteArray key(QStringView name)
{
    return name.toUtf8().toLower();
}

} // namespace SqlName
