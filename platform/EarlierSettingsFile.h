#pragma once

#include "UserDefaults.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <variant>

// The ini files in which an earlier version's QSettings kept the settings of organisation "Tarvik",
// application "Tarvik One".
namespace EarlierSettingsFile {

using EarlierFileLeftUnread = UserDefaults::EarlierFileLeftUnread;
using Why = EarlierFileLeftUnread::Why;

// In the order QSettings read them, the first that holds a key giving its value: the program's and
// the organisation's in the user's folder, then the same in each system folder.
QStringList paths(const QString &organisation, const QString &application);

// No file there (nor a link that leads to one); one in a folder that may not be searched is there.
bool isAbsent(const QString &path);

// What the file holds, as QSettings reads an ini file, or why it is not read: no regular file (a
// device is never opened), one that cannot be opened or read (with the system's words), one larger
// than the settings file may be (never read), or one whose settings alone would make the settings
// file fuller than the takeover may (SettingsFile::takeoverLimit; given up as soon as those read
// do). The file is opened once, without
// waiting, and read from that descriptor alone, so a FIFO put in its place meanwhile holds nothing
// up; its bytes are read in memory, so nothing is written to read them.
std::variant<QVariantMap, EarlierFileLeftUnread> read(const QString &path);

} // namespace EarlierSettingsFile
