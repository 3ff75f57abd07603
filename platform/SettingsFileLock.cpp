#include "SettingsFileLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
// A writer holds it for one read and one write of a small file: waiting longer means it is stuck.
constexpr int waitMilliseconds = 5000;
constexpr int pollMilliseconds = 5;
} // namespace

SettingsFileLock::SettingsFileLock(const QString &settingsFile)
{
    const QString folder = QFileInfo(settingsFile).absolutePath();
    QDir().mkpath(folder);
    m_folder = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened or locked (a file system without locks) is written unlocked,
    // as before there was a lock.
    if (m_folder < 0)
        return;
    for (int waited = 0; ::flock(m_folder, LOCK_EX | LOCK_NB) != 0; waited += pollMilliseconds) {
        if (errno != EWOULDBLOCK && errno != EINTR)
            return;
        if (waited >= waitMilliseconds) {
            m_busy = true;
            return;
        }
        QThread::msleep(pollMilliseconds);
    }
}

SettingsFileLock::~SettingsFileLock()
{
    if (m_folder >= 0)
        ::close(m_folder); // lets the lock go
}
