#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QUuid>

#include <cstdlib>
#include <memory>

namespace {
std::unique_ptr<QTemporaryDir> &homeDir()
{
    static std::unique_ptr<QTemporaryDir> dir;
    return dir;
}
// Memory-backed when the machine offers room there: project files are written with disk
// syncs, which would otherwise take most of the suite's time.
QString temporaryBase()
{
    const QString memory = QStringLiteral("/dev/shm");
    const QStorageInfo storage(memory);
    constexpr qint64 enoughRoom = 512LL * 1024 * 1024;
    if (qEnvironmentVariableIsEmpty("TMPDIR") && QFileInfo(memory).isWritable() && storage.isValid() &&
        storage.bytesAvailable() >= enoughRoom)
        return memory;
    return QDir::tempPath();
}

} // namespace

namespace TestEnvironment {

void setUp()
{
    homeDir() = std::make_unique<QTemporaryDir>(temporaryBase() + QStringLiteral("/tarvik-test-XXXXXX"));
    const QByteArray root = homeDir()->path().toUtf8();
    // QSettings and QStandardPaths read these before anything else is created.
    setenv("HOME", root.constData(), 1);
    setenv("XDG_CONFIG_HOME", (root + "/config").constData(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").constData(), 1);
    setenv("XDG_CACHE_HOME", (root + "/cache").constData(), 1);
    setenv("XDG_RUNTIME_DIR", (root + "/runtime").constData(), 1);
    QDir(homeDir()->path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(homeDir()->path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QStandardPaths::setTestModeEnabled(true);
}

void nameApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Tarvik"));
    QCoreApplication::setApplicationName(QStringLiteral("Tarvik One"));
}

QString home()
{
    return homeDir()->path();
}

QString freshFolder()
{
    const QString path = home() + QStringLiteral("/t-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QDir().mkpath(path);
    return path;
}

} // namespace TestEnvironment
