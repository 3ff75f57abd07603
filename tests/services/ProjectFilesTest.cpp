#include "ProjectFiles.h"
#include "OwnDefaultsFile.h"
#include "ProjectPart.h"
#include "TestEnvironment.h"
#include "TestFiles.h"

#include <ChildProgress.h>
#include <Connector.h>
#include <Menu.h>
#include <Params.h>
#include <UserDefaults.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <string>
#include <unistd.h>

namespace {

// Dies as a power cut would, at the given row of the seed.
class ConnectorKilledAtRow : public Connector
{
public:
    explicit ConnectorKilledAtRow(int row) : m_row(row) {}

    int insert(QObject &record, const QString &name = QString()) override
    {
        if (++m_inserted == m_row)
            ::kill(::getpid(), SIGKILL);
        return Connector::insert(record, name);
    }

private:
    int m_row;
    int m_inserted = 0;
};

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList visibleFiles(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files);
}

QStringList partsIn(const QString &folder)
{
    QStringList parts = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    parts.removeIf([](const QString &name) { return !ProjectPart::isPartName(name); });
    return parts;
}

// The settings file of the programs of the test that creates projects from two at once.
const char *const creatorSettingsVariable = "TARVIK_CREATOR_SETTINGS_FILE";

// Another program of the test's: creates the projects whose paths it is sent, one a line, and
// answers each with a line.
class Creator
{
public:
    explicit Creator(const QString &settings)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(creatorSettingsVariable), settings);
        m_process.setProcessEnvironment(environment);
        m_process.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--gtest_filter=ProjectFilesOtherProgram.*")});
    }
    // The line it answered; empty when it ended without one.
    QByteArray create(const QString &path)
    {
        m_process.write(QFile::encodeName(path) + '\n');
        return answer();
    }
    QByteArray answer()
    {
        for (;;) {
            const qsizetype end = m_said.indexOf('\n');
            if (end < 0) {
                if (!m_process.waitForReadyRead(60000))
                    return {};
                m_said += m_process.readAllStandardOutput();
                continue;
            }
            const QByteArray line = m_said.left(end);
            m_said.remove(0, end + 1);
            // Its own lines, apart from the test framework's.
            if (line.startsWith("> "))
                return line.mid(2);
        }
    }
    bool end()
    {
        m_process.closeWriteChannel();
        return ChildProgress::waitForFinished(m_process) && m_process.exitCode() == 0;
    }

private:
    QProcess m_process;
    QByteArray m_said;
};

} // namespace

// The other program of the next test.
TEST(ProjectFilesOtherProgram, CreatesProjectsWhenTold)
{
    const QString settings = qEnvironmentVariable(creatorSettingsVariable);
    if (settings.isEmpty())
        GTEST_SKIP() << "run by ProjectFiles.TwoProgramsCreatingProjectsAtOnceKeepEveryFolder";
    UserDefaults::useFile(settings);
    std::printf("\n> ready\n");
    std::fflush(stdout);
    for (std::string path; std::getline(std::cin, path);) {
        Connector connector;
        QString failure;
        const bool created = ProjectFiles::create(connector, QFile::decodeName(path.c_str()), &failure);
        std::printf("\n> %s\n", created ? "created" : qPrintable(failure));
        std::fflush(stdout);
    }
    UserDefaults::useFile({});
}

