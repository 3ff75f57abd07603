#include "ProjectList.h"
#include "ChildProgress.h"
#include "OwnDefaultsFile.h"
#include "TestFiles.h"
#include "UserDefaults.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// The two programs of the test that adds projects from both at once.
const char *const listFileVariable = "TARVIK_PROJECT_LIST_FILE";
const char *const programVariable = "TARVIK_PROJECT_LIST_PROGRAM";
constexpr int linesAdded = 40;

class ProjectListTest : public testing::Test
{
public:
    static void store(const QString &key, const QVariant &value)
    {
        UserDefaults::standard().setValue(key, value);
    }
    // What the settings file holds under the key.
    QVariant onDisk(const QString &key) const
    {
        return QJsonDocument::fromJson(TestFiles::read(m_defaults.path())).object().value(key).toVariant();
    }

    const OwnDefaultsFile m_defaults;
};

TEST_F(ProjectListTest, ReadsOnlyTextsAsNamesAndPaths)
{
    struct Case
    {
        const char *what;
        QVariant businesses;
        QVariant defaultBusiness;
        QMap<QString, QString> paths;
        std::optional<QString> defaultPath;
    };
    const QVariantMap shop{{QStringLiteral("Shop"), QStringLiteral("/p/shop.pdb")}};
    QVariantMap mixed = shop;
    mixed.insert(QStringLiteral("Other"), 5);
    const QMap<QString, QString> shopPaths{{QStringLiteral("Shop"), QStringLiteral("/p/shop.pdb")}};
    for (const Case &c : {
             Case{"nothing stored", {}, {}, {}, std::nullopt},
             Case{"a default with its line", shop, QStringLiteral("Shop"), shopPaths,
                  QStringLiteral("/p/shop.pdb")},
             Case{"a number among the paths", mixed, QStringLiteral("Shop"), shopPaths,
                  QStringLiteral("/p/shop.pdb")},
             Case{"the default names the number", mixed, QStringLiteral("Other"), shopPaths, std::nullopt},
             Case{"the default is a number", shop, 5, shopPaths, std::nullopt},
             Case{"the default names no line", shop, QStringLiteral("Else"), shopPaths, std::nullopt},
             Case{"the list is no dictionary",
                  QStringLiteral("Shop"),
                  QStringLiteral("Shop"),
                  {},
                  std::nullopt},
         }) {
        UserDefaults &defaults = UserDefaults::standard();
        defaults.removeObject(QStringLiteral("businesses"));
        defaults.removeObject(QStringLiteral("defaultBusiness"));
        if (c.businesses.isValid())
            store(QStringLiteral("businesses"), c.businesses);
        if (c.defaultBusiness.isValid())
            store(QStringLiteral("defaultBusiness"), c.defaultBusiness);
        EXPECT_EQ(ProjectList::paths(), c.paths) << c.what;
        EXPECT_EQ(ProjectList::defaultPath(), c.defaultPath) << c.what;
    }
}

TEST_F(ProjectListTest, ChangesAreOnDiskAtOnceAndKeepOtherLines)
{
    store(QStringLiteral("businesses"), QVariantMap{{QStringLiteral("Odd"), 5}});
    ProjectList::addProject(QStringLiteral("Shop"), QStringLiteral("/p/shop.pdb"));
    ProjectList::addProject(QStringLiteral("Cafe"), QStringLiteral("/p/cafe.pdb"));
    ProjectList::setDefaultName(QStringLiteral("Cafe"));
    ProjectList::removeProject(QStringLiteral("Shop"));
    const QVariantMap lines = onDisk(QStringLiteral("businesses")).toMap();
    EXPECT_EQ(lines.keys(), (QStringList{QStringLiteral("Cafe"), QStringLiteral("Odd")}));
    EXPECT_EQ(onDisk(QStringLiteral("defaultBusiness")).toString(), QStringLiteral("Cafe"));
    EXPECT_EQ(ProjectList::defaultName(), QStringLiteral("Cafe"));
    ProjectList::forgetDefault();
    EXPECT_EQ(ProjectList::defaultName(), std::nullopt);
    EXPECT_FALSE(onDisk(QStringLiteral("defaultBusiness")).isValid());
}

} // namespace

// One of the two programs of the next test: once both have started, it adds its projects one by
// one, as fast as it can.
TEST(ProjectListChild, AddsItsProjects)
{
    const QString listFile = qEnvironmentVariable(listFileVariable);
    if (listFile.isEmpty())
        GTEST_SKIP() << "run by ProjectListTest.TwoProgramsAddingProjectsAtOnceKeepEveryLine";
    const QString program = qEnvironmentVariable(programVariable);
    UserDefaults::useFile(listFile);
    // Told to go once the other has started too, however long a busy machine takes to start it:
    // its parent bounds that wait, and this one waits while its parent does.
    const pid_t parent = ::getppid();
    ASSERT_TRUE(TestFiles::write(listFile + QStringLiteral(".ready-") + program, {}));
    while (!QFile::exists(listFile + QStringLiteral(".go"))) {
        ASSERT_EQ(::getppid(), parent) << "never told to go";
        QThread::msleep(1);
    }
    for (int line = 0; line < linesAdded; ++line)
        ProjectList::addProject(QStringLiteral("%1_%2").arg(program).arg(line),
                                QStringLiteral("/p/%1-%2.pdb").arg(program).arg(line));
    UserDefaults::useFile({});
}

// Two programs adding projects in the same moment: every line of both is kept, and the line that
// was there before.
TEST_F(ProjectListTest, TwoProgramsAddingProjectsAtOnceKeepEveryLine)
{
    ProjectList::addProject(QStringLiteral("Kept"), QStringLiteral("/p/kept.pdb"));
    std::vector<std::unique_ptr<QProcess>> programs;
    for (const char *program : {"A", "B"}) {
        auto child = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(listFileVariable), m_defaults.path());
        environment.insert(QString::fromLatin1(programVariable), QString::fromLatin1(program));
        child->setProcessEnvironment(environment);
        child->setProcessChannelMode(QProcess::MergedChannels);
        child->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--gtest_filter=ProjectListChild.AddsItsProjects")});
        ASSERT_TRUE(child->waitForStarted());
        programs.push_back(std::move(child));
    }
    // Both are past their start before either adds a line.
    for (const char *program : {"A", "B"}) {
        for (int waited = 0;
             !QFile::exists(m_defaults.path() + QStringLiteral(".ready-") + QLatin1String(program));
             ++waited) {
            ASSERT_LT(waited, 60000) << program << " never got ready";
            QThread::msleep(1);
        }
    }
    ASSERT_TRUE(TestFiles::write(m_defaults.path() + QStringLiteral(".go"), {}));
    for (const auto &child : programs) {
        ASSERT_TRUE(ChildProgress::waitForFinished(*child));
        EXPECT_EQ(child->exitCode(), 0) << child->readAll().toStdString();
    }
    UserDefaults::useFile(m_defaults.path());
    const QMap<QString, QString> paths = ProjectList::paths();
    EXPECT_EQ(paths.size(), 2 * linesAdded + 1);
    EXPECT_EQ(paths.value(QStringLiteral("Kept")), QStringLiteral("/p/kept.pdb"));
    for (const char *program : {"A", "B"}) {
        for (int line = 0; line < linesAdded; ++line)
            EXPECT_TRUE(paths.contains(QStringLiteral("%1_%2").arg(QString::fromLatin1(program)).arg(line)))
                << program << line;
    }
}
