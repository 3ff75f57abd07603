#include "CrashLogStore.h"

#include <QDateTime>
#include <QDir>
#include <QSaveFile>
#include <QUuid>

CrashLogStore::CrashLogStore(const QString &folder, qint64 folderLimitBytes, qint64 logLimitBytes)
    : m_folder(folder), m_folderLimit(folderLimitBytes), m_logLimit(logLimitBytes)
{}

qint64 CrashLogStore::bytesInFolder() const
{
    qint64 total = 0;
    const QFileInfoList entries = QDir(m_folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries)
        total += entry.size();
    return total;
}

CrashLogStore::Result CrashLogStore::store(const QByteArray &description) const
{
    if (description.trimmed().isEmpty())
        return Result::Empty;
    if (description.size() > m_logLimit)
        return Result::TooLarge;
    if (!QDir().mkpath(m_folder))
        return Result::Failed;
    // Refused rather than making room: a refused log stays with the application and comes again.
    if (bytesInFolder() + description.size() > m_folderLimit)
        return Result::FolderFull;
    const QString name = QStringLiteral("report-%1-%2.log")
                             .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss")),
                                  QUuid::createUuid().toString(QUuid::WithoutBraces));
    QSaveFile file(QDir(m_folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(description) != description.size() || !file.commit())
        return Result::Failed;
    return Result::Stored;
}
