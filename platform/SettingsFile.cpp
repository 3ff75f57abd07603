#include "SettingsFile.h"

#include "WholeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace SettingsFile {

std::optional<QVariantMap> read(const QString &path)
{
    QFile file(path);
    // A file that is there but cannot be opened is no empty list: the first write would replace it.
    if (!file.open(QIODevice::ReadOnly))
        return QFileInfo::exists(path) ? std::nullopt : std::optional(QVariantMap());
    if (file.size() == 0)
        return QVariantMap();
    // Asked before a byte is read: the size alone tells this damage.
    if (file.size() > maxSize)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object().toVariantMap();
}

bool write(const QString &path, const QVariantMap &values, QString *failure)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    WholeFile file(path);
    const QByteArray bytes = QJsonDocument(QJsonObject::fromVariantMap(values)).toJson();
    if (file.open() && file.write(bytes) == bytes.size() && file.replace())
        return true;
    *failure = file.failureReason();
    return false;
}

std::optional<QString> keepAside(const QString &path)
{
    const QString stem = path + QStringLiteral(".unreadable-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    for (int count = 1;; ++count) {
        const QString aside = count == 1 ? stem : stem + QStringLiteral("-%1").arg(count);
        if (QFile::rename(path, aside))
            return aside;
        if (!QFileInfo::exists(aside))
            return std::nullopt;
    }
}

} // namespace SettingsFile
