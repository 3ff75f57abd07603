#include "EarlierSettingsFile.h"

#include "IniFile.h"
#include "SettingsFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace EarlierSettingsFile {

namespace {

EarlierFileLeftUnread unread(const QString &path, Why why, const QString &cause = {})
{
    return {path, why, cause};
}

// The bytes of a regular file no larger than the settings file may be, read from the one
// descriptor opened (never waiting: O_NONBLOCK), or why they are not read.
std::variant<QByteArray, EarlierFileLeftUnread> bytesOf(const QString &path)
{
    // Asked before the open, so a device is never opened; a folder on the way that may not be
    // searched keeps the file from being read as its own mode would.
    struct stat named = {};
    if (::stat(QFile::encodeName(path).constData(), &named) != 0)
        return unread(path, Why::Unreadable, qt_error_string(errno));
    if (!S_ISREG(named.st_mode))
        return unread(path, Why::NoRegularFile);
    const int descriptor = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return unread(path, Why::Unreadable, qt_error_string(errno));
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return unread(path, Why::Unreadable, file.errorString());
    }
    // Asked again of what was opened: the path may have changed in between.
    struct stat opened = {};
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode))
        return unread(path, Why::NoRegularFile);
    // Its size alone tells: nothing is read.
    if (opened.st_size > SettingsFile::maxSize)
        return unread(path, Why::TooLarge);
    // As large as it is, not as the limit: a file that grew since is not read past the limit either.
    QByteArray bytes = file.read(opened.st_size + 1);
    if (bytes.size() > opened.st_size)
        bytes += file.read(SettingsFile::maxSize + 1 - bytes.size());
    if (file.error() != QFileDevice::NoError)
        return unread(path, Why::Unreadable, file.errorString());
    if (bytes.size() > SettingsFile::maxSize)
        return unread(path, Why::TooLarge);
    return bytes;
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

bool isAbsent(const QString &path)
{
    struct stat named = {};
    return ::stat(QFile::encodeName(path).constData(), &named) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

std::variant<QVariantMap, EarlierFileLeftUnread> read(const QString &path)
{
    const std::variant<QByteArray, EarlierFileLeftUnread> bytes = bytesOf(path);
    if (const auto *left = std::get_if<EarlierFileLeftUnread>(&bytes))
        return *left;
    // Read in memory, as QSettings reads the file: nothing is written anywhere to read it.
    if (std::optional<QVariantMap> values =
            IniFile::read(std::get<QByteArray>(bytes), SettingsFile::takeoverLimit))
        return *values;
    return unread(path, Why::WouldNotFit);
}

} // namespace EarlierSettingsFile
