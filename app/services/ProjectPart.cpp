#include "ProjectPart.h"

#include <Connector.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString partMark = QStringLiteral(".tarvik-part-");

// The part itself, and the journal SQLite keeps beside it.
const QRegularExpression &partPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\..+\.tarvik-part-[A-Za-z0-9]{6}(-journal|-wal|-shm)?$)"));
    return pattern;
}

QString partOf(const QString &fileName)
{
    static const QRegularExpression journal(QStringLiteral("(-journal|-wal|-shm)$"));
    return QString(fileName).remove(journal);
}

// The lock is flock's, held by the open file: SQLite's own locks (POSIX record locks) neither see
// nor drop it, and it ends when its holder ends, killed or not.
bool lockOnce(int descriptor)
{
    return ::flock(descriptor, LOCK_EX | LOCK_NB) == 0;
}

// Whether `path` still names the file open as `descriptor`: a cleaner may have removed a part
// between its making and its locking.
bool namesOpenFile(const QString &path, int descriptor)
{
    struct stat open = {};
    struct stat named = {};
    return ::fstat(descriptor, &open) == 0 && ::lstat(QFile::encodeName(path).constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino && S_ISREG(named.st_mode);
}

// True when the part is gone now (its journal with it), false when a creation still holds it.
bool removeUnlessHeld(const QString &part)
{
    const int descriptor =
        ::open(QFile::encodeName(part).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return errno == ENOENT && Connector::removeJournals(part);
    // Removed while locked, so no creation can take it up meanwhile.
    const bool removed =
        lockOnce(descriptor) && namesOpenFile(part, descriptor) && Connector::removeProjectFile(part);
    ::close(descriptor);
    return removed;
}

} // namespace

ProjectPart::ProjectPart(const QString &projectPath) : m_projectPath(projectPath)
{
    // Another creation's cleaning may remove a part before it is locked; a new one is made then.
    bool made = make();
    for (int tried = 1; !made && tried < 3; ++tried)
        made = make();
}

bool ProjectPart::make()
{
    const QFileInfo target(m_projectPath);
    m_file = std::make_unique<QTemporaryFile>(target.absolutePath() + QStringLiteral("/.") +
                                              target.fileName() + partMark + QStringLiteral("XXXXXX"));
    m_file->setAutoRemove(false);
    if (!m_file->open())
        return true; // the folder refuses it: trying again changes nothing
    const bool locked = lockOnce(m_file->handle());
    const bool stillOurs = namesOpenFile(m_file->fileName(), m_file->handle());
    // No cleaner removes a part it cannot lock, so one we could not lock goes now.
    if (!locked && stillOurs)
        Connector::removeProjectFile(m_file->fileName());
    m_locked = locked && stillOurs;
    // A temporary file is private to its owner; a project file is as any file the user makes.
    m_file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                           QFileDevice::ReadOther);
    return m_locked;
}

ProjectPart::~ProjectPart()
{
    // Removed before the lock ends, so no one else removes it meanwhile.
    if (m_file->isOpen() && !m_placed && m_locked)
        Connector::removeProjectFile(m_file->fileName());
}

QString ProjectPart::path() const
{
    return m_file->fileName();
}

// POSIX rename replaces an existing file in one step, which QFile::rename refuses to do. A
// journal the replaced project left must go first: beside the new file it would be taken as the
// new file's own and rolled back into it. The part's descriptor is closed right after: closing it
// once SQLite opens the project would drop SQLite's own locks on the file.
bool ProjectPart::putInPlace()
{
    m_placed =
        m_locked && Connector::removeJournals(m_projectPath) &&
        std::rename(QFile::encodeName(path()).constData(), QFile::encodeName(m_projectPath).constData()) == 0;
    if (m_placed)
        m_file->close();
    return m_placed;
}

bool ProjectPart::isPartName(const QString &fileName)
{
    return partPattern().match(fileName).hasMatch();
}

bool ProjectPart::removeLeftovers(const QDir &folder)
{
    QSet<QString> parts;
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (isPartName(name))
            parts.insert(folder.absoluteFilePath(partOf(name)));
    }
    bool allGone = true;
    for (const QString &part : std::as_const(parts))
        allGone = removeUnlessHeld(part) && allGone;
    return allGone;
}
