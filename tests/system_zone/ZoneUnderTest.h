#pragma once

#include "WithTzVariable.h"

#include <QFile>
#include <QTemporaryDir>

// TZ for as long as it lives: the value given, or for "copy of <zone>" the path of that zone's
// file copied outside any zone folder.
class ZoneUnderTest
{
public:
    explicit ZoneUnderTest(const QByteArray &value) : m_tz(tzValue(value, m_folder)) {}

private:
    static QByteArray tzValue(const QByteArray &value, const QTemporaryDir &folder)
    {
        static const QByteArray copyOf = QByteArrayLiteral("copy of ");
        if (!value.startsWith(copyOf))
            return value;
        const QString copy = folder.filePath(QStringLiteral("Home"));
        QFile::copy(QStringLiteral("/usr/share/zoneinfo/") + QString::fromLatin1(value.mid(copyOf.size())),
                    copy);
        return QFile::encodeName(copy);
    }

    QTemporaryDir m_folder;
    WithTzVariable m_tz;
};
