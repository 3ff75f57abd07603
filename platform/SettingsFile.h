#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// The settings file on disk: a JSON dictionary, read whole or not at all and replaced only whole.
namespace SettingsFile {

// Far more than the program ever writes (a list of projects is a few kilobytes): a larger file is
// damage (a runaway writer, a file-system fault) and is not read, so a start never waits on it nor
// runs out of memory.
constexpr qint64 maxSize = 16 * 1024 * 1024;

// What the file holds; empty when it is absent, empty or cannot be opened (a write then says why);
// nothing when it is larger than maxSize or no JSON dictionary.
std::optional<QVariantMap> read(const QString &path);

// Replaces the file with the values, whole or not at all; false with the reason, in words, when
// the older file stays.
bool write(const QString &path, const QVariantMap &values, QString *failure);

// Moves an unreadable file aside, under a name beside it that no other file holds, so a later one
// never replaces it: the path it now has, or nothing when it could not be moved.
std::optional<QString> keepAside(const QString &path);

} // namespace SettingsFile
