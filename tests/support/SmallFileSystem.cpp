#include "SmallFileSystem.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

#include <sys/mount.h>

namespace {

const char *const folderVariable = "TARVIK_SMALL_FILE_SYSTEM";

// `unshare` arguments that mount the file system over `folder` and then run `command`, in which
// "$1" is this test binary.
QStringList inSmallFileSystem(const QString &folder, const QString &command)
{
    return {QStringLiteral("-rm"),
            QStringLiteral("sh"),
            QStringLiteral("-c"),
            QStringLiteral("mount -t tmpfs -o size=64k tmpfs \"$0\" && ") + command,
            folder,
            QCoreApplication::applicationFilePath()};
}

} // namespace

namespace SmallFileSystem {

bool isAvailable()
{
    const QString folder = QDir::tempPath();
    return QProcess::execute(QStringLiteral("unshare"), inSmallFileSystem(folder, QStringLiteral("true"))) ==
           0;
}

testing::AssertionResult runInChild(const QString &folder, const QString &gtestFilter)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(folderVariable), folder);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("unshare"),
                inSmallFileSystem(folder, QStringLiteral("exec \"$1\" --gtest_filter=") + gtestFilter));
    if (!child.waitForFinished(120000))
        return testing::AssertionFailure() << "the child did not finish";
    const QString output = QString::fromLocal8Bit(child.readAll());
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0 ||
        !output.contains(QStringLiteral("[  PASSED  ]")) || output.contains(QStringLiteral("SKIPPED")))
        return testing::AssertionFailure() << qPrintable(output);
    return testing::AssertionSuccess();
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
