#include "FileSizeLimit.h"
#include "ShellFixture.h"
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
