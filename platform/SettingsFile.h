#pragma once

#include <QJsonDocument>
#include <QString>
#include <QVariantMap>

#include <optional>

// The settings file on disk: a JSON dictionary, read whole or not at all and replaced only whole.
namespace SettingsFile {

// Far more than the program ever writes (a list of projects is a few kilobytes): a larger file is
// damage (a runaway writer, a file-system fault) and is not read, so a start never waits on it nor
// runs out of memory.
constexpr qint64 maxSize = 16 * 1024 * 1024;

// How full the settings taken over from an earlier version may make the file: the last MiB stays for
// what the user stores later (thousands of projects), so no takeover leaves the file too full for a
// project added, a default or a flag.
constexpr qint64 takeoverLimit = maxSize - 1024 * 1024;

// What the file holds; empty when it is absent or empty; nothing when it is there but cannot be
// opened, is no regular file (a FIFO, a socket, a device, a folder), is larger than maxSize or is no
// JSON dictionary. It never waits: a FIFO is not read.
std::optional<QVariantMap> read(const QString &path);

// No more bytes than the JSON of one key and its value takes in the file, counted without writing
// it (which takes seconds for the hundreds of thousands of keys a runaway file holds).
qint64 leastSize(const QString &key, const QVariant &value);

// No more bytes than the values take in the file, counted without writing them but a dictionary or
// list among them: a text's character takes six at most (\uXXXX), a number 24, a flag five.
qint64 mostSize(const QVariantMap &values);

// Whether the file written with the values would be no larger than `limit`; written in memory only
// where the counts above do not tell.
bool fits(const QVariantMap &values, qint64 limit);

// Replaces the file with the values, whole or not at all; false with the reason, in words, when
// the older file stays. Values that would not fit are never written.
bool write(const QString &path, const QVariantMap &values, QString *failure,
           QJsonDocument::JsonFormat format = QJsonDocument::Indented);

// Moves an unreadable file aside, under a name beside it that no other file holds, so a later one
// never replaces it: the path it now has, or nothing when it could not be moved.
std::optional<QString> keepAside(const QString &path);

// The first name tried for what is kept aside from `name`: "<name>.unreadable-<date-time>"; later
// ones end in "-2", "-3"…
QString asideName(const QString &name, int count);

} // namespace SettingsFile
