#pragma once

#include <QByteArrayView>
#include <QVariantMap>

#include <optional>

// The settings an ini file holds, read from its bytes as Qt's QSettings reads the file: lines,
// comments, quotes, line ends escaped, sections (one named twice is one, "[General]" none) and
// every key's last value, each read by IniValue.
namespace IniFile {

// Its settings, or nothing as soon as those read would take more than `room` bytes in the
// settings file (each counted as SettingsFile::leastSize counts it), so a file whose settings
// cannot fit is given up at that point, not read and converted to its end. `entriesRead`, when
// given, counts the values read.
std::optional<QVariantMap> read(QByteArrayView bytes, qint64 room, qint64 *entriesRead = nullptr);

} // namespace IniFile
