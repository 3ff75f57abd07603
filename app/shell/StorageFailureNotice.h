#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Tells the user that a read of the project failed (a damaged file, a file busy past the
// timeout): one alert for a burst of failures, shown once the action that read has ended, and
// the cause in the status line, so a page that shows nothing never passes for an empty one.
class StorageFailureNotice : public QObject
{
    Q_OBJECT

public:
    using StatusLine = std::function<void(const QString &)>;

    explicit StorageFailureNotice(StatusLine statusLine, QObject *parent = nullptr);

    // `writesRefused`: the file was found damaged, or could not be checked, so nothing more is
    // written to it.
    void report(const QString &cause, bool writesRefused);
    // Shows a reported alert now rather than in the next turn (no read is under way).
    void showPending() { show(); }

private:
    void show();

    StatusLine m_statusLine;
    QString m_cause;
    bool m_writesRefused = false;
    bool m_scheduled = false;
};
