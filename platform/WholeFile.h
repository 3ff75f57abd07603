#pragma once

#include <QSaveFile>
#include <QString>

// A file that replaces an older one of its name only whole: it is written beside the chosen name
// and renamed over it when every byte reached it, so the name holds either the whole new file or
// the older one, byte for byte, and nothing is left beside it.
//
// QSaveFile alone does not ensure it: it keeps up to 16 KB in its buffer, flushes them inside
// commit() and renames even when that flush failed, so a small file on a full disk or past the
// file-size limit replaced the older one with an empty or cut file. Here every write goes to the
// file at once and is offered again until the file took all of it or refused it.
class WholeFile : public QSaveFile
{
public:
    explicit WholeFile(const QString &path);

    // Opens the new file beside the chosen name, for writing only.
    bool open();
    // Puts the new file in place when it was written whole; otherwise drops it and the older file
    // stays. False when the file is not in place.
    bool replace();

    // Why open, a write or replace failed, in words: "The disk is full", "The file is too large",
    // else the system's.
    QString failureReason() const { return m_failureReason; }

protected:
    qint64 writeData(const char *data, qint64 length) override;

private:
    void noteFailure();

    QString m_failureReason;
};
