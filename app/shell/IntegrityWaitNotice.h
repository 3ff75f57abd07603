#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Says, while a write waits for the verdict of the project file's check, what it waits for:
// the status line reads "Checking the project file…" and the pointer is busy. Both go back when
// the wait ends; a status set meanwhile (the verdict said in words) is left as it is.
class IntegrityWaitNotice : public QObject
{
    Q_OBJECT

public:
    using StatusText = std::function<QString()>;
    using StatusLine = std::function<void(const QString &)>;

    IntegrityWaitNotice(StatusText statusText, StatusLine statusLine, QObject *parent = nullptr);
    ~IntegrityWaitNotice() override;

    static QString waitingText();
    void show(bool waiting);

private:
    void begin();
    void end();

    StatusText m_statusText;
    StatusLine m_statusLine;
    QString m_before;
    bool m_shown = false;
};
