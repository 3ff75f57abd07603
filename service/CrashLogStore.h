#pragma once

#include <QByteArray>
#include <QString>

// Keeps the crash logs the application uploads as files of one folder, each under a name the
// service makes, within a limit for one log and one for the whole folder. A log with nothing but
// blanks in it tells nobody anything and is refused.
class CrashLogStore
{
public:
    enum class Result { Stored, Empty, TooLarge, FolderFull, Failed };

    CrashLogStore(const QString &folder, qint64 folderLimitBytes, qint64 logLimitBytes);

    Result store(const QByteArray &description) const;

private:
    qint64 bytesInFolder() const;

    QString m_folder;
    qint64 m_folderLimit;
    qint64 m_logLimit;
};
