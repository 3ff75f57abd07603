#pragma once

#include <UserDefaults.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <utility>

// Tells the user what became of the settings file: that it could not be read and where it was
// kept, that a setting of another kind than it should be was kept aside when it was written, and
// that a write of it failed and why. Writes are told once the action that wrote has ended, one
// alert for a run of failures.
class SettingsNotice : public QObject
{
    Q_OBJECT

public:
    // Takes the settings' write failures while it lives.
    explicit SettingsNotice(QObject *parent = nullptr);
    ~SettingsNotice() override;

    // Says so when the settings file, or an earlier version's settings, could not be read at start.
    void tellUnreadableSettings();

private:
    static void tellEarlierFilesLeftUnread(const QList<UserDefaults::EarlierFileLeftUnread> &files);
    // Why `files` were not read, as a sentence.
    static QString whyNotRead(UserDefaults::EarlierFileLeftUnread::Why why, const QString &files);
    static QString unreadableDetails(const QString &keptAs);
    void writeFailed(const QString &reason);
    void valueKeptAside(const QString &key, const QString &keptAs);
    void schedule();
    void showAfterTheAction();

    QString m_reason;
    QList<std::pair<QString, QString>> m_keptAside; // key, the key it was kept under
    bool m_scheduled = false;
};