// Two programs creating projects in turns, each in folders of its own: every folder is noted, so
// that what a creation killed there leaves (its hidden part) is removed at the next start.
TEST(ProjectFiles, TwoProgramsCreatingProjectsAtOnceKeepEveryFolder)
{
    const OwnDefaultsFile defaults;
    std::vector<std::unique_ptr<Creator>> creators;
    for (int program = 0; program < 2; ++program) {
        creators.push_back(std::make_unique<Creator>(defaults.path()));
        ASSERT_EQ(creators.back()->answer(), "ready");
    }
    QStringList folders;
    for (int turn = 0; turn < 3; ++turn) {
        for (const auto &creator : creators) {
            folders.append(TestEnvironment::freshFolder());
            ASSERT_EQ(creator->create(folders.constLast() + QStringLiteral("/Shop.pdb")), "created");
        }
    }
    for (const auto &creator : creators)
        ASSERT_TRUE(creator->end());
    // As a creation killed part-way leaves it.
    const QString leftover = QStringLiteral("/.Killed.pdb.tarvik-part-a1B2c3");
    for (const QString &folder : std::as_const(folders))
        ASSERT_TRUE(TestFiles::write(folder + leftover, "left"));

    UserDefaults::useFile(defaults.path());
    ProjectFiles::removeLeftoversOfEarlierCreations();
    for (const QString &folder : std::as_const(folders)) {
        EXPECT_FALSE(QFile::exists(folder + leftover)) << folder.toStdString();
        EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Shop.pdb"))) << folder.toStdString();
    }
}

// The folders an earlier version noted, in one list under a key of its own, are cleaned at start
// as well, and that list is then gone.
TEST(ProjectFiles, FoldersAnEarlierVersionNotedAreCleanedAtStart)
{
    const OwnDefaultsFile defaults;
    const QString folder = TestEnvironment::freshFolder();
    const QString leftover = folder + QStringLiteral("/.Killed.pdb.tarvik-part-a1B2c3");
    ASSERT_TRUE(TestFiles::write(leftover, "left"));
    ASSERT_TRUE(TestFiles::write(defaults.path(), R"({"foldersOfProjectCreations": [")" +
                                                      QFile::encodeName(folder) + R"("]})"));
    UserDefaults::useFile(defaults.path());
    ProjectFiles::removeLeftoversOfEarlierCreations();
    EXPECT_FALSE(QFile::exists(leftover));
    UserDefaults::useFile(defaults.path());
    EXPECT_FALSE(UserDefaults::standard().valueForKey(QStringLiteral("foldersOfProjectCreations")).isValid());
}

TEST(ProjectFiles, CreatesAWholeProjectThatPassesTheOpenCheck)
{
    const QString path = TestEnvironment::freshFolder() + QStringLiteral("/Shop.pdb");
    Connector connector;
    ProjectFiles::requireProjectTables(connector);
    EXPECT_EQ(connector.requiredTables().size(), 24);
    QString failure;
    ASSERT_TRUE(ProjectFiles::create(connector, path, &failure)) << failure.toStdString();
    EXPECT_EQ(connector.freeSQL<Menu>().size(), 49u);
    ASSERT_TRUE(connector.get<Params>(1));
    connector.close();
    EXPECT_TRUE(connector.checkDB(path));
    EXPECT_EQ(visibleFiles(QFileInfo(path).absolutePath()), QStringList{QStringLiteral("Shop.pdb")});
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(ProjectFiles, KnownTablesAreTheMappedTablesInCreationOrder)
{
    Connector connector;
    EXPECT_EQ(ProjectFiles::projectTables(),
              ProjectSeed::tableNames(connector, ProjectFiles::documentClasses()));
}

TEST(ProjectFilesDeathTest, SeedKilledMidwayLeavesNothingUnderTheProjectsName)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    const QString folder = TestEnvironment::freshFolder();
    const QString fresh = folder + QStringLiteral("/Fresh.pdb");
    const QString replaced = folder + QStringLiteral("/Kept.pdb");
    QFile old(replaced);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("the project the user agreed to replace");
    old.close();

    for (const QString &path : {fresh, replaced}) {
        EXPECT_EXIT(
            {
                ConnectorKilledAtRow connector(70);
                QString failure;
                ProjectFiles::create(connector, path, &failure);
                std::_Exit(0);
            },
            testing::KilledBySignal(SIGKILL), "");
    }
    EXPECT_FALSE(QFile::exists(fresh));
    EXPECT_EQ(contentOf(replaced), QByteArray("the project the user agreed to replace"));
    EXPECT_EQ(visibleFiles(folder), QStringList{QStringLiteral("Kept.pdb")});
}

