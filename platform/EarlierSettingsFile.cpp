#include "EarlierSettingsFile.h"

#include "SettingsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace EarlierSettingsFile {

namespace {

// The bytes of a regular file no larger than the settings file may be, read from the one
// descriptor opened (never waiting: O_NONBLOCK), or why they are not read.
std::variant<QByteArray, Why> bytesOf(const QString &path)
{
    // Asked before the open, so a device is never opened.
    if (!QFileInfo(path).isFile())
        return Why::NoRegularFile;
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    QFile file;
    if (descriptor < 0 || !file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (descriptor >= 0)
            ::close(descriptor);
        return Why::Unreadable;
    }
    // Asked again of what was opened: the path may have changed in between.
    struct stat opened = {};
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode))
        return Why::NoRegularFile;
    if (opened.st_size > SettingsFile::maxSize)
        return Why::TooLarge;
    // A file that grew since is not read past the limit either.
    QByteArray bytes = file.read(SettingsFile::maxSize + 1);
    if (bytes.size() > SettingsFile::maxSize)
        return Why::TooLarge;
    if (file.error() != QFileDevice::NoError)
        return Why::Unreadable;
    return bytes;
}

// QSettings reads only a file it opens by name itself: it is given a private copy of the bytes,
// so what it reads is what was read from the descriptor.
std::optional<QVariantMap> asQSettingsReads(const QByteArray &bytes)
{
    QTemporaryFile copy;
    if (!copy.open() || copy.write(bytes) != bytes.size() || !copy.flush())
        return std::nullopt;
    const QSettings settings(copy.fileName(), QSettings::IniFormat);
    QVariantMap values;
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys)
        values.insert(key, settings.value(key));
    return values;
}

} // namespace

QStringList paths(const QString &organisation, const QString &application)
{
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation);
    const QString user = folders.isEmpty()
                             ? QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                             : folders.takeFirst();
    const QString programFile =
        QLatin1Char('/') + organisation + QLatin1Char('/') + application + QStringLiteral(".conf");
    const QString organisationFile = QLatin1Char('/') + organisation + QStringLiteral(".conf");
    QStringList files{user + programFile, user + organisationFile};
    for (const QString &folder : std::as_const(folders))
        files.append(folder + programFile);
    for (const QString &folder : std::as_const(folders))
        files.append(folder + organisationFile);
    return files;
}

std::variant<QVariantMap, Why> read(const QString &path)
{
    const std::variant<QByteArray, Why> bytes = bytesOf(path);
    if (const Why *why = std::get_if<Why>(&bytes))
        return *why;
    if (std::optional<QVariantMap> values = asQSettingsReads(std::get<QByteArray>(bytes)))
        return *values;
    return Why::Unreadable;
}

} // namespace EarlierSettingsFile
