#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <optional>
#include <vector>

class TakeoverRecord;

// Per-user settings: the one door to the settings file in the program (where Qt keeps the
// settings of organisation "Tarvik", application "Tarvik One"), a JSON file that a failed write
// never replaces. A read falls back to the registered default when the key was never stored or
// holds a value of another kind than asked (empty when none is registered), and leaves the other
// keys alone. Dictionaries are QVariantMap (text keys, values of texts, numbers, flags, lists and
// dictionaries; the project list holds texts). A file that is no JSON dictionary, or far larger than any the
// program writes, is moved aside, under a name of its own beside it, before anything is written in
// its place; the store then starts empty. A write reads the file again first, so what other
// programs stored meanwhile is kept: every key but the ones changed here, and every entry of a
// dictionary but the one changed here through setDictionaryEntry or removeDictionaryEntry.
class UserDefaults
{
public:
    static UserDefaults &standard();

    // Points standard() at a settings file of its own (tests, tools) and forgets the registered
    // defaults; an empty path goes back to the user's own settings.
    static void useFile(const QString &path);

    // The file is read at the store's first use (a read, a change, a question about the file), so
    // the defaults registered before then also tell the takeover of an earlier version's settings
    // each setting's kind: a key whose default is a flag is taken over as a flag.
    void registerDefaults(const QVariantMap &defaults);

    // The stored value of any kind, else the registered one.
    QVariant valueForKey(const QString &key) const;
    // Text of a stored text, number or flag.
    QString stringForKey(const QString &key) const;
    QVariantMap dictionaryForKey(const QString &key) const;
    // A stored flag (JSON true or false): a text or number is no flag.
    bool boolForKey(const QString &key) const;

    void setValue(const QString &key, const QVariant &value);
    void removeObject(const QString &key);
    // One entry of a dictionary setting. A key that holds something else when it is written is not
    // replaced: what it holds is kept under "<key>.unreadable-<date-time>" (told to the kept-aside
    // reporter once written) and the entry starts a new dictionary.
    void setDictionaryEntry(const QString &key, const QString &entry, const QVariant &value);
    // Removes one entry of a dictionary setting; a key that holds something else stays as it is.
    void removeDictionaryEntry(const QString &key, const QString &entry);
    // Writes what changed to disk and reads what other programs wrote; false when the file could
    // not be written, which then holds what it held before. The change is kept and written by a
    // later synchronize() that succeeds.
    bool synchronize();

    // Where the settings file that could not be read when the store opened was kept (its own path
    // when it stays or another program moved it aside); empty when it was read (or there was none).
    QString unreadableFileKeptAs() const;
    // True when that file could not be moved aside (a read-only folder): it stays under its own
    // name, nothing is written over it, so no change can be kept.
    bool unreadableFileStaysInPlace() const;
    // True when another program that found it unreadable at the same moment moved it aside first
    // (beside it, under a name of its own): the store holds what is there now.
    bool unreadableFileMovedByAnother() const;
    // A file of an earlier version's settings that the takeover left, and why: nothing it holds was
    // taken over.
    struct EarlierFileLeftUnread
    {
        enum class Why { NoRegularFile, Unreadable, TooLarge, WouldNotFit };
        QString path;
        Why why;
        QString cause; // the system's words for why an unreadable file could not be read
    };
    // Those files at this start: no regular file (a FIFO, a device, a folder; never opened), one
    // that could not be opened or read (listed at the first start that finds it so only; taken over
    // at a later start that reads it), one larger than the settings file may be (never read), or
    // one whose settings would make the settings file larger than that (not taken over).
    const QList<EarlierFileLeftUnread> &earlierFilesNotRead() const;
    // Told the reason, in words, when a write fails after one that succeeded (or the first one):
    // once for a run of failed writes.
    using WriteFailureReporter = std::function<void(const QString &reason)>;
    void setWriteFailureReporter(WriteFailureReporter reporter)
    {
        m_writeFailureReporter = std::move(reporter);
    }

    // Told, once it is written, where a value of another kind than a dictionary was kept when an
    // entry was set on its key.
    using KeptAsideReporter = std::function<void(const QString &key, const QString &keptAs)>;
    void setKeptAsideReporter(KeptAsideReporter reporter) { m_keptAsideReporter = std::move(reporter); }

    UserDefaults(const UserDefaults &) = delete;
    UserDefaults &operator=(const UserDefaults &) = delete;
    ~UserDefaults();

private:
    // A change not yet written: a key set or removed, or one entry of a dictionary key; or one of the
    // takeover's, which never undoes what another start stored (TakeoverRecord): the settings taken
    // over from an earlier file (its path the key, the settings the value), each set where the file
    // holds none yet, after what the file holds gave way where a file left to take over is read at
    // last; or the earlier files left to take over (the value), listed where no list is held yet.
    struct Change
    {
        enum class Kind { Plain, TakenOver, FilesLeft };
        QString key;
        std::optional<QString> entry;
        std::optional<QVariant> value; // nothing: removed
        Kind kind = Kind::Plain;
        QStringList outrankedBy;         // settings taken over: the files left that rank above theirs
        std::optional<QVariantMap> held; // a file left to take over read at last: what it holds

        struct Applied
        {
            std::optional<QString> keptAs; // where a value of another kind was moved to make room
            bool wouldNotFit = false;      // the settings taken over were not: the file is given up
        };
        Applied applyTo(QVariantMap &values, TakeoverRecord &record) const;
        // The same file given up: nothing of it taken over, and no longer left.
        Change givenUp() const;

    private:
        std::optional<QString> applyPlainTo(QVariantMap &values) const;
        bool takeOverInto(QVariantMap &values, TakeoverRecord &record) const;
    };
    enum class Unreadable { None, KeptAside, StaysInPlace, MovedByAnother };

    UserDefaults();
    void openFile(const QString &path);
    void readOnFirstUse() const;
    void readFile();
    std::optional<QVariantMap> readStored();
    // Under SettingsFileLock; `foundDamaged` when a read before the lock found the file unreadable.
    std::optional<QVariantMap> readStoredLocked(bool foundDamaged);
    void noteUnreadable(Unreadable what);
    QVariant valueOfKind(const QString &key, bool (*isKind)(const QVariant &)) const;
    void takeOverEarlierSettings();
    std::optional<QVariantMap> earlierSettingsIn(const QString &file, bool resumed);
    QVariantMap ofTheirKinds(const QVariantMap &held) const;
    QVariant ofItsKind(const QString &key, const QVariant &earlier) const;
    void change(Change change);
    void takeOver(Change change, TakeoverRecord &record);
    bool takesOver() const;
    TakeoverRecord recordFor(QVariantMap &values, bool settingsFileWasThere) const;
    bool write(QString *failure);
    bool reread();
    void noteWrite(bool written, const QString &failure);

    QString m_path;
    bool m_isUsersOwn = false; // the user's own settings, which take over an earlier version's
    bool m_read = false;
    QVariantMap m_stored; // as the file held it when last read or written
    QVariantMap m_values; // what is stored with the changes not yet written
    std::vector<Change> m_changes;
    QVariantMap m_registered;
    QString m_unreadableKeptAs;
    Unreadable m_unreadable = Unreadable::None;
    QList<EarlierFileLeftUnread> m_earlierFilesLeftUnread;
    WriteFailureReporter m_writeFailureReporter;
    KeptAsideReporter m_keptAsideReporter;
    bool m_writesFailing = false;
};
