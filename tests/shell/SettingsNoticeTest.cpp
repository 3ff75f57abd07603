#include "FileSizeLimit.h"
#include "NoReadOverride.h"
#include "ShellFixture.h"
#include "SmallFileSystem.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "WatchedFifo.h"

#include <ChildProgress.h>
#include <Connector.h>
#include <MainWindow.h>
#include <ProjectSelectWindowController.h>
#include <SettingsFile.h>
#include <SettingsFileLock.h>
#include <UserDefaults.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

#include <cstdio>

#include <climits>
#include <fcntl.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {
// The settings file the other program of a test moves aside.
const char *const otherProgramFileVariable = "TARVIK_SETTINGS_OTHER_PROGRAM_FILE";
const QByteArray otherProgramReady = "holding the settings lock";
} // namespace

namespace {
// The settings files in the user's folder: the program's own, and an earlier version's program
// and organisation files; none there until a test makes it.
struct UsersSettingsFiles
{
    UsersSettingsFiles() { removeAll(); }
    void removeAll() const
    {
        for (const QString &left : {own, program, organisation})
            QFile::remove(left);
    }

    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString own = user + QStringLiteral("/Tarvik/Tarvik One.json");
    const QString program = user + QStringLiteral("/Tarvik/Tarvik One.conf");
    const QString organisation = user + QStringLiteral("/Tarvik.conf");
};
} // namespace

using SettingsNotices = ShellFixture;
using SettingsNoticesChild = ShellFixture;