TEST(ProjectFiles, FailureLeavesTheOldFileAndNoPart)
{
    const QString folder = TestEnvironment::freshFolder();
    const QString path = folder + QStringLiteral("/Busy.pdb");
    ASSERT_TRUE(QDir().mkpath(path)); // a folder of that name cannot be replaced by a file
    Connector connector;
    QString failure;
    EXPECT_FALSE(ProjectFiles::create(connector, path, &failure));
    EXPECT_FALSE(failure.isEmpty());
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(connector.getDB(), nullptr);

    EXPECT_FALSE(ProjectFiles::create(connector, folder + QStringLiteral("/missing/New.pdb"), &failure));
    EXPECT_TRUE(failure.contains(QStringLiteral("missing")));
}

TEST(ProjectFiles, AJournalTheReplacedProjectLeftIsNotTakenForTheNewOnes)
{
    const QString folder = TestEnvironment::freshFolder();
    const QString path = folder + QStringLiteral("/Shop.pdb");
    for (const QString &file : {path, path + QStringLiteral("-journal")}) {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(4096, 'x'));
    }
    Connector connector;
    QString failure;
    ASSERT_TRUE(ProjectFiles::create(connector, path, &failure)) << failure.toStdString();
    EXPECT_EQ(connector.freeSQL<Menu>().size(), 49u);
    EXPECT_EQ(visibleFiles(folder), QStringList{QStringLiteral("Shop.pdb")});
}

// What a creation killed part-way left (its part and the part's journal, the folder noted) is
// removed by the next creation in that folder and by the next start; a part another creation
// still holds, a journal whose part is gone too, and files that only look like parts stay.
TEST(ProjectFilesDeathTest, WhatAKilledCreationLeftIsRemovedByTheNextCreationOrStart)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    const QStringList lookAlikes = {
        QStringLiteral(".Shop.pdb.a1B2c3"),
        QStringLiteral(".notes.pdb.backup"),
        QStringLiteral(".notes.txt.a1B2c3"),
        QStringLiteral("Shop.pdb.tarvik-part-a1B2c3"),
        QStringLiteral(".Old.pdb.tarvik-part-a1B2c3.bak"),
        QStringLiteral(".Old.pdb.tarvik-part-a1B2-journal"),
    };
    const QString lonelyJournal = QStringLiteral(".Gone.pdb.tarvik-part-q9w8e7-journal");
    for (const bool atStart : {false, true}) {
        SCOPED_TRACE(atStart ? "the next start" : "the next creation");
        OwnDefaultsFile defaults;
        const QString folder = TestEnvironment::freshFolder();
        EXPECT_EXIT(
            {
                ConnectorKilledAtRow connector(70);
                QString failure;
                ProjectFiles::create(connector, folder + QStringLiteral("/Killed.pdb"), &failure);
                std::_Exit(0);
            },
            testing::KilledBySignal(SIGKILL), "");
        for (const QString &name : lookAlikes + QStringList{lonelyJournal})
            ASSERT_TRUE(TestFiles::write(folder + QLatin1Char('/') + name, "left"));
        ASSERT_EQ(partsIn(folder).size(), 3) << "the killed creation's part and journal, the lonely journal";
        const ProjectPart running(folder + QStringLiteral("/Running.pdb"));
        ASSERT_TRUE(running.isOpen());
        ASSERT_TRUE(TestFiles::write(running.path() + QStringLiteral("-journal"), "in use"));

        QStringList expected = lookAlikes;
        const QString runningName = QFileInfo(running.path()).fileName();
        expected << runningName << runningName + QStringLiteral("-journal");
        if (atStart) {
            UserDefaults::standard().synchronize(); // the killed child noted the folder
            ProjectFiles::removeLeftoversOfEarlierCreations();
        } else {
            Connector connector;
            QString failure;
            ASSERT_TRUE(ProjectFiles::create(connector, folder + QStringLiteral("/Next.pdb"), &failure))
                << failure.toStdString();
            expected << QStringLiteral("Next.pdb");
        }
        QStringList present = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        present.sort();
        expected.sort();
        EXPECT_EQ(present, expected);
    }
}
