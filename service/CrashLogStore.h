#pragma once

#include "CrashLogUpload.h"

#include <QByteArray>
#include <QString>

#include <memory>

// Keeps the crash logs the application uploads as files of one folder, each under a name the
// service makes, within a limit for one log and one for the whole folder (uploads still open count
// with their declared size). A log with nothing but blanks in it tells nobody anything and is
// refused.
class CrashLogStore
{
public:
    enum class Result { Stored, Empty, TooLarge, FolderFull, Failed };

    CrashLogStore(const QString &folder, qint64 folderLimitBytes, qint64 logLimitBytes);

    // An upload of `declaredBytes`, to be appended to as they arrive; nothing, with the reason in
    // `refusal`, when a log of that size is not kept.
    std::unique_ptr<CrashLogUpload> begin(qint64 declaredBytes, Result *refusal) const;

    // Whether a log of `declaredBytes` would be kept once the uploads still open end.
    bool fitsOnceUploadsEnd(qint64 declaredBytes) const;

    // A whole log at once.
    Result store(const QByteArray &description) const;

    static Result resultOf(CrashLogUpload::Result result);

private:
    qint64 bytesInFolder() const;

    QString m_folder;
    qint64 m_folderLimit;
    qint64 m_logLimit;
    std::shared_ptr<qint64> m_reserved = std::make_shared<qint64>(0);
};