// A list of two projects with one closing quote lost: the user learns it at start, and adding a
// project writes new settings while the old file keeps the list, byte for byte, beside them.
TEST_F(SettingsNotices, AnUnreadableSettingsFileIsKeptAsideAndSaidOnce)
{
    const QString shop = makeProject(QStringLiteral("shop.pdb"), 2);
    const QByteArray damaged =
        R"({"businesses": {"One": "/p/one.pdb", "Two: "/p/two.pdb"}, "defaultBusiness": "One"})";
    ASSERT_TRUE(TestFiles::write(m_defaults.path(), damaged));
    UserDefaults::useFile(m_defaults.path());

    ProjectSelectWindowController &chooser = *startApplication().startWindowController();
    EXPECT_TRUE(chooser.window()->isVisible());
    const QFileInfo settings(m_defaults.path());
    const QStringList kept =
        settings.dir().entryList({settings.fileName() + QStringLiteral(".unreadable-*")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    const QString keptAs = settings.dir().filePath(kept.constFirst());
    ASSERT_EQ(m_alerts.shown().size(), 1);
    const AlertRequest &alert = m_alerts.shown().constFirst().request;
    EXPECT_EQ(alert.messageText, QStringLiteral("The settings could not be read."));
    EXPECT_TRUE(alert.informativeText.contains(QDir::toNativeSeparators(keptAs)))
        << alert.informativeText.toStdString();

    m_panels.enqueueAnswer({shop});
    chooser.openExistingProject();
    EXPECT_EQ(TestFiles::read(keptAs), damaged);
    UserDefaults::useFile(m_defaults.path());
    EXPECT_EQ(UserDefaults::standard().stringForKey(QStringLiteral("defaultBusiness")),
              QStringLiteral("shop"));
    EXPECT_EQ(m_alerts.shown().size(), 1) << "said once";
}

// Removing lines past the file-size limit: one alert with the reason once the removals are done,
// and the file keeps the list it had.
TEST_F(SettingsNotices, AFailedSettingsWriteIsSaidOnceWithItsReason)
{
    for (int line = 0; line < 6; ++line)
        listProject(QStringLiteral("Shop_%1").arg(line),
                    m_folder + QStringLiteral("/%1-%2.pdb").arg(QString(60, QLatin1Char('s'))).arg(line),
                    false);
    ASSERT_TRUE(UserDefaults::standard().synchronize());
    const QByteArray stored = TestFiles::read(m_defaults.path());
    ProjectSelectWindowController &chooser = *startApplication().startWindowController();
    ASSERT_EQ(chooser.numberOfRowsInTableView(), 6);
    {
        FileSizeLimit limit(256);
        ASSERT_TRUE(limit.isSet());
        for (int removal = 0; removal < 2; ++removal) {
            chooser.tableView()->selectRow(0);
            QTest::mouseClick(chooser.deleteButton(), Qt::LeftButton);
        }
        EXPECT_TRUE(m_alerts.shown().isEmpty()) << "not inside the action";
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(chooser.numberOfRowsInTableView(), 4);
    ASSERT_EQ(m_alerts.shown().size(), 1);
    const AlertRequest &alert = m_alerts.shown().constFirst().request;
    EXPECT_EQ(alert.messageText, QStringLiteral("The settings could not be saved."));
    EXPECT_TRUE(alert.informativeText.startsWith(QStringLiteral("The file is too large.")))
        << alert.informativeText.toStdString();
    EXPECT_EQ(TestFiles::read(m_defaults.path()), stored);
}

// Runs in a process of its own with a small file system mounted over the folder it is given, made
// read-only: the unreadable settings file cannot be moved aside. The user is told it stays where it
// is and that changes cannot be kept, not asked to add the projects again; the add that follows is
// said to fail, and the file keeps its bytes.
TEST_F(SettingsNoticesChild, AnUnreadableFileInAReadOnlyFolder)
{
    const QString disk = SmallFileSystem::childFolder();
    if (disk.isEmpty())
        GTEST_SKIP() << "run by SettingsNotices.AnUnreadableFileThatCannotBeMovedIsSaidToStay";
    const QString settings = disk + QStringLiteral("/defaults.json");
    const QByteArray damaged = R"({"businesses": {"One": "/p/one.pdb", "Two: "/p/two.pdb"}})";
    ASSERT_TRUE(TestFiles::write(settings, damaged));
    ASSERT_TRUE(SmallFileSystem::makeReadOnly(disk));
    UserDefaults::useFile(settings);
    const QString shop = makeProject(QStringLiteral("shop.pdb"), 2);

    ProjectSelectWindowController &chooser = *startApplication().startWindowController();
    ASSERT_EQ(m_alerts.shown().size(), 1);
    const AlertRequest &alert = m_alerts.shown().constFirst().request;
    EXPECT_EQ(alert.messageText, QStringLiteral("The settings could not be read."));
    EXPECT_EQ(
        alert.informativeText,
        QStringLiteral("The program starts without the list of projects. The file %1 stays where it is: "
                       "it could not be moved aside, so changes to the settings cannot be kept there.")
            .arg(QDir::toNativeSeparators(settings)));

    m_panels.enqueueAnswer({shop});
    chooser.openExistingProject();
    QCoreApplication::processEvents();
    ASSERT_EQ(m_alerts.shown().size(), 2);
    EXPECT_EQ(m_alerts.shown().constLast().request.messageText,
              QStringLiteral("The settings could not be saved."));
    EXPECT_TRUE(m_alerts.shown().constLast().request.informativeText.startsWith(
        QStringLiteral("The settings file could not be read and stays where it is.")))
        << m_alerts.shown().constLast().request.informativeText.toStdString();
    EXPECT_EQ(TestFiles::read(settings), damaged);
}

TEST_F(SettingsNotices, AnUnreadableFileThatCannotBeMovedIsSaidToStay)
{
    if (!SmallFileSystem::isAvailable())
        GTEST_SKIP() << "no file system of its own for an unprivileged user";
    EXPECT_TRUE(SmallFileSystem::runInChild(
        TestEnvironment::freshFolder(),
        QStringLiteral("SettingsNoticesChild.AnUnreadableFileInAReadOnlyFolder")));
}

// The other program of the next test: holding the settings lock, it waits until the program under
// test opens the damaged file, then moves the file aside as a program that found it first does,
// and ends (the lock with it).
TEST(SettingsNoticesOtherProgram, MovesTheFileAsideOnceTheOtherOpensIt)
{
    const QString settings = qEnvironmentVariable(otherProgramFileVariable);
    if (settings.isEmpty())
        GTEST_SKIP() << "run by SettingsNotices.AFileAnotherProgramMovedAsideFirstIsSaidSo";
    const SettingsFileLock lock(settings);
    ASSERT_TRUE(lock.isHeld());
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(settings).constData(), IN_OPEN), 0);
    std::printf("\n%s\n", otherProgramReady.constData());
    std::fflush(stdout);
    alignas(inotify_event) char event[sizeof(inotify_event) + NAME_MAX + 1];
    ASSERT_GT(::read(watch, event, sizeof event), 0);
    EXPECT_TRUE(SettingsFile::keepAside(settings));
    ::close(watch);
}

