#include "CrashLogUpload.h"

#include <QDateTime>
#include <QDir>
#include <QUuid>

#include <algorithm>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

CrashLogUpload::CrashLogUpload(const QString &folder, qint64 declaredBytes, std::shared_ptr<qint64> reserved)
    : m_folder(folder), m_file(QDir(folder).filePath(temporaryPrefix() + QStringLiteral("XXXXXX"))),
      m_declared(declaredBytes), m_reserved(std::move(reserved))
{
    m_open = m_file.open();
    *m_reserved += m_declared;
}

CrashLogUpload::~CrashLogUpload()
{
    *m_reserved -= m_declared; // the temporary file, unless renamed into place, goes with m_file
}

bool CrashLogUpload::append(const QByteArray &bytes)
{
    if (!m_open)
        return false;
    if (!m_hasContent)
        m_hasContent = std::any_of(bytes.begin(), bytes.end(), [](char c) { return !isBlank(c); });
    // Flushed at once: a stalled upload keeps nothing of its bytes in memory.
    return m_file.write(bytes) == bytes.size() && m_file.flush();
}

CrashLogUpload::Result CrashLogUpload::finish()
{
    if (!m_open)
        return Result::Failed;
    m_open = false;
    if (!m_hasContent)
        return Result::Empty;
    if (!m_file.flush())
        return Result::Failed;
    const QString name = QStringLiteral("report-%1-%2.log")
                             .arg(QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd-HHmmss")),
                                  QUuid::createUuid().toString(QUuid::WithoutBraces));
    // A stored log is readable as any file the operator keeps, not private as a temporary one.
    m_file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                          QFileDevice::ReadOther);
    if (!m_file.rename(QDir(m_folder).filePath(name)))
        return Result::Failed;
    m_file.setAutoRemove(false); // it is no temporary file any more
    return Result::Stored;
}
