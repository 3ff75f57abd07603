#include <Connector.h>
#include <Constants.h>
#include <NotificationCenter.h>
#include <ProjectFileWatch.h>
#include <TestProject.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// This program's connection and another process's, on one project file.
class ProjectFileWatchTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const QString path = TestProject::freshPath();
        ASSERT_TRUE(TestProject::openSeeded(mine, path));
        ASSERT_TRUE(other.checkDB(path));
    }

    static void write(Connector &connector, int balance)
    {
        ASSERT_TRUE(connector.selectRows(QStringLiteral("UPDATE params SET max_deferment=? WHERE id=1"),
                                         {balance}, [](const SqlRow &) {}));
    }

    Connector mine;
    Connector other;
};

} // namespace

// Only another connection's writes count, each once; the first check takes the file as it is.
TEST_F(ProjectFileWatchTest, TellsOnlyWritesOfAnotherConnection)
{
    ProjectFileWatch watch(mine);
    QSignalSpy changed(&watch, &ProjectFileWatch::changed);
    EXPECT_FALSE(watch.check());
    write(other, 10);
    EXPECT_TRUE(watch.check());
    EXPECT_FALSE(watch.check());
    write(mine, 20);
    EXPECT_FALSE(watch.check());
    write(other, 30);
    write(other, 40);
    EXPECT_TRUE(watch.check());
    EXPECT_EQ(changed.size(), 2);

    // Another file opened: watched from its present state, whatever was written to the first.
    write(other, 50);
    ASSERT_TRUE(TestProject::openSeeded(mine, TestProject::freshPath(QStringLiteral("second.pdb"))));
    EXPECT_FALSE(watch.check());
    EXPECT_EQ(changed.size(), 2);
}

TEST_F(ProjectFileWatchTest, ChecksWhenTheWindowBecomesActive)
{
    ProjectFileWatch watch(mine);
    QWidget window;
    watch.watchActivation(&window);
    QSignalSpy changed(&watch, &ProjectFileWatch::changed);
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&window, &activate);
    EXPECT_TRUE(changed.isEmpty());
    write(other, 10);
    QCoreApplication::sendEvent(&window, &activate);
    EXPECT_EQ(changed.size(), 1);
    QCoreApplication::sendEvent(&window, &activate);
    EXPECT_EQ(changed.size(), 1);
}

// The window need not become active: the file's change on disk is enough.
TEST_F(ProjectFileWatchTest, FollowsTheFilesChangeOnDisk)
{
    ProjectFileWatch watch(mine);
    watch.check();
    QSignalSpy changed(&watch, &ProjectFileWatch::changed);
    write(other, 10);
    EXPECT_TRUE(changed.wait());
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.size(), 1);
}
