#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// What the takeover of an earlier version's settings keeps for itself, and the takeover's changes to
// the settings as a write applies them to the file read again under its lock: whatever another start
// stored meanwhile is kept. The earlier files a start could not read wait in the settings file under
// filesLeftKey, ranked as they were read. A setting taken over from a file ranked below one of them
// gives way to that file's value when the file is read, unless it was changed since: the value it
// was taken with is kept here, once whatever the number of files it gives way to, in a file of its
// own beside the settings file, so what the takeover keeps takes no room a setting may take.
class TakeoverRecord
{
public:
    static const QString filesLeftKey; // "earlierSettingsToTakeOver"
    // Where the version before kept the record, in the settings file; taken out of them here.
    static const QString outrankedKey; // "earlierSettingsOutranked"

    // The keys above: never taken over from an earlier file.
    static bool isOwnKey(const QString &key);

    // The earlier files left to take over, best ranked first; an entry that is no path is passed over.
    static QStringList filesLeft(const QVariantMap &values);

    // The record kept beside `settingsFile`; none when there is none or it is damaged.
    static TakeoverRecord readBeside(const QString &settingsFile);
    // Keeps it beside `settingsFile` for the files still left, whole or not at all; where it gives
    // way to none of them (or cannot be written) there is no record, so none outlives its settings.
    void writeBeside(const QString &settingsFile, const QStringList &filesLeft) const;

    // Takes over the record `values` hold under outrankedKey (as the version before kept it): each
    // setting still holding the value it was taken with gives way as it did. The key leaves them.
    void takeInEarlierRecord(QVariantMap &values);

    // Sets each key of `taken` where `values` hold no value for it yet, and remembers those set as
    // giving way to each of `outrankedBy`. True when a setting was set.
    bool takeOver(QVariantMap &values, const QVariantMap &taken, const QStringList &outrankedBy);

    // The earlier file `file`, left to take over, read at last (`held`, as taken over) or given up
    // (held empty): each setting that gives way to it and still has the value it was taken with
    // takes the file's, and the file is neither left nor outranks anything any more. True when a
    // setting took the file's value.
    bool fileRead(QVariantMap &values, const QString &file, const QVariantMap &held);

private:
    // Settings taken over with their values, giving way to the same files (sorted by name).
    struct Group
    {
        QStringList files;
        QVariantMap taken;
    };

    void add(QStringList files, const QVariantMap &taken);

    QList<Group> m_groups;
};
