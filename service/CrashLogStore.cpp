#include "CrashLogStore.h"

#include <QDir>

CrashLogStore::CrashLogStore(const QString &folder, qint64 folderLimitBytes, qint64 logLimitBytes)
    : m_folder(folder), m_folderLimit(folderLimitBytes), m_logLimit(logLimitBytes)
{}

// Open uploads are counted by their declared size instead of their temporary files.
qint64 CrashLogStore::bytesInFolder() const
{
    qint64 total = *m_reserved;
    const QFileInfoList entries = QDir(m_folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QFileInfo &entry : entries) {
        if (!entry.fileName().startsWith(CrashLogUpload::temporaryPrefix()))
            total += entry.size();
    }
    return total;
}

std::unique_ptr<CrashLogUpload> CrashLogStore::begin(qint64 declaredBytes, Result *refusal) const
{
    if (declaredBytes > m_logLimit)
        return *refusal = Result::TooLarge, nullptr;
    if (!QDir().mkpath(m_folder))
        return *refusal = Result::Failed, nullptr;
    // Refused rather than making room: a refused log stays with the application and comes again.
    if (bytesInFolder() + declaredBytes > m_folderLimit)
        return *refusal = Result::FolderFull, nullptr;
    auto upload = std::make_unique<CrashLogUpload>(m_folder, declaredBytes, m_reserved);
    if (!upload->isOpen())
        return *refusal = Result::Failed, nullptr;
    return upload;
}

bool CrashLogStore::fitsOnceUploadsEnd(qint64 declaredBytes) const
{
    return bytesInFolder() - *m_reserved + declaredBytes <= m_folderLimit;
}

CrashLogStore::Result CrashLogStore::store(const QByteArray &description) const
{
    if (description.trimmed().isEmpty())
        return Result::Empty;
    Result refusal = Result::Failed;
    const std::unique_ptr<CrashLogUpload> upload = begin(description.size(), &refusal);
    if (!upload)
        return refusal;
    if (!upload->append(description))
        return Result::Failed;
    return resultOf(upload->finish());
}

CrashLogStore::Result CrashLogStore::resultOf(CrashLogUpload::Result result)
{
    switch (result) {
    case CrashLogUpload::Result::Stored:
        return Result::Stored;
    case CrashLogUpload::Result::Empty:
        return Result::Empty;
    case CrashLogUpload::Result::Failed:
        break;
    }
    return Result::Failed;
}