// Two programs start on one damaged settings file and find it damaged at once; the other one moves
// it aside first. This one says so, in words true for it: not that the file stays where it is.
// The file is large, so that a program that does not wait for the other's move finds it gone.
TEST_F(SettingsNotices, AFileAnotherProgramMovedAsideFirstIsSaidSo)
{
    const QByteArray damaged = R"({"businesses": {"One": "/p/one.pdb"}, "padding": ")" +
                               QByteArray(12 * 1024 * 1024, 'x') + R"(", "defaultBusiness": "One)";
    ASSERT_TRUE(TestFiles::write(m_defaults.path(), damaged));
    QProcess other;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(otherProgramFileVariable), m_defaults.path());
    other.setProcessEnvironment(environment);
    other.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SettingsNoticesOtherProgram.*")});
    QByteArray said;
    while (!said.contains("\n" + otherProgramReady + "\n")) {
        ASSERT_TRUE(other.waitForReadyRead(60000)) << said.toStdString();
        said += other.readAllStandardOutput();
    }

    UserDefaults::useFile(m_defaults.path());
    UserDefaults::standard().unreadableFileKeptAs(); // the start reads the file
    ASSERT_TRUE(ChildProgress::waitForFinished(other));
    said += other.readAll();
    ASSERT_EQ(other.exitCode(), 0) << said.toStdString();
    startApplication();
    ASSERT_EQ(m_alerts.shown().size(), 1);
    const AlertRequest &alert = m_alerts.shown().constFirst().request;
    EXPECT_EQ(alert.messageText, QStringLiteral("The settings could not be read."));
    const QString path = QDir::toNativeSeparators(m_defaults.path());
    EXPECT_EQ(alert.informativeText,
              QStringLiteral("The program starts without the list of projects; add the projects again. The "
                             "file %1 could not be read, and another program that started at the same time "
                             "moved it aside: it is kept beside it, under a name that begins with %2.")
                  .arg(path, QFileInfo(path).fileName() + QStringLiteral(".unreadable-")));
    const QFileInfo settings(m_defaults.path());
    const QStringList kept =
        settings.dir().entryList({settings.fileName() + QStringLiteral(".unreadable-*")}, QDir::Files);
    ASSERT_EQ(kept.size(), 1);
    EXPECT_EQ(TestFiles::read(settings.dir().filePath(kept.constFirst())), damaged);
}

// A list of projects that is no dictionary reads as no list; the project added then starts a new
// list, and the old value stays in the file under a key of its own, said once the add is done.
TEST_F(SettingsNotices, AListOfProjectsOfAnotherKindIsKeptAsideWhenAProjectIsAdded)
{
    const QString shop = makeProject(QStringLiteral("shop.pdb"), 2);
    ASSERT_TRUE(TestFiles::write(m_defaults.path(), R"({"businesses": "/p/one.pdb"})"));
    UserDefaults::useFile(m_defaults.path());
    ProjectSelectWindowController &chooser = *startApplication().startWindowController();
    EXPECT_EQ(chooser.numberOfRowsInTableView(), 0);
    EXPECT_TRUE(m_alerts.shown().isEmpty());

    m_panels.enqueueAnswer({shop});
    chooser.openExistingProject();
    EXPECT_TRUE(m_alerts.shown().isEmpty()) << "not inside the action";
    QCoreApplication::processEvents();
    ASSERT_EQ(m_alerts.shown().size(), 1);
    UserDefaults::useFile(m_defaults.path());
    const UserDefaults &defaults = UserDefaults::standard();
    QStringList keys = defaults.dictionaryForKey(QStringLiteral("businesses")).keys();
    EXPECT_EQ(keys, QStringList{QStringLiteral("shop")});
    const AlertRequest &alert = m_alerts.shown().constFirst().request;
    EXPECT_EQ(alert.messageText, QStringLiteral("A setting could not be read."));
    const QString details = alert.informativeText;
    const qsizetype keptAt = details.indexOf(QStringLiteral("\"businesses.unreadable-"));
    ASSERT_GE(keptAt, 0) << details.toStdString();
    const QString keptAs =
        details.mid(keptAt + 1, details.indexOf(QLatin1Char('"'), keptAt + 1) - keptAt - 1);
    EXPECT_EQ(details,
              QStringLiteral("The setting \"businesses\" in the settings file held a value of another "
                             "kind than the program keeps there. It is kept in the file as \"%1\", "
                             "and the setting starts anew.")
                  .arg(keptAs));
    EXPECT_EQ(defaults.valueForKey(keptAs), QVariant(QStringLiteral("/p/one.pdb")));
}

