#include "FileSizeLimit.h"
#include "ShellFixture.h"
#include "SmallFileSystem.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <ProjectSelectWindowController.h>
#include <UserDefaults.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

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
