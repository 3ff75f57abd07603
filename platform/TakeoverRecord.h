#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

// What the settings file keeps of the takeover of an earlier version's settings, and the takeover's
// changes to the settings as a write applies them to the file read again under its lock: whatever
// another start stored meanwhile is kept. The earlier files a start could not read wait under
// filesLeftKey, ranked as they were read; a setting taken over from a file ranked below one of them
// waits under outrankedKey, by that file, with the value it was taken with, so that it gives way
// to that file's value when the file is read, unless it was changed since.
namespace TakeoverRecord {

extern const QString filesLeftKey; // "earlierSettingsToTakeOver"
extern const QString outrankedKey; // "earlierSettingsOutranked"

// The keys above: never taken over from an earlier file.
bool isOwnKey(const QString &key);

// The earlier files left to take over, best ranked first; an entry that is no path is passed over.
QStringList filesLeft(const QVariantMap &values);

// Sets each key of `taken` where `values` hold no value for it yet, and remembers those set as
// giving way to each of `outrankedBy`.
void takeOver(QVariantMap &values, const QVariantMap &taken, const QStringList &outrankedBy);

// The earlier file `file`, left to take over, read at last (`held`, as taken over) or given up (held
// empty): each setting that gives way to it and still has the value it was taken with takes the
// file's, and the file is neither left nor outranks anything any more.
void fileRead(QVariantMap &values, const QString &file, const QVariantMap &held);

} // namespace TakeoverRecord