// Earlier settings files that are not read are said in one alert, each with why: the
// organisation's file the program may not open (mode 000, read without root's override where the
// tests run as root) and the program's file past the settings file's size limit.
TEST_F(SettingsNotices, EarlierSettingsFilesNotReadAreSaidWithWhy)
{
    const UsersSettingsFiles files;
    const QString &program = files.program;
    const QString &organisation = files.organisation;
    ASSERT_TRUE(TestFiles::write(program, "[General]\ndefaultBusiness=Shop\n"));
    ASSERT_TRUE(QFile::resize(program, SettingsFile::maxSize + 1));
    ASSERT_TRUE(TestFiles::write(organisation, "[General]\ndefaultBusiness=Shop\n"));
    ASSERT_TRUE(QFile::setPermissions(organisation, {}));
    {
        const NoReadOverride asAnyUser;
        const int descriptor = ::open(QFile::encodeName(organisation).constData(), O_RDONLY);
        if (descriptor >= 0) {
            ::close(descriptor);
            files.removeAll();
            GTEST_SKIP() << "this user reads a file of mode 000 and cannot be kept from it";
        }
        UserDefaults::useFile({});
        UserDefaults::standard().earlierFilesNotRead(); // read here, as any user
    }
    startApplication();
    ASSERT_EQ(m_alerts.shown().size(), 1);
    const AlertRequest &alert = m_alerts.shown().constFirst().request;
    EXPECT_EQ(alert.messageText, QStringLiteral("Settings of an earlier version were not read."));
    EXPECT_EQ(
        alert.informativeText,
        QStringLiteral("No settings were read from %1 (Permission denied): the file could not be read. Its "
                       "settings are taken over at a later start that can read it. No settings were read "
                       "from %2: the file is larger than 16 MiB, far more than settings take. The program "
                       "starts without the settings that may be kept there.")
            .arg(QDir::toNativeSeparators(organisation), QDir::toNativeSeparators(program)));
    files.removeAll();
}

// An organisation-wide settings file of an earlier version that is a FIFO never holds the start:
// the project the earlier version listed as the default opens, and the user is told once that the
// FIFO was not read.
TEST_F(SettingsNotices, AnEarlierSettingsFileThatIsAFifoIsSaidOnceAndNeverWaitedOn)
{
    const QString shop = makeProject(QStringLiteral("shop.pdb"), 2);
    const UsersSettingsFiles files;
    const QString &earlier = files.program;
    const QString &organisationWide = files.organisation;
    {
        QSettings settings(earlier, QSettings::IniFormat);
        settings.setValue(QStringLiteral("businesses"), QVariantMap{{QStringLiteral("Shop"), shop}});
        settings.setValue(QStringLiteral("defaultBusiness"), QStringLiteral("Shop"));
    }
    const WatchedFifo fifo(organisationWide);
    ASSERT_TRUE(fifo.isMade());

    UserDefaults::useFile({});
    EXPECT_TRUE(startApplication().window()->isVisible());
    EXPECT_FALSE(fifo.wasOpened());
    ASSERT_EQ(m_alerts.shown().size(), 1);
    const AlertRequest &alert = m_alerts.shown().constFirst().request;
    EXPECT_EQ(alert.messageText, QStringLiteral("Settings of an earlier version were not read."));
    EXPECT_EQ(alert.informativeText,
              QStringLiteral("No settings were read from %1: only a regular file is read, never a FIFO, a "
                             "device or a folder. The program starts without the settings that may be kept "
                             "there.")
                  .arg(QDir::toNativeSeparators(organisationWide)));

    m_delegate.reset();
    Connector::sharedInstance().close();
    UserDefaults::useFile({});
    EXPECT_TRUE(startApplication().window()->isVisible());
    EXPECT_EQ(m_alerts.shown().size(), 1) << "said once";
    EXPECT_FALSE(fifo.wasOpened());
    QFile::remove(files.own);
    QFile::remove(earlier);
}

