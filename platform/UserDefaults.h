#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>

class QSettings;

// Per-user settings: the one door to QSettings in the program (organisation "Tarvik",
// application "Tarvik One"), kept as a JSON file that a failed write never replaces. A read falls
// back to the registered defaults when the key was never stored. Dictionaries are QVariantMap
// (text keys, values of texts, numbers, flags, lists and dictionaries; the project list holds
// texts). A value of another kind than asked reads as empty and leaves the other keys alone.
// A file that is no JSON dictionary is moved aside, under a name of its own beside it, before
// anything is written in its place; the store then starts empty.
class UserDefaults
{
public:
    static UserDefaults &standard();

    // Points standard() at a settings file of its own (tests, tools) and forgets the registered
    // defaults; an empty path goes back to the user's own settings.
    static void useFile(const QString &path);

    void registerDefaults(const QVariantMap &defaults);

    QVariant valueForKey(const QString &key) const;
    // Text of a stored text or number; empty for anything else.
    QString stringForKey(const QString &key) const;
    // The stored dictionary; empty when there is none.
    QVariantMap dictionaryForKey(const QString &key) const;
    bool boolForKey(const QString &key) const;

    void setValue(const QString &key, const QVariant &value);
    void removeObject(const QString &key);
    // Writes what changed to disk; false when the file could not be written, which then holds
    // what it held before. The change is kept and written by a later synchronize() that succeeds.
    bool synchronize();

    // Where the settings file that could not be read when the store opened was kept; empty when
    // it was read (or there was none).
    QString unreadableFileKeptAs() const { return m_unreadableKeptAs; }
    // Told the reason, in words, when a write fails after one that succeeded (or the first one):
    // once for a run of failed writes.
    using WriteFailureReporter = std::function<void(const QString &reason)>;
    void setWriteFailureReporter(WriteFailureReporter reporter)
    {
        m_writeFailureReporter = std::move(reporter);
    }

    UserDefaults(const UserDefaults &) = delete;
    UserDefaults &operator=(const UserDefaults &) = delete;
    ~UserDefaults();

private:
    UserDefaults();
    void openStore(const QString &path);
    std::unique_ptr<QSettings> makeStore() const;
    void takeOverEarlierSettings();
    void noteWrite(bool written);

    QString m_path; // empty: the user's own settings
    std::unique_ptr<QSettings> m_settings;
    QVariantMap m_registered;
    QString m_unreadableKeptAs;
    WriteFailureReporter m_writeFailureReporter;
    bool m_writesFailing = false;
};
