#pragma once

#include <QObject>
#include <QString>

// Tells the user what became of the settings file: that it could not be read and where it was
// kept, and that a write of it failed and why. A failed write is said once the action that wrote
// has ended, one alert for a run of failures.
class SettingsNotice : public QObject
{
    Q_OBJECT

public:
    // Takes the settings' write failures while it lives.
    explicit SettingsNotice(QObject *parent = nullptr);
    ~SettingsNotice() override;

    // Says so when the settings file could not be read at start.
    void tellUnreadableSettings();

private:
    void writeFailed(const QString &reason);
    void showWriteFailure();

    QString m_reason;
    bool m_scheduled = false;
};
