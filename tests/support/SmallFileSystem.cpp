#include "SmallFileSystem.h"

#include "MountNamespace.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include <sys/mount.h>

namespace {

const char *const folderVariable = "TARVIK_SMALL_FILE_SYSTEM";

// Mounts the file system over "$0".
const QString mountSmall = QStringLiteral("mount -t tmpfs -o size=64k tmpfs \"$0\"");

} // namespace

namespace SmallFileSystem {

bool isAvailable()
{
    return MountNamespace::canMount(mountSmall, QDir::tempPath());
}

testing::AssertionResult runInChild(const QString &folder, const QString &gtestFilter)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(folderVariable), folder);
    return MountNamespace::runInChild(mountSmall, folder, environment, gtestFilter);
}

QString childFolder()
{
    return qEnvironmentVariable(folderVariable);
}

bool makeReadOnly(const QString &folder)
{
    return ::mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                   nullptr) == 0;
}

bool fillUp(const QString &folder)
{
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(512, 'x');
    while (filler.write(block) == block.size()) {
    }
    // The last bytes a block could not take.
    while (filler.write(block.constData(), 1) == 1) {
    }
    return filler.error() == QFileDevice::ResourceError;
}

} // namespace SmallFileSystem