// An earlier version's file that no start can read (a link that leads to itself) is said at the
// first start, with the system's words, and at no later one.
TEST_F(SettingsNotices, AnEarlierFileThatNoStartCanReadIsSaidOnce)
{
    const UsersSettingsFiles files;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(files.program).path()));
    ASSERT_EQ(::symlink("Tarvik One.conf", QFile::encodeName(files.program).constData()), 0);
    UserDefaults::useFile({});
    startApplication();
    ASSERT_EQ(m_alerts.shown().size(), 1);
    EXPECT_EQ(
        m_alerts.shown().constFirst().request.informativeText,
        QStringLiteral("No settings were read from %1 (Too many levels of symbolic links): the file could "
                       "not be read. Its settings are taken over at a later start that can read it. The "
                       "program starts without the settings that may be kept there.")
            .arg(QDir::toNativeSeparators(files.program)));
    for (const char *when : {"the second start", "the third start"}) {
        m_delegate.reset();
        Connector::sharedInstance().close();
        UserDefaults::useFile({});
        startApplication();
        EXPECT_EQ(m_alerts.shown().size(), 1) << when << ": said once";
    }
    files.removeAll();
}

// The program takes an earlier version's settings over by their kinds: the update window's flag
// written as 0 keeps the window hidden, and the project named "true" is the default project, which
// opens.
TEST_F(SettingsNotices, AnEarlierVersionsSettingsAreTakenOverByTheirKinds)
{
    const QString shop = makeProject(QStringLiteral("shop.pdb"), 2);
    const UsersSettingsFiles files;
    {
        QSettings settings(files.program, QSettings::IniFormat);
        settings.setValue(QStringLiteral("businesses"), QVariantMap{{QStringLiteral("true"), shop}});
        settings.setValue(QStringLiteral("defaultBusiness"), QStringLiteral("true"));
        settings.setValue(QStringLiteral("showUpdateWindow"), QStringLiteral("0"));
    }
    UserDefaults::useFile({});
    EXPECT_TRUE(startApplication().window()->isVisible());
    EXPECT_FALSE(UserDefaults::standard().boolForKey(QStringLiteral("showUpdateWindow")));
    EXPECT_TRUE(m_alerts.shown().isEmpty());
    files.removeAll();
}

// An earlier file whose settings would make the program's settings file too large to be read
// again (a text of NULs: two bytes each in the ini file, six in JSON) is not taken over: the start
// says so once, and the next start reads the settings file it wrote.
TEST_F(SettingsNotices, AnEarlierFileWhoseSettingsWouldNotFitIsSaidOnce)
{
    const UsersSettingsFiles files;
    {
        QSettings settings(files.program, QSettings::IniFormat);
        settings.setValue(QStringLiteral("padding"), QString(3'000'000, QChar(0)));
    }
    UserDefaults::useFile({});
    startApplication();
    const QList<ScriptedAlertPresenter::Shown> shown = m_alerts.shown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(
        shown.constFirst().request.messageText + QLatin1Char(' ') +
            shown.constFirst().request.informativeText,
        QStringLiteral("Settings of an earlier version were not read. No settings were read from %1: what "
                       "the file holds would make the program's settings file larger than 15 MiB, far "
                       "more than settings take. The program starts without the settings that may be "
                       "kept there.")
            .arg(QDir::toNativeSeparators(files.program)));

    m_delegate.reset();
    UserDefaults::useFile({});
    startApplication();
    EXPECT_EQ(m_alerts.shown().size(), 1) << "said once, and the settings file read";
    files.removeAll();
}
