#include "SettingsFile.h"

#include "WholeFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SettingsFile {

namespace {

QByteArray bytesOf(const QVariantMap &values, QJsonDocument::JsonFormat format = QJsonDocument::Indented)
{
    return QJsonDocument(QJsonObject::fromVariantMap(values)).toJson(format);
}

qint64 leastSizeOfAll(const QVariantMap &values)
{
    qint64 size = 0;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        size += leastSize(it.key(), *it);
    return size;
}

qint64 mostSizeOfText(QStringView text)
{
    qint64 size = 2;
    for (const QChar ch : text)
        size += ch.unicode() >= 0x20 && ch.unicode() < 0x7f && ch != u'"' && ch != u'\\' ? 1 : 6;
    return size;
}

// Its line, comma and end included.
qint64 mostSize(const QString &key, const QVariant &value)
{
    const qint64 line = 4 + mostSizeOfText(key) + 2 + 2;
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return line + mostSizeOfText(value.toString());
    case QMetaType::Bool:
    case QMetaType::Nullptr:
    case QMetaType::UnknownType:
        return line + 5;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return line + 24;
    default:
        // As written in a dictionary of its own: "{\n", the line, "}\n".
        return bytesOf({{key, value}}).size() - 4 + 1;
    }
}

} // namespace

// A path that is no regular file (a FIFO, a socket, a device, a folder) is damage as well: it is
// never read, and never opened in a way that waits. The kind is asked before the open, so a device
// is not opened at all, and again of what was opened, in case the path changed in between.
std::optional<QVariantMap> read(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat named = {};
    if (::stat(name.constData(), &named) != 0)
        return QVariantMap(); // absent (or out of reach, as when its folder is not ours)
    if (!S_ISREG(named.st_mode))
        return std::nullopt;
    // O_NONBLOCK: a FIFO put in its place since would otherwise hold the open until a writer comes.
    const int descriptor = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    QFile file;
    // A file that is there but cannot be opened is no empty list: the first write would replace it.
    if (descriptor < 0 || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (descriptor >= 0)
            ::close(descriptor);
        return QFileInfo::exists(path) ? std::nullopt : std::optional(QVariantMap());
    }
    struct stat opened = {};
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode))
        return std::nullopt;
    if (opened.st_size == 0)
        return QVariantMap();
    // Asked before a byte is read: the size alone tells this damage.
    if (opened.st_size > maxSize)
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object().toVariantMap();
}

// Each key's line takes its indent, quotes, colon, space and end, a text its quotes, a flag four
// letters, anything else one.
qint64 leastSize(const QString &key, const QVariant &value)
{
    const int kind = value.metaType().id();
    const qint64 least = kind == QMetaType::QString ? 2 + value.toString().size()
                         : kind == QMetaType::Bool  ? 4
                                                    : 1;
    return 9 + key.size() + least;
}

qint64 mostSize(const QVariantMap &values)
{
    qint64 size = 4; // "{\n", "}\n"
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        size += mostSize(it.key(), *it);
    return size;
}

bool fits(const QVariantMap &values, qint64 limit)
{
    if (leastSizeOfAll(values) > limit)
        return false;
    return mostSize(values) <= limit || bytesOf(values).size() <= limit;
}

bool write(const QString &path, const QVariantMap &values, QString *failure, QJsonDocument::JsonFormat format)
{
    const QByteArray bytes = bytesOf(values, format);
    // A file the next read would refuse would lose every setting.
    if (bytes.size() > maxSize) {
        *failure = QCoreApplication::translate("SettingsFile", "The settings would take more than %1 MiB")
                       .arg(maxSize / (1024 * 1024));
        return false;
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    WholeFile file(path);
    if (file.open() && file.write(bytes) == bytes.size() && file.replace())
        return true;
    *failure = file.failureReason();
    return false;
}

std::optional<QString> keepAside(const QString &path)
{
    for (int count = 1;; ++count) {
        const QString aside = asideName(path, count);
        if (QFile::rename(path, aside))
            return aside;
        if (!QFileInfo::exists(aside))
            return std::nullopt;
    }
}

QString asideName(const QString &name, int count)
{
    const QString stem = name + QStringLiteral(".unreadable-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    return count == 1 ? stem : stem + QStringLiteral("-%1").arg(count);
}

} // namespace SettingsFile
