#include "UserDefaults.h"

#include "FileSizeLimit.h"
#include "NoReadOverride.h"
#include "OwnDefaultsFile.h"
#include "SettingsFile.h"
#include "SettingsFileLock.h"
#include "SmallFileSystem.h"
#include "TestFiles.h"
#include "TestPrinting.h"
#include "WatchedFifo.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <thread>

#include <climits>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The user's settings folder and the organisation's file beside it as a test found them: what the
// test made there is gone when it ends, however it ended, so no case meets another's leftovers.
class UsersSettingsAsFound
{
public:
    UsersSettingsAsFound() : m_found(entries()) {}
    ~UsersSettingsAsFound()
    {
        for (const QString &path : entries()) {
            if (!m_found.contains(path))
                remove(path);
        }
    }
    UsersSettingsAsFound(const UsersSettingsAsFound &) = delete;
    UsersSettingsAsFound &operator=(const UsersSettingsAsFound &) = delete;

private:
    // Whatever is there: files, folders, FIFOs, sockets, links (dangling ones too).
    static QStringList entries()
    {
        const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QStringList found;
        for (const QString &name : {QStringLiteral("Tarvik"), QStringLiteral("Tarvik.conf")}) {
            struct stat entry = {};
            if (::lstat(QFile::encodeName(config + QLatin1Char('/') + name).constData(), &entry) == 0)
                found.append(config + QLatin1Char('/') + name);
        }
        const QDir folder(config + QStringLiteral("/Tarvik"));
        const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        for (const QString &name : folder.entryList(all))
            found.append(folder.filePath(name));
        return found;
    }
    static void remove(const QString &path)
    {
        struct stat entry = {};
        const QByteArray name = QFile::encodeName(path);
        if (::lstat(name.constData(), &entry) != 0)
            return;
        if (S_ISDIR(entry.st_mode))
            QDir(path).removeRecursively();
        else
            ::unlink(name.constData());
    }

    QStringList m_found;
};

class UserDefaultsTest : public testing::Test
{
protected:
    // First made, last gone: the own file's end points the store at the user's settings again.
    const UsersSettingsAsFound m_usersSettings;
    const OwnDefaultsFile m_defaults;
};

// An environment variable set to a path while it lives.
class VariableAs
{
public:
    VariableAs(const char *name, const QString &path) : m_name(name), m_before(qgetenv(name))
    {
        qputenv(name, QFile::encodeName(path));
    }
    ~VariableAs()
    {
        if (m_before.isNull())
            qunsetenv(m_name);
        else
            qputenv(m_name, m_before);
    }
    VariableAs(const VariableAs &) = delete;
    VariableAs &operator=(const VariableAs &) = delete;

private:
    const char *m_name;
    QByteArray m_before;
};

// The system's settings folders (XDG_CONFIG_DIRS) set to one of the test's own while it lives.
class OwnSystemSettingsFolder
{
public:
    const QString &path() const { return m_path; }

private:
    QString m_path = TestEnvironment::freshFolder();
    VariableAs m_variable{"XDG_CONFIG_DIRS", m_path};
};

// Writes an ini file as an earlier version's QSettings did, in another program: QSettings keeps what
// it wrote cached under the file's name, so it writes under another name and the file is renamed.
bool writeAsAnEarlierVersion(const QString &path, const QVariantMap &values)
{
    const QString written = path + QStringLiteral(".written");
    {
        QSettings settings(written, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings.setValue(it.key(), it.value());
    }
    return ::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData()) == 0;
}

// A value with its kind, as compared and shown: QVariant's == takes the text "true" for the flag.
std::string withKind(const QVariant &value)
{
    QString shown;
    QDebug(&shown) << value;
    return shown.toStdString();
}

// The user's settings files: an earlier version's and the program's own.
struct UsersFiles
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QString program = folder + QStringLiteral("/Tarvik/Tarvik One.conf");
    QString organisation = folder + QStringLiteral("/Tarvik.conf");
    QString own = folder + QStringLiteral("/Tarvik/Tarvik One.json");
};

// Whether a file can be made in the folder now.
bool takesAFile(const QString &folder)
{
    QFile probe(folder + QStringLiteral("/probe"));
    if (!probe.open(QIODevice::WriteOnly))
        return false;
    const bool written = probe.write("x") == 1 && probe.flush();
    probe.remove();
    return written;
}

// An earlier version's settings: its project list, default project and a flag it kept.
const QVariantMap earlierBusinesses{{QStringLiteral("Shop"), QStringLiteral("/data/shop.pdb")},
                                    {QStringLiteral("Ωmega, Two"), QStringLiteral("/data/ω.pdb")}};
bool writeEarlierSettings(const QString &path)
{
    return writeAsAnEarlierVersion(path, {{QStringLiteral("businesses"), earlierBusinesses},
                                          {QStringLiteral("defaultBusiness"), QStringLiteral("Ωmega, Two")},
                                          {QStringLiteral("showUpdateWindow"), false}});
}

// Starts on the user's own settings, the update window shown unless they say otherwise, and
// expects the earlier version's settings there.
void expectEarlierSettingsTakenOver(const char *what)
{
    UserDefaults::useFile({});
    UserDefaults &defaults = UserDefaults::standard();
    defaults.registerDefaults({{QStringLiteral("showUpdateWindow"), true}});
    EXPECT_EQ(defaults.dictionaryForKey(QStringLiteral("businesses")), earlierBusinesses) << what;
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")), QStringLiteral("Ωmega, Two")) << what;
    EXPECT_EQ(defaults.valueForKey(QStringLiteral("showUpdateWindow")), QVariant(false)) << what;
    EXPECT_TRUE(defaults.earlierFilesNotRead().isEmpty()) << what;
}

// The earlier settings files left unread, by path.
QStringList pathsNotRead(const UserDefaults &defaults)
{
    QStringList paths;
    for (const UserDefaults::EarlierFileLeftUnread &file : defaults.earlierFilesNotRead())
        paths.append(file.path);
    return paths;
}

} // namespace

TEST_F(UserDefaultsTest, ReadsFallBackToRegisteredDefaults)
{
    UserDefaults &defaults = UserDefaults::standard();
    defaults.registerDefaults({{QStringLiteral("showUpdateWindow"), true}});
    EXPECT_TRUE(defaults.boolForKey(QStringLiteral("showUpdateWindow")));
    defaults.setValue(QStringLiteral("showUpdateWindow"), false);
    EXPECT_FALSE(defaults.boolForKey(QStringLiteral("showUpdateWindow")));
    defaults.removeObject(QStringLiteral("showUpdateWindow"));
    EXPECT_TRUE(defaults.boolForKey(QStringLiteral("showUpdateWindow")));
    EXPECT_FALSE(defaults.valueForKey(QStringLiteral("never")).isValid());
}

TEST_F(UserDefaultsTest, TypedReadsSurviveTheFile)
{
    UserDefaults &defaults = UserDefaults::standard();
    const QVariantMap businesses{{QStringLiteral("Shop_One"), QStringLiteral("/data/shop.pdb")}};
    defaults.setValue(QStringLiteral("defaultBusiness"), QStringLiteral("Shop_One"));
    defaults.setValue(QStringLiteral("businesses"), businesses);
    defaults.setValue(QStringLiteral("count"), 3);
    ASSERT_TRUE(defaults.synchronize());
    EXPECT_TRUE(QFile::exists(m_defaults.path()));

    UserDefaults::useFile(m_defaults.path()); // a fresh store reads what the file holds
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")), QStringLiteral("Shop_One"));
    EXPECT_EQ(defaults.dictionaryForKey(QStringLiteral("businesses")), businesses);
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("count")), QStringLiteral("3"));
}

TEST_F(UserDefaultsTest, WrongKindsGiveEmptyValues)
{
    UserDefaults &defaults = UserDefaults::standard();
    defaults.setValue(QStringLiteral("businesses"), QStringLiteral("not a dictionary"));
    defaults.setValue(QStringLiteral("defaultBusiness"), QVariantMap{{QStringLiteral("a"), 1}});
    EXPECT_TRUE(defaults.dictionaryForKey(QStringLiteral("businesses")).isEmpty());
    EXPECT_TRUE(defaults.stringForKey(QStringLiteral("defaultBusiness")).isEmpty());
    EXPECT_TRUE(defaults.dictionaryForKey(QStringLiteral("missing")).isEmpty());
}

TEST_F(UserDefaultsTest, UseFileForgetsRegisteredDefaults)
{
    UserDefaults::standard().registerDefaults({{QStringLiteral("flag"), true}});
    UserDefaults::useFile(m_defaults.path());
    EXPECT_FALSE(UserDefaults::standard().boolForKey(QStringLiteral("flag")));
}

// A settings file too large for the file-size limit cannot be written. Synchronize says so and the
// file keeps the list it had, byte for byte, with nothing left beside it.
TEST_F(UserDefaultsTest, AWriteThatFailsKeepsTheStoredFileAndSaysSo)
{
    UserDefaults &defaults = UserDefaults::standard();
    QVariantMap businesses{{QStringLiteral("Shop"), QStringLiteral("/data/shop.pdb")}};
    defaults.setValue(QStringLiteral("businesses"), businesses);
    ASSERT_TRUE(defaults.synchronize());
    const QByteArray stored = TestFiles::read(m_defaults.path());
    ASSERT_LT(stored.size(), 512);

    for (int line = 0; line < 40; ++line)
        businesses.insert(QStringLiteral("Project %1").arg(line),
                          QStringLiteral("/data/project-%1.pdb").arg(line));
    defaults.setValue(QStringLiteral("businesses"), businesses);
    {
        FileSizeLimit limit(512);
        ASSERT_TRUE(limit.isSet());
        EXPECT_FALSE(defaults.synchronize());
    }
    EXPECT_EQ(TestFiles::read(m_defaults.path()), stored);
    EXPECT_EQ(QDir(QFileInfo(m_defaults.path()).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(m_defaults.path()).fileName()});
    EXPECT_TRUE(defaults.synchronize()) << "written once there is room";
    UserDefaults::useFile(m_defaults.path());
    EXPECT_EQ(defaults.dictionaryForKey(QStringLiteral("businesses")), businesses);
}

// The settings an earlier version kept in Qt's ini file are the user's settings from then on.
TEST_F(UserDefaultsTest, SettingsOfTheEarlierIniFileAreTakenOver)
{
    const QVariantMap businesses{{QStringLiteral("Shop"), QStringLiteral("/data/shop.pdb")}};
    {
        QSettings earlier(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tarvik"),
                          QStringLiteral("Tarvik One"));
        earlier.setValue(QStringLiteral("businesses"), businesses);
        earlier.setValue(QStringLiteral("defaultBusiness"), QStringLiteral("Shop"));
    }
    UserDefaults::useFile({});
    UserDefaults &defaults = UserDefaults::standard();
    EXPECT_EQ(defaults.dictionaryForKey(QStringLiteral("businesses")), businesses);
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")), QStringLiteral("Shop"));
    defaults.setValue(QStringLiteral("defaultBusiness"), QStringLiteral("Other"));
    ASSERT_TRUE(defaults.synchronize());
    UserDefaults::useFile({}); // taken over once: the program's own file holds what changed since
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")), QStringLiteral("Other"));
}

// A damaged settings file keeps its bytes under a name of its own beside it before anything is
// written in its place; a later damaged file never takes the name of an earlier one.
TEST_F(UserDefaultsTest, AnUnreadableFileIsKeptAsideBeforeAnythingIsWritten)
{
    const QByteArray listed =
        R"({"businesses": {"One": "/p/one.pdb", "Two": "/p/two.pdb"}, "defaultBusiness": "One"})";
    struct Case
    {
        const char *what;
        QByteArray bytes;
    };
    QByteArray withNuls = listed;
    withNuls.replace(20, 8, QByteArray(8, '\0'));
    const QDir folder = QFileInfo(m_defaults.path()).dir();
    const QString name = QFileInfo(m_defaults.path()).fileName();
    QMap<QString, QByteArray> keptSoFar;
    for (const Case &c : {
             Case{"a missing quote", QByteArray(listed).replace(R"("Two")", R"("Two)")},
             Case{"a cut file", listed.left(listed.size() / 2)},
             Case{"NULs", withNuls},
             Case{"a file of NULs", QByteArray(64, '\0')},
             Case{"a list at the top", R"(["One", "/p/one.pdb"])"},
         }) {
        ASSERT_TRUE(TestFiles::write(m_defaults.path(), c.bytes)) << c.what;
        UserDefaults::useFile(m_defaults.path());
        UserDefaults &defaults = UserDefaults::standard();
        EXPECT_TRUE(defaults.dictionaryForKey(QStringLiteral("businesses")).isEmpty()) << c.what;
        defaults.setValue(QStringLiteral("defaultBusiness"), QStringLiteral("Three"));
        EXPECT_TRUE(defaults.synchronize()) << c.what;

        const QStringList kept = folder.entryList({name + QStringLiteral(".unreadable-*")}, QDir::Files);
        ASSERT_EQ(kept.size(), keptSoFar.size() + 1) << c.what;
        for (const QString &file : kept) {
            if (!keptSoFar.contains(file))
                keptSoFar.insert(file, c.bytes);
        }
        for (auto it = keptSoFar.cbegin(); it != keptSoFar.cend(); ++it)
            EXPECT_EQ(TestFiles::read(folder.filePath(it.key())), it.value()) << c.what;
        EXPECT_EQ(defaults.unreadableFileKeptAs(), folder.filePath(keptSoFar.key(c.bytes))) << c.what;
        UserDefaults::useFile(m_defaults.path()); // the new file is read whole
        EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")), QStringLiteral("Three"))
            << c.what;
        EXPECT_TRUE(defaults.unreadableFileKeptAs().isEmpty()) << c.what;
    }
}

// A settings path that is there but cannot be opened is no empty file: it is kept aside and said,
// and the first write does not take its place unseen.
TEST_F(UserDefaultsTest, ASettingsPathThatCannotBeOpenedIsKeptAside)
{
    ASSERT_TRUE(QDir().mkpath(m_defaults.path()));
    ASSERT_TRUE(TestFiles::write(m_defaults.path() + QStringLiteral("/inside"), "kept"));
    UserDefaults::useFile(m_defaults.path());
    UserDefaults &defaults = UserDefaults::standard();
    const QString keptAs = defaults.unreadableFileKeptAs();
    ASSERT_FALSE(keptAs.isEmpty());
    EXPECT_EQ(TestFiles::read(keptAs + QStringLiteral("/inside")), "kept");
    defaults.setValue(QStringLiteral("defaultBusiness"), QStringLiteral("One"));
    EXPECT_TRUE(defaults.synchronize());
    UserDefaults::useFile(m_defaults.path());
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")), QStringLiteral("One"));
    EXPECT_TRUE(QDir(keptAs).removeRecursively());
}

// A settings path that is no regular file is damage too, never waited on: a FIFO (whether or not
// another program holds it open for writing), a socket, a device through a link. Each is kept aside
// as it is, gets no byte, and the first write puts a settings file of its own in its place.
TEST_F(UserDefaultsTest, APathThatIsNoRegularFileIsKeptAsideUnread)
{
    const QByteArray path = QFile::encodeName(m_defaults.path());
    const auto makeFifo = [&path] { return ::mkfifo(path.constData(), 0600) == 0; };
    int writer = -1;
    int socket = -1;
    struct Case
    {
        const char *what;
        std::function<bool()> make;
        bool (*isKind)(mode_t);
    };
    const auto isFifo = [](mode_t mode) { return S_ISFIFO(mode); };
    for (const Case &c : {
             // First: the program before read it as an empty list, while the others kept it waiting.
             Case{"a FIFO held open for writing",
                  [&] { return makeFifo() && (writer = ::open(path.constData(), O_RDWR | O_NONBLOCK)) >= 0; },
                  isFifo},
             Case{"a link to a device", [&path] { return ::symlink("/dev/null", path.constData()) == 0; },
                  [](mode_t mode) { return S_ISLNK(mode); }},
             Case{"a FIFO", makeFifo, isFifo},
             Case{"a socket",
                  [&] {
                      // Bound by its name from inside its folder: a socket's path holds 107 bytes, and
                      // the test's folder may lie deeper than that.
                      const QFileInfo at(m_defaults.path());
                      const QByteArray name = QFile::encodeName(at.fileName());
                      sockaddr_un address = {};
                      address.sun_family = AF_UNIX;
                      std::strncpy(address.sun_path, name.constData(), sizeof address.sun_path - 1);
                      socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
                      const QString before = QDir::currentPath();
                      const bool bound =
                          QDir::setCurrent(at.path()) &&
                          ::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
                      QDir::setCurrent(before);
                      return bound;
                  },
                  [](mode_t mode) { return S_ISSOCK(mode); }},
         }) {
        ASSERT_TRUE(c.make()) << c.what;
        UserDefaults::useFile(m_defaults.path());
        UserDefaults &defaults = UserDefaults::standard();
        const QString keptAs = defaults.unreadableFileKeptAs();
        ASSERT_NE(keptAs, QString()) << c.what;
        ASSERT_NE(keptAs, m_defaults.path()) << c.what;
        struct stat kept = {};
        ASSERT_EQ(::lstat(QFile::encodeName(keptAs).constData(), &kept), 0) << c.what;
        EXPECT_TRUE(c.isKind(kept.st_mode)) << c.what;

        defaults.setValue(QStringLiteral("defaultBusiness"), QStringLiteral("One"));
        EXPECT_TRUE(defaults.synchronize()) << c.what;
        EXPECT_TRUE(QFileInfo(m_defaults.path()).isFile()) << c.what;
        UserDefaults::useFile(m_defaults.path());
        EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")), QStringLiteral("One")) << c.what;
        if (writer >= 0) {
            char byte = 0;
            EXPECT_EQ(::read(writer, &byte, 1), -1) << c.what << ": nothing was written into it";
            ::close(writer);
            writer = -1;
        }
        if (socket >= 0)
            ::close(socket);
        socket = -1;
        EXPECT_EQ(::unlink(QFile::encodeName(keptAs).constData()), 0) << c.what;
        EXPECT_TRUE(QFile::remove(m_defaults.path())) << c.what;
    }
}

// The user's own settings file is found without reading it, and an earlier version's ini file that
// is no regular file is not taken over: no FIFO there holds the start.
TEST_F(UserDefaultsTest, NoFifoAtTheUsersSettingsPathsHoldsTheStart)
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Tarvik/");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QByteArray settings = QFile::encodeName(folder + QStringLiteral("Tarvik One.json"));
    const QByteArray earlier = QFile::encodeName(folder + QStringLiteral("Tarvik One.conf"));
    // What tests before left there (all in the test's own home).
    ::unlink(settings.constData());
    ::unlink(earlier.constData());
    ASSERT_EQ(::mkfifo(settings.constData(), 0600), 0);
    // First held open for writing: the program before read it as an empty file and went on.
    const int writer = ::open(settings.constData(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    UserDefaults::useFile({});
    const QString keptAs = UserDefaults::standard().unreadableFileKeptAs();
    ::close(writer);
    ASSERT_NE(keptAs, QString());
    EXPECT_EQ(::unlink(QFile::encodeName(keptAs).constData()), 0);

    ASSERT_EQ(::mkfifo(settings.constData(), 0600), 0);
    UserDefaults::useFile({});
    EXPECT_NE(UserDefaults::standard().unreadableFileKeptAs(), QString());
    EXPECT_EQ(::unlink(QFile::encodeName(UserDefaults::standard().unreadableFileKeptAs()).constData()), 0);

    ASSERT_EQ(::mkfifo(earlier.constData(), 0600), 0);
    UserDefaults::useFile({});
    EXPECT_EQ(UserDefaults::standard().unreadableFileKeptAs(), QString());
    EXPECT_TRUE(UserDefaults::standard().valueForKey(QStringLiteral("businesses")).isNull());
    EXPECT_EQ(::unlink(earlier.constData()), 0);
}

// An earlier version read its settings from the program's file and the organisation's beside it,
// in the user's folder and in the system's. One of them that is no regular file (a FIFO, a link to
// one) is never opened and is noted; the others are taken over all the same, and the takeover is
// done, so the next start neither reads nor notes it again.
TEST_F(UserDefaultsTest, AnEarlierSettingsPathThatIsNoRegularFileIsNeverOpened)
{
    const OwnSystemSettingsFolder system;
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString programFile = QStringLiteral("/Tarvik/Tarvik One.conf");
    const QString organisationFile = QStringLiteral("/Tarvik.conf");
    const QString ownFile = user + QStringLiteral("/Tarvik/Tarvik One.json");
    const QString elsewhere = TestEnvironment::freshFolder() + QStringLiteral("/fifo");
    ASSERT_TRUE(QDir().mkpath(user + QStringLiteral("/Tarvik")));
    ASSERT_TRUE(QDir().mkpath(system.path() + QStringLiteral("/Tarvik")));
    const QVariantMap businesses{{QStringLiteral("Shop"), QStringLiteral("/data/shop.pdb")}};
    struct Case
    {
        const char *what;
        QString noFile; // what the earlier settings name
        QString fifo;   // the FIFO, there or where a link there leads
        QString regular;
    };
    for (const Case &c : {
             Case{"the organisation's file", user + organisationFile, user + organisationFile,
                  user + programFile},
             Case{"the program's file", user + programFile, user + programFile, user + organisationFile},
             Case{"a system folder's file", system.path() + organisationFile,
                  system.path() + organisationFile, user + programFile},
             Case{"a link to a FIFO", user + organisationFile, elsewhere, system.path() + programFile},
         }) {
        // What tests before left there (all in the test's own home).
        for (const QString &left : {ownFile, c.noFile, c.regular})
            QFile::remove(left);
        {
            QSettings earlier(c.regular, QSettings::IniFormat);
            earlier.setValue(QStringLiteral("businesses"), businesses);
        }
        const WatchedFifo fifo(c.fifo);
        ASSERT_TRUE(fifo.isMade()) << c.what;
        const bool linked = c.fifo != c.noFile;
        ASSERT_TRUE(!linked || QFile::link(c.fifo, c.noFile)) << c.what;

        UserDefaults::useFile({});
        UserDefaults &defaults = UserDefaults::standard();
        EXPECT_FALSE(fifo.wasOpened()) << c.what;
        EXPECT_EQ(pathsNotRead(defaults), QStringList{c.noFile}) << c.what;
        EXPECT_EQ(defaults.dictionaryForKey(QStringLiteral("businesses")), businesses) << c.what;
        EXPECT_EQ(defaults.unreadableFileKeptAs(), QString()) << c.what;
        UserDefaults::useFile({});
        EXPECT_EQ(pathsNotRead(defaults), QStringList()) << c.what << ": said once";
        EXPECT_EQ(defaults.dictionaryForKey(QStringLiteral("businesses")), businesses) << c.what;
        EXPECT_FALSE(fifo.wasOpened()) << c.what;

        EXPECT_TRUE(QFile::remove(c.regular)) << c.what;
        EXPECT_TRUE(!linked || QFile::remove(c.noFile)) << c.what;
    }
    UserDefaults::useFile(m_defaults.path());
    QFile::remove(ownFile);
}

// An earlier version's settings file that is not read is said, with why: one the program may not
// open (mode 000; where the tests run as root, read without root's override) and one larger than
// the settings file may be (sparse, cheap to make). The other file is taken over all the same. The
// one larger than the limit is said once: the next start neither reads nor says it again. The one
// that could not be opened is taken over at the next start that can read it (here, as root).
TEST_F(UserDefaultsTest, AnEarlierSettingsFileThatIsNotReadIsSaidOnceWithWhy)
{
    using Why = UserDefaults::EarlierFileLeftUnread::Why;
    const OwnSystemSettingsFolder system;
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString programFile = user + QStringLiteral("/Tarvik/Tarvik One.conf");
    const QString organisationFile = user + QStringLiteral("/Tarvik.conf");
    const QString ownFile = user + QStringLiteral("/Tarvik/Tarvik One.json");
    const QVariantMap businesses{{QStringLiteral("Shop"), QStringLiteral("/data/shop.pdb")}};
    const QByteArray organisation = "[General]\ndefaultBusiness=Shop\n";
    struct Case
    {
        const char *what;
        Why why;
        std::function<bool()> make;
        QString defaultBusinessLater;
    };
    for (const Case &c : {
             Case{"a file the program may not read", Why::Unreadable,
                  [&] {
                      return TestFiles::write(organisationFile, organisation) &&
                             QFile::setPermissions(organisationFile, {});
                  },
                  QStringLiteral("Shop")},
             Case{"a file past the settings file's size limit", Why::TooLarge,
                  [&] {
                      return TestFiles::write(organisationFile, organisation) &&
                             QFile::resize(organisationFile, SettingsFile::maxSize + 1);
                  },
                  QString()},
         }) {
        {
            QSettings earlier(programFile, QSettings::IniFormat);
            earlier.setValue(QStringLiteral("businesses"), businesses);
        }
        ASSERT_TRUE(c.make()) << c.what;
        {
            const NoReadOverride asAnyUser;
            if (c.why == Why::Unreadable) {
                const int descriptor = ::open(QFile::encodeName(organisationFile).constData(), O_RDONLY);
                if (descriptor >= 0) {
                    ::close(descriptor);
                    GTEST_SKIP() << "this user reads a file of mode 000 and cannot be kept from it";
                }
            }
            UserDefaults::useFile({});
            UserDefaults::standard().earlierFilesNotRead(); // read here, as any user
        }
        UserDefaults &defaults = UserDefaults::standard();
        ASSERT_EQ(defaults.earlierFilesNotRead().size(), 1) << c.what;
        EXPECT_EQ(defaults.earlierFilesNotRead().constFirst().path, organisationFile) << c.what;
        EXPECT_EQ(defaults.earlierFilesNotRead().constFirst().why, c.why) << c.what;
        EXPECT_EQ(defaults.dictionaryForKey(QStringLiteral("businesses")), businesses) << c.what;
        EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")), QString()) << c.what;
        UserDefaults::useFile({});
        EXPECT_TRUE(defaults.earlierFilesNotRead().isEmpty()) << c.what << ": said once";
        EXPECT_EQ(defaults.dictionaryForKey(QStringLiteral("businesses")), businesses) << c.what;
        EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")), c.defaultBusinessLater) << c.what;
        for (const QString &file : {ownFile, programFile, organisationFile})
            EXPECT_TRUE(QFile::remove(file)) << c.what;
    }
}

// An ini file keeps a flag as the text "true" or "false": a setting whose default is a flag takes it
// over as a flag, so the update window, shown unless the settings say otherwise, stays hidden when
// the earlier version hid it. Texts stay texts.
TEST_F(UserDefaultsTest, AFlagOfTheEarlierIniFileIsTakenOverAsAFlag)
{
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    ASSERT_TRUE(TestFiles::write(user + QStringLiteral("/Tarvik/Tarvik One.conf"),
                                 "[General]\nshowUpdateWindow=false\nshowTips=true\ndefaultBusiness=Shop\n"));
    for (const char *start : {"the takeover", "the start after it"}) {
        UserDefaults::useFile({});
        UserDefaults &defaults = UserDefaults::standard();
        defaults.registerDefaults(
            {{QStringLiteral("showUpdateWindow"), true}, {QStringLiteral("showTips"), false}});
        EXPECT_FALSE(defaults.boolForKey(QStringLiteral("showUpdateWindow"))) << start;
        EXPECT_TRUE(defaults.boolForKey(QStringLiteral("showTips"))) << start;
        EXPECT_EQ(defaults.valueForKey(QStringLiteral("defaultBusiness")), QVariant(QStringLiteral("Shop")))
            << start;
    }
}

// Each key is read for itself: one of another kind than asked reads as empty, in the file too.
TEST_F(UserDefaultsTest, AValueOfTheWrongKindLeavesTheOtherKeys)
{
    ASSERT_TRUE(TestFiles::write(m_defaults.path(), R"({"businesses": "One", "defaultBusiness": "One",
        "showUpdateWindow": false, "count": [1, 2]})"));
    UserDefaults::useFile(m_defaults.path());
    UserDefaults &defaults = UserDefaults::standard();
    EXPECT_TRUE(defaults.unreadableFileKeptAs().isEmpty());
    EXPECT_TRUE(defaults.dictionaryForKey(QStringLiteral("businesses")).isEmpty());
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")), QStringLiteral("One"));
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("count")), QString());
    EXPECT_FALSE(defaults.boolForKey(QStringLiteral("showUpdateWindow")));

    defaults.setValue(QStringLiteral("defaultBusiness"), QStringLiteral("Two"));
    ASSERT_TRUE(defaults.synchronize());
    UserDefaults::useFile(m_defaults.path());
    EXPECT_EQ(defaults.valueForKey(QStringLiteral("businesses")), QVariant(QStringLiteral("One")));
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")), QStringLiteral("Two"));
}

// A stored value of another kind than asked reads as the registered default, as though it were not
// there; with none registered, as empty or false.
TEST_F(UserDefaultsTest, AValueOfTheWrongKindReadsAsTheRegisteredDefault)
{
    ASSERT_TRUE(TestFiles::write(m_defaults.path(), R"({"showUpdateWindow": "false", "asText": "yes",
        "asNumber": 0, "asList": [false], "shown": false, "defaultBusiness": {"a": 1}})"));
    UserDefaults::useFile(m_defaults.path());
    UserDefaults &defaults = UserDefaults::standard();
    defaults.registerDefaults({{QStringLiteral("showUpdateWindow"), true},
                               {QStringLiteral("asNumber"), true},
                               {QStringLiteral("asList"), true},
                               {QStringLiteral("shown"), true},
                               {QStringLiteral("defaultBusiness"), QStringLiteral("One")}});
    EXPECT_TRUE(defaults.boolForKey(QStringLiteral("showUpdateWindow")));
    EXPECT_TRUE(defaults.boolForKey(QStringLiteral("asNumber")));
    EXPECT_TRUE(defaults.boolForKey(QStringLiteral("asList")));
    EXPECT_FALSE(defaults.boolForKey(QStringLiteral("shown"))) << "a flag of the right kind is read";
    EXPECT_FALSE(defaults.boolForKey(QStringLiteral("asText"))) << "nothing registered";
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")), QStringLiteral("One"));
}

// An entry set on a key that holds no dictionary does not replace what it holds: that is kept in
// the file under a key of its own (told once written, never over another key), and removing an
// entry leaves it alone. Judged on the file as written, not as this program last read it.
TEST_F(UserDefaultsTest, AnEntrySetOnAValueOfAnotherKindKeepsTheValueAside)
{
    const QString businesses = QStringLiteral("businesses");
    ASSERT_TRUE(TestFiles::write(m_defaults.path(), R"({"businesses": "One", "other": ["One"]})"));
    UserDefaults::useFile(m_defaults.path());
    UserDefaults &defaults = UserDefaults::standard();
    QList<std::pair<QString, QString>> told;
    defaults.setKeptAsideReporter([&told](const QString &key, const QString &keptAs) {
        told.append({key, keptAs});
    });
    defaults.removeDictionaryEntry(businesses, QStringLiteral("One"));
    defaults.removeDictionaryEntry(QStringLiteral("other"), QStringLiteral("One"));
    ASSERT_TRUE(defaults.synchronize());
    EXPECT_EQ(defaults.valueForKey(businesses), QVariant(QStringLiteral("One")));
    EXPECT_EQ(defaults.valueForKey(QStringLiteral("other")).toStringList(),
              QStringList{QStringLiteral("One")});

    // Another program puts a number there, where this one still knows a text.
    ASSERT_TRUE(TestFiles::write(m_defaults.path(), R"({"businesses": 7, "other": ["One"]})"));
    defaults.setDictionaryEntry(businesses, QStringLiteral("Shop"), QStringLiteral("/p/shop.pdb"));
    ASSERT_TRUE(defaults.synchronize());
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.constFirst().first, businesses);
    const QString keptAs = told.constFirst().second;
    EXPECT_TRUE(keptAs.startsWith(QStringLiteral("businesses.unreadable-"))) << keptAs.toStdString();
    defaults.setValue(businesses, QStringLiteral("Two"));
    defaults.setDictionaryEntry(businesses, QStringLiteral("Cafe"), QStringLiteral("/p/cafe.pdb"));
    ASSERT_TRUE(defaults.synchronize());
    ASSERT_EQ(told.size(), 2);
    EXPECT_NE(told.constLast().second, keptAs) << "never over the value kept before";
    defaults.setKeptAsideReporter({});

    UserDefaults::useFile(m_defaults.path());
    EXPECT_EQ(defaults.dictionaryForKey(businesses),
              (QVariantMap{{QStringLiteral("Cafe"), QStringLiteral("/p/cafe.pdb")}}));
    EXPECT_EQ(defaults.valueForKey(keptAs).toInt(), 7);
    EXPECT_EQ(defaults.valueForKey(told.constLast().second), QVariant(QStringLiteral("Two")));
}

// The first failed write of a run is told with its reason; the next ones are not, until a write
// succeeds again.
TEST_F(UserDefaultsTest, AFailedWriteIsToldOnceForARunOfFailures)
{
    UserDefaults &defaults = UserDefaults::standard();
    QStringList told;
    defaults.setWriteFailureReporter([&told](const QString &reason) { told.append(reason); });
    defaults.setValue(QStringLiteral("defaultBusiness"), QStringLiteral("Shop"));
    ASSERT_TRUE(defaults.synchronize());
    QVariantMap businesses;
    const auto growAndWrite = [&] {
        FileSizeLimit limit(256);
        EXPECT_TRUE(limit.isSet());
        for (int line = 0; line < 2; ++line) {
            businesses.insert(QStringLiteral("Project %1").arg(businesses.size()),
                              QStringLiteral("/data/%1/project.pdb").arg(QString(256, QLatin1Char('a'))));
            defaults.setValue(QStringLiteral("businesses"), businesses);
            EXPECT_FALSE(defaults.synchronize());
        }
    };
    growAndWrite();
    EXPECT_EQ(told, QStringList{QStringLiteral("The file is too large")});
    growAndWrite();
    EXPECT_EQ(told.size(), 1) << "the run of failures goes on";
    EXPECT_TRUE(defaults.synchronize());
    growAndWrite();
    EXPECT_EQ(told.size(), 2) << "a new run after a write that succeeded";
    defaults.setWriteFailureReporter({});
}

// A settings file far larger than any the program writes is damage: it is kept aside unread, as a
// file that is no JSON is, and the store starts empty. One larger than the memory the program may
// take (a sparse file, cheap to make) is no different.
TEST_F(UserDefaultsTest, AFileLargerThanTheLimitIsKeptAsideUnread)
{
    const QByteArray listed = R"({"defaultBusiness": "One"})";
    struct Case
    {
        const char *what;
        qint64 size;
        bool read;
    };
    const QFileInfo settings(m_defaults.path());
    for (const Case &c : {
             Case{"at the limit", SettingsFile::maxSize, true},
             Case{"a byte past it", SettingsFile::maxSize + 1, false},
             Case{"64 GiB", 64LL << 30, false},
         }) {
        // The dictionary, then blanks (still JSON) or, past what is written, a hole.
        ASSERT_TRUE(TestFiles::write(
            m_defaults.path(),
            listed + QByteArray(std::min<qint64>(c.size, SettingsFile::maxSize + 1) - listed.size(), ' ')))
            << c.what;
        ASSERT_TRUE(QFile::resize(m_defaults.path(), c.size)) << c.what;
        UserDefaults::useFile(m_defaults.path());
        UserDefaults &defaults = UserDefaults::standard();
        EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")),
                  c.read ? QStringLiteral("One") : QString())
            << c.what;
        if (c.read) {
            EXPECT_TRUE(defaults.unreadableFileKeptAs().isEmpty()) << c.what;
            continue;
        }
        EXPECT_FALSE(QFileInfo::exists(m_defaults.path())) << c.what;
        EXPECT_EQ(QFileInfo(defaults.unreadableFileKeptAs()).size(), c.size) << c.what;
        EXPECT_TRUE(QFile::remove(defaults.unreadableFileKeptAs())) << c.what;
    }
}

// Two stores on one file, as two programs: each adds its line to the project list and sets a key
// of its own, after the other read the file. Both lines and both keys are written.
TEST_F(UserDefaultsTest, AChangeOfOneEntryKeepsTheEntriesAnotherProgramWrote)
{
    const QString businesses = QStringLiteral("businesses");
    UserDefaults &defaults = UserDefaults::standard();
    defaults.setDictionaryEntry(businesses, QStringLiteral("Kept"), QStringLiteral("/p/kept.pdb"));
    defaults.setDictionaryEntry(businesses, QStringLiteral("Gone"), QStringLiteral("/p/gone.pdb"));
    ASSERT_TRUE(defaults.synchronize());

    // The other program: a change made on the file behind this store's back.
    const QByteArray other =
        R"({"businesses": {"Kept": "/p/kept.pdb", "Gone": "/p/gone.pdb", "Other": "/p/other.pdb"},
            "otherKey": 1})";
    ASSERT_TRUE(TestFiles::write(m_defaults.path(), other));
    defaults.setDictionaryEntry(businesses, QStringLiteral("Mine"), QStringLiteral("/p/mine.pdb"));
    defaults.removeDictionaryEntry(businesses, QStringLiteral("Gone"));
    defaults.setValue(QStringLiteral("myKey"), 2);
    ASSERT_TRUE(defaults.synchronize());
    const QVariantMap expected{{QStringLiteral("Kept"), QStringLiteral("/p/kept.pdb")},
                               {QStringLiteral("Mine"), QStringLiteral("/p/mine.pdb")},
                               {QStringLiteral("Other"), QStringLiteral("/p/other.pdb")}};
    EXPECT_EQ(defaults.dictionaryForKey(businesses), expected) << "read with the write";
    UserDefaults::useFile(m_defaults.path());
    EXPECT_EQ(defaults.dictionaryForKey(businesses), expected);
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("otherKey")), QStringLiteral("1"));
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("myKey")), QStringLiteral("2"));
}

// Runs in a process of its own with a small file system mounted over the folder it is given: a
// write onto a disk with no byte left, or with less than the file takes, says the disk is full.
TEST(UserDefaultsChild, WritesOntoAFullDisk)
{
    const QString disk = SmallFileSystem::childFolder();
    if (disk.isEmpty())
        GTEST_SKIP() << "run by UserDefaultsTest.AWriteOntoAFullDiskSaysSo";
    for (const int bytesFree : {0, 4096}) {
        SCOPED_TRACE(bytesFree);
        QFile::remove(disk + QStringLiteral("/filler"));
        const QString settings = disk + QStringLiteral("/%1/defaults.json").arg(bytesFree);
        UserDefaults::useFile(settings);
        UserDefaults &defaults = UserDefaults::standard();
        QStringList told;
        defaults.setWriteFailureReporter([&told](const QString &reason) { told.append(reason); });
        defaults.setValue(QStringLiteral("defaultBusiness"), QStringLiteral("Shop"));
        ASSERT_TRUE(defaults.synchronize());
        const QByteArray stored = TestFiles::read(settings);
        const QString spare = disk + QStringLiteral("/spare");
        ASSERT_TRUE(TestFiles::write(spare, QByteArray(bytesFree, 's')));
        ASSERT_TRUE(SmallFileSystem::fillUp(disk));
        ASSERT_TRUE(QFile::remove(spare));

        defaults.setValue(QStringLiteral("businesses"),
                          QVariantMap{{QStringLiteral("Shop"), QString(8192, QLatin1Char('p'))}});
        EXPECT_FALSE(defaults.synchronize());
        EXPECT_EQ(told, QStringList{QStringLiteral("The disk is full")});
        EXPECT_EQ(TestFiles::read(settings), stored);
        defaults.setWriteFailureReporter({});
    }
    UserDefaults::useFile({});
}

TEST_F(UserDefaultsTest, AWriteOntoAFullDiskSaysSo)
{
    if (!SmallFileSystem::isAvailable())
        GTEST_SKIP() << "no file system of its own for an unprivileged user";
    EXPECT_TRUE(SmallFileSystem::runInChild(TestEnvironment::freshFolder(),
                                            QStringLiteral("UserDefaultsChild.WritesOntoAFullDisk")));
}

// Runs in a process of its own with a small file system over the folder it is given, made
// read-only: a FIFO at the settings path cannot be moved aside. It stays as it is, unread and
// never waited on, and a write is refused, neither waiting on it nor writing into it.
TEST(UserDefaultsChild, AFifoInAReadOnlyFolder)
{
    const QString disk = SmallFileSystem::childFolder();
    if (disk.isEmpty())
        GTEST_SKIP() << "run by UserDefaultsTest.AFifoThatCannotBeMovedStaysAndIsNotWritten";
    const QString settings = disk + QStringLiteral("/defaults.json");
    ASSERT_EQ(::mkfifo(QFile::encodeName(settings).constData(), 0600), 0);
    ASSERT_TRUE(SmallFileSystem::makeReadOnly(disk));
    UserDefaults::useFile(settings);
    UserDefaults &defaults = UserDefaults::standard();
    EXPECT_TRUE(defaults.unreadableFileStaysInPlace());
    EXPECT_EQ(defaults.unreadableFileKeptAs(), settings);
    QStringList told;
    defaults.setWriteFailureReporter([&told](const QString &reason) { told.append(reason); });
    defaults.setValue(QStringLiteral("defaultBusiness"), QStringLiteral("Shop"));
    EXPECT_FALSE(defaults.synchronize());
    EXPECT_EQ(told, QStringList{QStringLiteral("The settings file could not be read and stays where it is")});
    struct stat named = {};
    ASSERT_EQ(::lstat(QFile::encodeName(settings).constData(), &named), 0);
    EXPECT_TRUE(S_ISFIFO(named.st_mode));
    defaults.setWriteFailureReporter({});
    UserDefaults::useFile({});
}

TEST_F(UserDefaultsTest, AFifoThatCannotBeMovedStaysAndIsNotWritten)
{
    if (!SmallFileSystem::isAvailable())
        GTEST_SKIP() << "no file system of its own for an unprivileged user";
    EXPECT_TRUE(SmallFileSystem::runInChild(TestEnvironment::freshFolder(),
                                            QStringLiteral("UserDefaultsChild.AFifoInAReadOnlyFolder")));
}

// An ini file keeps every plain value as text. A setting whose registered default is a flag is
// taken over as the flag Qt reads in its text (true, false, 1, 0 in any case); every other text
// stays the text it was written: a project named "true" keeps its name, a key the program does not
// know keeps its text. As taken over, and as read at the start after it.
TEST_F(UserDefaultsTest, EachEarlierSettingIsTakenOverByItsKind)
{
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString earlier = user + QStringLiteral("/Tarvik/Tarvik One.conf");
    const QString own = user + QStringLiteral("/Tarvik/Tarvik One.json");
    const QString shown = QStringLiteral("showUpdateWindow");
    struct Case
    {
        const char *written;
        QVariant takenOver;
        bool read; // by the flag's reader, its default true
    };
    for (const Case &c : {
             Case{"0", false, false},
             Case{"FALSE", false, false},
             Case{"False", false, false},
             Case{"false", false, false},
             Case{"1", true, true},
             Case{"TRUE", true, true},
             Case{"yes", QStringLiteral("yes"), true},
         }) {
        QFile::remove(own);
        ASSERT_TRUE(TestFiles::write(earlier, QByteArray("[General]\nshowUpdateWindow=") + c.written +
                                                  "\ndefaultBusiness=true\nunknown=false\ncount=0\n"));
        const QVariantMap texts{{QStringLiteral("defaultBusiness"), QStringLiteral("true")},
                                {QStringLiteral("unknown"), QStringLiteral("false")},
                                {QStringLiteral("count"), QStringLiteral("0")}};
        for (const char *start : {"the takeover", "the start after it"}) {
            UserDefaults::useFile({});
            UserDefaults &defaults = UserDefaults::standard();
            defaults.registerDefaults({{shown, true}});
            EXPECT_EQ(withKind(defaults.valueForKey(shown)), withKind(c.takenOver))
                << c.written << ", " << start;
            EXPECT_EQ(defaults.boolForKey(shown), c.read) << c.written << ", " << start;
            for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
                EXPECT_EQ(withKind(defaults.valueForKey(it.key())), withKind(it.value()))
                    << c.written << ", " << start;
            }
        }
    }
}

// The earlier files are read as the QSettings of an earlier version read them: groups, keys and
// texts QSettings escapes or quotes, lists, dictionaries, numbers and flags it wrote as text.
TEST_F(UserDefaultsTest, AnEarlierFileIsReadAsQSettingsReadsIt)
{
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString earlier = user + QStringLiteral("/Tarvik/Tarvik One.conf");
    ASSERT_TRUE(writeAsAnEarlierVersion(
        earlier, {{QStringLiteral("defaultBusiness"), QStringLiteral("Shop, Two; three=four")},
                  {QStringLiteral("businesses"),
                   QVariantMap{{QStringLiteral("Shop, Two; three=four"), QStringLiteral("/p/shop.pdb")},
                               {QStringLiteral("Ωmega 東京"), QStringLiteral("/p/ω.pdb")}}},
                  {QStringLiteral("Group/nested key"), QStringLiteral("in a group")},
                  {QStringLiteral("odd key %=;\"ü[]"), QStringLiteral("odd")},
                  {QStringLiteral("lines"), QStringLiteral("one\ntwo\t\"three\"\\ \x01 end")},
                  {QStringLiteral("list"), QStringList{QStringLiteral("a"), QStringLiteral("b, c"), {}}},
                  {QStringLiteral("spaces"), QStringLiteral("  both ends  ")},
                  {QStringLiteral("at"), QStringLiteral("@String(not a variant)")},
                  {QStringLiteral("number"), 42},
                  {QStringLiteral("flag"), true},
                  {QStringLiteral("empty"), QString()}}));
    const QSettings read(earlier, QSettings::IniFormat);
    const QStringList keys = read.allKeys();
    ASSERT_EQ(keys.size(), 11);
    UserDefaults::useFile({});
    const UserDefaults &defaults = UserDefaults::standard();
    for (const QString &key : keys)
        EXPECT_EQ(withKind(defaults.valueForKey(key)), withKind(read.value(key)));
}

// Each earlier file is opened once, without waiting, and read from that descriptor. A FIFO another
// program renames over the file as the takeover closes it is never opened, and what the file held
// is taken over.
TEST_F(UserDefaultsTest, AnEarlierFileIsOpenedOnceAndReadFromThatDescriptor)
{
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString earlier = user + QStringLiteral("/Tarvik/Tarvik One.conf");
    const QVariantMap businesses{{QStringLiteral("Shop"), QStringLiteral("/data/shop.pdb")}};
    ASSERT_TRUE(writeAsAnEarlierVersion(earlier, {{QStringLiteral("businesses"), businesses}}));
    // Made beside the file, so that a second name of it can be renamed over the file.
    const QString fifoPath = user + QStringLiteral("/Tarvik/fifo");
    const WatchedFifo fifo(fifoPath);
    ASSERT_TRUE(fifo.isMade());
    const int watch = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(earlier).constData(), IN_OPEN | IN_CLOSE), 0);
    int opens = 0;
    // The kinds of the events read, the opens counted.
    const auto readEvents = [&] {
        alignas(inotify_event) char events[64 * (sizeof(inotify_event) + NAME_MAX + 1)];
        uint32_t kinds = 0;
        const ssize_t size = ::read(watch, events, sizeof events);
        for (ssize_t at = 0; at < size;) {
            const auto *event = reinterpret_cast<const inotify_event *>(events + at);
            kinds |= event->mask;
            opens += (event->mask & IN_OPEN) ? 1 : 0;
            at += ssize_t(sizeof(inotify_event)) + event->len;
        }
        return kinds;
    };
    std::atomic<bool> ending = false;
    std::thread renamer([&] {
        const QByteArray second = QFile::encodeName(user + QStringLiteral("/Tarvik/second"));
        bool renamed = false;
        while (!ending) {
            pollfd wait = {watch, POLLIN, 0};
            if (::poll(&wait, 1, 10) == 1 && (readEvents() & IN_CLOSE) && !renamed) {
                renamed = ::link(QFile::encodeName(fifoPath).constData(), second.constData()) == 0 &&
                          ::rename(second.constData(), QFile::encodeName(earlier).constData()) == 0;
            }
        }
    });

    UserDefaults::useFile({});
    const QVariantMap takenOver = UserDefaults::standard().dictionaryForKey(QStringLiteral("businesses"));
    ending = true;
    renamer.join();
    while (readEvents() != 0) {
    }
    ::close(watch);
    EXPECT_EQ(opens, 1);
    EXPECT_FALSE(fifo.wasOpened());
    EXPECT_EQ(takenOver, businesses);
    EXPECT_TRUE(UserDefaults::standard().earlierFilesNotRead().isEmpty());
}

// The settings file the takeover writes is read again at the next start. An earlier file whose
// settings would make it larger than the settings file may be (a text of NULs: two bytes each in
// the ini file, six in JSON) is not taken over and is said once; the other file is taken over.
TEST_F(UserDefaultsTest, AnEarlierFileWhoseSettingsWouldNotFitIsNotTakenOver)
{
    const OwnSystemSettingsFolder system;
    const QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString programFile = user + QStringLiteral("/Tarvik/Tarvik One.conf");
    const QString organisationFile = user + QStringLiteral("/Tarvik.conf");
    const QString own = user + QStringLiteral("/Tarvik/Tarvik One.json");
    ASSERT_TRUE(
        writeAsAnEarlierVersion(programFile, {{QStringLiteral("padding"), QString(3'000'000, QChar(0))}}));
    ASSERT_TRUE(writeAsAnEarlierVersion(organisationFile,
                                        {{QStringLiteral("defaultBusiness"), QStringLiteral("Shop")}}));
    ASSERT_LT(QFileInfo(programFile).size(), SettingsFile::maxSize);
    UserDefaults::useFile({});
    UserDefaults &defaults = UserDefaults::standard();
    EXPECT_EQ(pathsNotRead(defaults), QStringList{programFile});
    EXPECT_EQ(defaults.earlierFilesNotRead().value(0).why,
              UserDefaults::EarlierFileLeftUnread::Why::WouldNotFit);
    EXPECT_FALSE(defaults.valueForKey(QStringLiteral("padding")).isValid());
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")), QStringLiteral("Shop"));
    EXPECT_LE(QFileInfo(own).size(), SettingsFile::maxSize);
    for (const char *start : {"the start after it", "the one after that"}) {
        UserDefaults::useFile({});
        EXPECT_EQ(defaults.unreadableFileKeptAs(), QString()) << start;
        EXPECT_TRUE(defaults.earlierFilesNotRead().isEmpty()) << start << ": said once";
        EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")), QStringLiteral("Shop")) << start;
    }
}

// No write leaves a settings file the program would refuse to read: a change that would make it
// larger than the limit is not written, the write says why, and the file keeps what it held.
TEST_F(UserDefaultsTest, ASettingsFileTooLargeToBeReadIsNeverWritten)
{
    UserDefaults &defaults = UserDefaults::standard();
    defaults.setValue(QStringLiteral("defaultBusiness"), QStringLiteral("Shop"));
    ASSERT_TRUE(defaults.synchronize());
    const QByteArray stored = TestFiles::read(m_defaults.path());
    QStringList told;
    defaults.setWriteFailureReporter([&told](const QString &reason) { told.append(reason); });
    defaults.setValue(QStringLiteral("padding"), QString(SettingsFile::maxSize, QLatin1Char('x')));
    EXPECT_FALSE(defaults.synchronize());
    defaults.setWriteFailureReporter({});
    EXPECT_EQ(told, QStringList{QStringLiteral("The settings would take more than 16 MiB")});
    EXPECT_EQ(TestFiles::read(m_defaults.path()), stored);
    defaults.removeObject(QStringLiteral("padding"));
    EXPECT_TRUE(defaults.synchronize()) << "written once the change is undone";
    UserDefaults::useFile(m_defaults.path());
    EXPECT_EQ(defaults.unreadableFileKeptAs(), QString());
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")), QStringLiteral("Shop"));
}

// The takeover writes nothing to read an earlier file: with the temporary folder read-only (as any
// user: where the tests run as root, without root's override) or one where no write takes a byte
// (the file-size limit at nothing, as on a full disk; the settings file is written at the start
// after it), the project list, the default project and the flag are taken over all the same, and
// the start after it holds them.
TEST_F(UserDefaultsTest, TheTakeoverNeedsNoTemporaryFolder)
{
    const OwnSystemSettingsFolder system;
    const UsersFiles files;
    const QString &earlier = files.program;
    const QString &own = files.own;
    const QString readOnly = TestEnvironment::freshFolder();
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner));
    struct Case
    {
        const char *what;
        QString temporaryFolder;
        rlim_t fileSizeLimit;
    };
    for (const Case &c : {Case{"taking no byte", TestEnvironment::freshFolder(), 0},
                          Case{"read-only", readOnly, RLIM_INFINITY}}) {
        QFile::remove(own);
        ASSERT_TRUE(writeEarlierSettings(earlier)) << c.what;
        {
            const NoReadOverride asAnyUser;
            const VariableAs temporary("TMPDIR", c.temporaryFolder);
            const FileSizeLimit limit(c.fileSizeLimit);
            ASSERT_FALSE(takesAFile(QDir::tempPath())) << c.what;
            expectEarlierSettingsTakenOver(c.what);
        }
        expectEarlierSettingsTakenOver(c.what);
        EXPECT_TRUE(QFile::exists(own)) << c.what;
    }
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Runs in a process of its own with a small file system over the folder it is given, filled up: the
// temporary folder is there, and the takeover is done as on any other start.
TEST(UserDefaultsChild, TakesOverWithAFullTemporaryFolder)
{
    const QString disk = SmallFileSystem::childFolder();
    if (disk.isEmpty())
        GTEST_SKIP() << "run by UserDefaultsTest.TheTakeoverNeedsNoRoomInTheTemporaryFolder";
    const UsersFiles files;
    QFile::remove(files.own);
    ASSERT_TRUE(writeEarlierSettings(files.program));
    ASSERT_TRUE(SmallFileSystem::fillUp(disk));
    {
        const VariableAs temporary("TMPDIR", disk);
        ASSERT_FALSE(takesAFile(disk));
        expectEarlierSettingsTakenOver("a full temporary folder");
    }
    expectEarlierSettingsTakenOver("the start after it");
    UserDefaults::useFile({});
}

TEST_F(UserDefaultsTest, TheTakeoverNeedsNoRoomInTheTemporaryFolder)
{
    if (!SmallFileSystem::isAvailable())
        GTEST_SKIP() << "no file system of its own for an unprivileged user";
    EXPECT_TRUE(
        SmallFileSystem::runInChild(TestEnvironment::freshFolder(),
                                    QStringLiteral("UserDefaultsChild.TakesOverWithAFullTemporaryFolder")));
    QFile::remove(UsersFiles().own);
}

// An earlier file that cannot be read now (mode 000, read as any user) is said with the system's
// words at the first start that finds it so, and no more, and no write ends its takeover: not the
// takeover's, nor the first change after it. The start that can read it takes over what the
// settings file does not hold yet (the default project); the project list taken over before and
// the flag changed since stay. Then the takeover is done and said no more.
TEST_F(UserDefaultsTest, AnEarlierFileThatCannotBeReadIsTakenOverAtALaterStart)
{
    using Why = UserDefaults::EarlierFileLeftUnread::Why;
    const OwnSystemSettingsFolder system;
    const UsersFiles files;
    const QString &programFile = files.program;
    const QString &organisationFile = files.organisation;
    const QString &own = files.own;
    const QVariantMap businesses{{QStringLiteral("Shop"), QStringLiteral("/data/shop.pdb")}};
    ASSERT_TRUE(writeAsAnEarlierVersion(programFile, {{QStringLiteral("businesses"), businesses}}));
    ASSERT_TRUE(writeAsAnEarlierVersion(
        organisationFile,
        {{QStringLiteral("businesses"), QVariantMap{{QStringLiteral("Other"), QStringLiteral("/o")}}},
         {QStringLiteral("defaultBusiness"), QStringLiteral("Shop")}}));
    ASSERT_TRUE(QFile::setPermissions(organisationFile, {}));
    UserDefaults &defaults = UserDefaults::standard();
    const auto start = [&defaults] {
        UserDefaults::useFile({});
        defaults.registerDefaults({{QStringLiteral("showUpdateWindow"), true}});
        defaults.earlierFilesNotRead(); // read here
    };
    {
        const NoReadOverride asAnyUser;
        const int descriptor = ::open(QFile::encodeName(organisationFile).constData(), O_RDONLY);
        if (descriptor >= 0) {
            ::close(descriptor);
            GTEST_SKIP() << "this user reads a file of mode 000 and cannot be kept from it";
        }
        for (const bool first : {true, false}) {
            const char *when = first ? "the first start" : "the start after a change";
            start();
            if (first) {
                ASSERT_EQ(defaults.earlierFilesNotRead().size(), 1) << when;
                const UserDefaults::EarlierFileLeftUnread &unread =
                    defaults.earlierFilesNotRead().constFirst();
                EXPECT_EQ(unread.path, organisationFile) << when;
                EXPECT_EQ(unread.why, Why::Unreadable) << when;
                EXPECT_EQ(unread.cause, QStringLiteral("Permission denied")) << when;
            } else {
                EXPECT_TRUE(defaults.earlierFilesNotRead().isEmpty()) << when << ": said once";
            }
            EXPECT_EQ(defaults.dictionaryForKey(QStringLiteral("businesses")), businesses) << when;
            EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")), QString()) << when;
            EXPECT_TRUE(QFile::exists(own)) << when;
            defaults.setValue(QStringLiteral("showUpdateWindow"), false);
            EXPECT_TRUE(defaults.synchronize()) << when;
        }
    }
    ASSERT_TRUE(QFile::setPermissions(organisationFile, QFile::ReadOwner | QFile::WriteOwner));
    for (const char *when : {"the start that reads it", "the start after it"}) {
        start();
        EXPECT_TRUE(defaults.earlierFilesNotRead().isEmpty()) << when;
        EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")), QStringLiteral("Shop")) << when;
        EXPECT_EQ(defaults.dictionaryForKey(QStringLiteral("businesses")), businesses) << when;
        EXPECT_FALSE(defaults.boolForKey(QStringLiteral("showUpdateWindow"))) << when;
    }
    defaults.setValue(QStringLiteral("defaultBusiness"), QStringLiteral("Changed"));
    ASSERT_TRUE(defaults.synchronize());
    start();
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")), QStringLiteral("Changed"))
        << "taken over once";
    for (const QString &file : {own, programFile, organisationFile})
        EXPECT_TRUE(QFile::remove(file));
}

// A later start takes over only what the settings file lists as left, as it lists it: a key it
// holds already is kept, a list that is no list or an entry that is no path is passed over, a file
// gone is dropped, one that is now a FIFO is never opened and is said once. A settings file that
// is damaged (kept aside) or empty lists nothing. Each ends with nothing left to take over.
TEST_F(UserDefaultsTest, AStartTakesOverWhatTheSettingsFileListsAsLeft)
{
    const OwnSystemSettingsFolder system;
    const UsersFiles files;
    const QString &organisationFile = files.organisation;
    const QString &own = files.own;
    const QString &user = files.folder;
    const QString fifoPath = TestEnvironment::freshFolder() + QStringLiteral("/fifo.conf");
    const WatchedFifo fifo(fifoPath);
    ASSERT_TRUE(fifo.isMade());
    ASSERT_TRUE(TestFiles::write(organisationFile, "[General]\ndefaultBusiness=Shop\n"));
    const QByteArray listed = QFile::encodeName(organisationFile);
    struct Case
    {
        const char *what;
        QByteArray stored;
        QString defaultBusiness;
        QStringList said;
        QString defaultBusinessLater; // a damaged file kept aside leaves no settings file: taken over anew
    };
    for (const Case &c : {
             Case{"a key held",
                  R"({"earlierSettingsToTakeOver": [")" + listed + R"("], "defaultBusiness": "Mine"})",
                  QStringLiteral("Mine"),
                  {},
                  QStringLiteral("Mine")},
             Case{"a list that is no list",
                  R"({"earlierSettingsToTakeOver": ")" + listed + R"("})",
                  QString(),
                  {},
                  QString()},
             Case{"entries that are no path, a file gone",
                  R"({"earlierSettingsToTakeOver": [5, "/nowhere/Tarvik.conf", ")" + listed + R"("]})",
                  QStringLiteral("Shop"),
                  {},
                  QStringLiteral("Shop")},
             Case{"a FIFO",
                  R"({"earlierSettingsToTakeOver": [")" + QFile::encodeName(fifoPath) + R"("]})",
                  QString(),
                  {fifoPath},
                  QString()},
             Case{"a damaged settings file",
                  R"({"earlierSettingsToTakeOver": [")" + listed + R"("],)",
                  QString(),
                  {},
                  QStringLiteral("Shop")},
             Case{"an empty settings file", "", QString(), {}, QString()},
         }) {
        ASSERT_TRUE(TestFiles::write(own, c.stored)) << c.what;
        for (const bool later : {false, true}) {
            UserDefaults::useFile({});
            UserDefaults &defaults = UserDefaults::standard();
            EXPECT_EQ(pathsNotRead(defaults), later ? QStringList() : c.said) << c.what;
            EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")),
                      later ? c.defaultBusinessLater : c.defaultBusiness)
                << c.what << (later ? ", the start after it" : "");
            const QVariant left = defaults.valueForKey(QStringLiteral("earlierSettingsToTakeOver"));
            EXPECT_TRUE(!left.isValid() || left.metaType().id() == QMetaType::QString) << c.what;
        }
        EXPECT_FALSE(fifo.wasOpened()) << c.what;
        for (const QString &keptAside :
             QDir(user + QStringLiteral("/Tarvik")).entryList({QStringLiteral("*.unreadable-*")}))
            QFile::remove(user + QStringLiteral("/Tarvik/") + keptAside);
    }
    UserDefaults::useFile(m_defaults.path());
    for (const QString &file : {own, organisationFile})
        EXPECT_TRUE(QFile::remove(file));
}

// An earlier file in a folder that may not be searched (mode 000, as any user) cannot be read
// either: it is said with the system's words and taken over at the start that can read it.
TEST_F(UserDefaultsTest, AnEarlierFileInAFolderThatMayNotBeSearchedIsTakenOverLater)
{
    const OwnSystemSettingsFolder system;
    const QString folder = system.path() + QStringLiteral("/Tarvik");
    const QString earlier = folder + QStringLiteral("/Tarvik One.conf");
    ASSERT_TRUE(TestFiles::write(earlier, "[General]\ndefaultBusiness=Shop\n"));
    ASSERT_TRUE(QFile::setPermissions(folder, {}));
    UserDefaults &defaults = UserDefaults::standard();
    {
        const NoReadOverride asAnyUser;
        struct stat named = {};
        if (::stat(QFile::encodeName(earlier).constData(), &named) == 0) {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            GTEST_SKIP() << "this user searches a folder of mode 000 and cannot be kept from it";
        }
        UserDefaults::useFile({});
        ASSERT_EQ(defaults.earlierFilesNotRead().size(), 1);
        EXPECT_EQ(defaults.earlierFilesNotRead().constFirst().path, earlier);
        EXPECT_EQ(defaults.earlierFilesNotRead().constFirst().why,
                  UserDefaults::EarlierFileLeftUnread::Why::Unreadable);
        EXPECT_EQ(defaults.earlierFilesNotRead().constFirst().cause, QStringLiteral("Permission denied"));
        EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")), QString());
    }
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    UserDefaults::useFile({});
    EXPECT_TRUE(defaults.earlierFilesNotRead().isEmpty());
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")), QStringLiteral("Shop"));
    UserDefaults::useFile(m_defaults.path());
    EXPECT_TRUE(QFile::remove(UsersFiles().own));
}

namespace {

// The user's settings folder of the test the other start of the next test belongs to.
const char *const otherStartFolderVariable = "TARVIK_TAKEOVER_OTHER_START_FOLDER";

// A link that leads to itself at `path`: a file no user can read.
bool makeLinkLoop(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    return ::symlink(QFile::encodeName(QFileInfo(path).fileName()).constData(),
                     QFile::encodeName(path).constData()) == 0;
}

// Whether the process is stopped by a signal, as /proc tells: the state after its name.
bool isStopped(qint64 process)
{
    const QByteArray stat = TestFiles::read(QStringLiteral("/proc/%1/stat").arg(process));
    const qsizetype nameEnd = stat.lastIndexOf(')');
    return nameEnd >= 0 && stat.mid(nameEnd + 2, 1) == "T";
}

// A start of the program on the user's settings: the store reads them, taking over an earlier
// version's, at its first use.
UserDefaults &startOnUsersSettings()
{
    UserDefaults::useFile({});
    UserDefaults &defaults = UserDefaults::standard();
    defaults.registerDefaults({{QStringLiteral("showUpdateWindow"), true}});
    defaults.earlierFilesNotRead();
    return defaults;
}

// Runs the child test `child` as another start of the program, in a process of its own, on the
// settings folder of the test that runs it. Its own temporary folder is in this test's, so none is
// left behind when it is killed.
void startOther(QProcess &other, const UsersFiles &files, const char *child)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), TestEnvironment::freshFolder());
    environment.insert(QString::fromLatin1(otherStartFolderVariable), files.folder);
    environment.insert(QStringLiteral("TARVIK_TAKEOVER_OTHER_START_HOME"), qEnvironmentVariable("HOME"));
    environment.insert(QStringLiteral("TARVIK_TAKEOVER_OTHER_START_CONFIG"),
                       qEnvironmentVariable("XDG_CONFIG_HOME"));
    other.setProcessEnvironment(environment);
    other.setProcessChannelMode(QProcess::MergedChannels);
    other.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=UserDefaultsChild.") + QString::fromLatin1(child)});
}

// The child test ended and passed.
testing::AssertionResult passed(QProcess &other)
{
    if (!other.waitForFinished(120000))
        return testing::AssertionFailure() << "the other start never ended";
    const QString said = QString::fromLocal8Bit(other.readAll());
    if (other.exitCode() != 0 || said.contains(QStringLiteral("SKIPPED")))
        return testing::AssertionFailure() << said.toStdString();
    return testing::AssertionSuccess();
}

// Another start, stopped once it has read an earlier file and before it writes anything: the
// settings file's lock, held from before it starts until it is stopped, keeps it from writing.
class StoppedStart
{
public:
    StoppedStart(const UsersFiles &files, const char *child, const QString &earlier)
        : m_watch(::inotify_init1(IN_CLOEXEC)), m_lock(std::in_place, files.own)
    {
        ::inotify_add_watch(m_watch, QFile::encodeName(earlier).constData(), IN_CLOSE_NOWRITE);
        startOther(m_process, files, child);
    }
    ~StoppedStart() { ::close(m_watch); }
    StoppedStart(const StoppedStart &) = delete;
    StoppedStart &operator=(const StoppedStart &) = delete;

    testing::AssertionResult stopOnceRead()
    {
        if (!m_lock->isHeld() || !m_process.waitForStarted())
            return testing::AssertionFailure() << "the other start never started";
        // A bound on the other start's progress, not on its speed: it has read the file long before.
        pollfd read = {m_watch, POLLIN, 0};
        if (::poll(&read, 1, 120000) != 1)
            return testing::AssertionFailure() << "the other start never read the earlier file";
        if (::kill(static_cast<pid_t>(m_process.processId()), SIGSTOP) != 0)
            return testing::AssertionFailure() << "the other start could not be stopped";
        for (int waited = 0; !isStopped(m_process.processId()); ++waited) {
            if (waited >= 100000)
                return testing::AssertionFailure() << "the other start never stopped";
            QThread::msleep(1);
        }
        m_lock.reset();
        return testing::AssertionSuccess();
    }
    // Lets it go on to its end.
    testing::AssertionResult finish()
    {
        if (::kill(static_cast<pid_t>(m_process.processId()), SIGCONT) != 0)
            return testing::AssertionFailure() << "the other start could not go on";
        return passed(m_process);
    }

private:
    int m_watch;
    std::optional<SettingsFileLock> m_lock;
    QProcess m_process;
};

// A child test run as another start: the settings folder of the test that started it, while it
// lives; none when the child test runs on its own.
class OtherStartsFolder
{
public:
    bool isGiven() const
    {
        return !m_folder.isEmpty() &&
               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) == m_folder;
    }

private:
    QString m_folder = qEnvironmentVariable(otherStartFolderVariable);
    VariableAs m_home{"HOME", qEnvironmentVariable("TARVIK_TAKEOVER_OTHER_START_HOME")};
    VariableAs m_config{"XDG_CONFIG_HOME", qEnvironmentVariable("TARVIK_TAKEOVER_OTHER_START_CONFIG")};
};

} // namespace

// The other start of the next test (and of a killed start's test): a first start, in the test's
// settings folder.
TEST(UserDefaultsChild, StartsOnTheEarlierSettings)
{
    const OtherStartsFolder folder;
    if (!folder.isGiven())
        GTEST_SKIP() << "run by UserDefaultsTest.TwoFirstStartsNeverUndoWhatTheOtherStored";
    startOnUsersSettings();
    UserDefaults::useFile(TestEnvironment::freshFolder() + QStringLiteral("/defaults.json"));
}

// Two first starts after an earlier version (a double click twice): the other start reads the
// earlier file and is stopped before it writes what it took over; this one takes over, adds a
// project, makes it the default and shows the update window again, and is told it is stored. The
// other start's takeover, written after, undoes none of it, nor lists the unreadable file twice.
TEST_F(UserDefaultsTest, TwoFirstStartsNeverUndoWhatTheOtherStored)
{
    const OwnSystemSettingsFolder system;
    const UsersFiles files;
    ASSERT_TRUE(writeEarlierSettings(files.program));
    ASSERT_TRUE(makeLinkLoop(files.organisation));
    StoppedStart other(files, "StartsOnTheEarlierSettings", files.program);
    ASSERT_TRUE(other.stopOnceRead());

    UserDefaults &defaults = startOnUsersSettings();
    ASSERT_EQ(defaults.dictionaryForKey(QStringLiteral("businesses")), earlierBusinesses);
    defaults.setDictionaryEntry(QStringLiteral("businesses"), QStringLiteral("Added"),
                                QStringLiteral("/data/added.pdb"));
    defaults.setValue(QStringLiteral("defaultBusiness"), QStringLiteral("Added"));
    defaults.setValue(QStringLiteral("showUpdateWindow"), true);
    ASSERT_TRUE(defaults.synchronize());
    ASSERT_TRUE(other.finish());

    for (const char *when : {"as written", "at the next start"}) {
        UserDefaults &later = startOnUsersSettings();
        QVariantMap businesses = earlierBusinesses;
        businesses.insert(QStringLiteral("Added"), QStringLiteral("/data/added.pdb"));
        EXPECT_EQ(later.dictionaryForKey(QStringLiteral("businesses")), businesses) << when;
        EXPECT_EQ(later.stringForKey(QStringLiteral("defaultBusiness")), QStringLiteral("Added")) << when;
        EXPECT_EQ(withKind(later.valueForKey(QStringLiteral("showUpdateWindow"))), withKind(true)) << when;
        EXPECT_EQ(later.valueForKey(QStringLiteral("earlierSettingsToTakeOver")).toStringList(),
                  QStringList{files.organisation})
            << when;
    }
    for (const QString &file : {files.own, files.program, files.organisation})
        EXPECT_TRUE(QFile::remove(file)) << file.toStdString();
}

// The organisation's earlier file is taken over at a start where the program's own, ranked above
// it, could not be read (a link that leads to itself, for any user); that is said at that start
// only. The start that reads the program's file takes its values where the user changed nothing
// since: the default project, the flag; the project list the user added to stays the user's, a
// setting only the organisation kept stays.
TEST_F(UserDefaultsTest, ASettingTakenFromALowerRankedFileGivesWayToTheHigherOnceRead)
{
    const OwnSystemSettingsFolder system;
    const UsersFiles files;
    const QVariantMap other{{QStringLiteral("Other"), QStringLiteral("/o.pdb")}};
    ASSERT_TRUE(
        writeAsAnEarlierVersion(files.organisation, {{QStringLiteral("defaultBusiness"), QStringLiteral("0")},
                                                     {QStringLiteral("businesses"), other},
                                                     {QStringLiteral("showUpdateWindow"), false},
                                                     {QStringLiteral("sheet"), QStringLiteral("kept")}}));
    ASSERT_TRUE(makeLinkLoop(files.program));
    UserDefaults &defaults = startOnUsersSettings();
    EXPECT_EQ(pathsNotRead(defaults), QStringList{files.program});
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")), QStringLiteral("0"));
    defaults.setDictionaryEntry(QStringLiteral("businesses"), QStringLiteral("Added"),
                                QStringLiteral("/a.pdb"));
    ASSERT_TRUE(defaults.synchronize());
    startOnUsersSettings();
    EXPECT_EQ(pathsNotRead(defaults), QStringList()) << "said once";
    EXPECT_FALSE(defaults.boolForKey(QStringLiteral("showUpdateWindow")));

    ASSERT_TRUE(QFile::remove(files.program));
    ASSERT_TRUE(
        writeAsAnEarlierVersion(files.program, {{QStringLiteral("defaultBusiness"), QStringLiteral("Shop")},
                                                {QStringLiteral("businesses"), earlierBusinesses},
                                                {QStringLiteral("showUpdateWindow"), true}}));
    QVariantMap businesses = other;
    businesses.insert(QStringLiteral("Added"), QStringLiteral("/a.pdb"));
    for (const char *when : {"the start that reads it", "the start after it"}) {
        startOnUsersSettings();
        EXPECT_EQ(pathsNotRead(defaults), QStringList()) << when;
        EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")), QStringLiteral("Shop")) << when;
        EXPECT_EQ(withKind(defaults.valueForKey(QStringLiteral("showUpdateWindow"))), withKind(true)) << when;
        EXPECT_EQ(defaults.dictionaryForKey(QStringLiteral("businesses")), businesses) << when;
        EXPECT_EQ(defaults.stringForKey(QStringLiteral("sheet")), QStringLiteral("kept")) << when;
        EXPECT_FALSE(defaults.valueForKey(QStringLiteral("earlierSettingsToTakeOver")).isValid()) << when;
        EXPECT_FALSE(defaults.valueForKey(QStringLiteral("earlierSettingsOutranked")).isValid()) << when;
    }
    for (const QString &file : {files.own, files.program, files.organisation})
        EXPECT_TRUE(QFile::remove(file)) << file.toStdString();
}

// Three earlier files of one setting, the two best ranked unreadable at the first start (links
// that lead to themselves), made readable one after the other in either order: at each start the
// setting holds the value of the best ranked file read so far that holds it.
TEST_F(UserDefaultsTest, ASettingTakenOverHoldsTheBestRankedValueReadSoFar)
{
    const OwnSystemSettingsFolder system;
    const UsersFiles files;
    const QString systemFile = system.path() + QStringLiteral("/Tarvik.conf");
    struct Step
    {
        const QString *file;
        const char *holds; // nullptr: the file holds no default project
        const char *then;
    };
    struct Case
    {
        const char *what;
        Step first;
        Step second;
    };
    for (const Case &c : {
             Case{"the organisation's, then the program's",
                  {&files.organisation, "1", "1"},
                  {&files.program, "0", "0"}},
             Case{"the program's, then the organisation's",
                  {&files.program, "0", "0"},
                  {&files.organisation, "1", "0"}},
             Case{"the program's holding none, then the organisation's",
                  {&files.program, nullptr, "3"},
                  {&files.organisation, "1", "1"}},
         }) {
        ASSERT_TRUE(
            writeAsAnEarlierVersion(systemFile, {{QStringLiteral("defaultBusiness"), QStringLiteral("3")}}));
        ASSERT_TRUE(makeLinkLoop(files.program)) << c.what;
        ASSERT_TRUE(makeLinkLoop(files.organisation)) << c.what;
        UserDefaults &defaults = startOnUsersSettings();
        EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")), QStringLiteral("3")) << c.what;
        for (const Step &step : {c.first, c.second}) {
            ASSERT_TRUE(QFile::remove(*step.file)) << c.what;
            QVariantMap held{{QStringLiteral("sheet"), QStringLiteral("any")}};
            if (step.holds)
                held.insert(QStringLiteral("defaultBusiness"), QString::fromUtf8(step.holds));
            ASSERT_TRUE(writeAsAnEarlierVersion(*step.file, held)) << c.what;
            startOnUsersSettings();
            EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")), QString::fromUtf8(step.then))
                << c.what << ", " << step.file->toStdString();
        }
        for (const QString &file : {files.own, files.program, files.organisation, systemFile})
            EXPECT_TRUE(QFile::remove(file)) << c.what;
    }
}

// Random runs over the four earlier files, each holding some of the settings and each unreadable
// (a link that leads to itself) at the first start or not, then made readable, started, and
// changed by the user in a random order. After every start each setting holds what the user
// set it to, else the value of the best ranked file read so far that holds it; a file is said
// at the first start, when it cannot be read then, and at no other.
TEST_F(UserDefaultsTest, RandomStartsKeepTheUsersValuesElseTheBestRankedRead)
{
    const OwnSystemSettingsFolder system;
    const UsersFiles files;
    const QStringList ranked{files.program, files.organisation,
                             system.path() + QStringLiteral("/Tarvik/Tarvik One.conf"),
                             system.path() + QStringLiteral("/Tarvik.conf")};
    const QStringList keys{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    const QStringList keysHeld = QStringList(keys) << QStringLiteral("rank");
    std::mt19937 random(20261216);
    for (int run = 0; run < 120; ++run) {
        SCOPED_TRACE(run);
        std::vector<QVariantMap> held(ranked.size());
        std::vector<bool> readable(ranked.size());
        QStringList unreadableAtFirst;
        for (qsizetype rank = 0; rank < ranked.size(); ++rank) {
            held[rank].insert(QStringLiteral("rank"), QString::number(rank)); // every file holds one
            for (const QString &key : keys) {
                if (random() % 2)
                    held[rank].insert(key, QStringLiteral("%1 of %2").arg(key).arg(rank));
            }
            ASSERT_TRUE(writeAsAnEarlierVersion(ranked[rank], held[rank]));
            readable[rank] = random() % 2;
            if (!readable[rank]) {
                ASSERT_TRUE(QFile::rename(ranked[rank], ranked[rank] + QStringLiteral(".real")));
                ASSERT_TRUE(makeLinkLoop(ranked[rank]));
                unreadableAtFirst.append(ranked[rank]);
            }
        }
        QVariantMap usersValues;
        std::vector<bool> read = readable; // as the last start found them
        UserDefaults &defaults = startOnUsersSettings();
        EXPECT_EQ(pathsNotRead(defaults), unreadableAtFirst) << "the first start";
        for (int step = 0; step < 8; ++step) {
            const unsigned event = random() % 3;
            const qsizetype rank = static_cast<qsizetype>(random() % ranked.size());
            if (event == 0 && !readable[rank]) {
                ASSERT_TRUE(QFile::remove(ranked[rank]));
                ASSERT_TRUE(QFile::rename(ranked[rank] + QStringLiteral(".real"), ranked[rank]));
                readable[rank] = true;
            } else if (event == 1) {
                const QString &key = keys[static_cast<qsizetype>(random() % keys.size())];
                usersValues.insert(key, QStringLiteral("the user's %1").arg(step));
                defaults.setValue(key, usersValues.value(key));
                ASSERT_TRUE(defaults.synchronize());
            } else if (event == 2) {
                startOnUsersSettings();
                EXPECT_EQ(pathsNotRead(defaults), QStringList()) << "said once";
                read = readable;
            }
            for (const QString &key : keysHeld) {
                QString expected = usersValues.value(key).toString();
                for (qsizetype best = 0; expected.isEmpty() && best < ranked.size(); ++best) {
                    if (read[best])
                        expected = held[best].value(key).toString();
                }
                EXPECT_EQ(defaults.stringForKey(key), expected) << key.toStdString() << " at step " << step;
            }
        }
        for (const QString &file : ranked) {
            QFile::remove(file);
            QFile::remove(file + QStringLiteral(".real"));
        }
        QFile::remove(files.own);
    }
}

namespace {

// The name of an earlier version's setting by its number: "k000000" on.
QString settingKey(int number)
{
    return QStringLiteral("k%1").arg(number, 6, 10, QLatin1Char('0'));
}

// An earlier version's ini file of `count` settings, each holding valueOf(its number).
QByteArray iniOfSettings(int count, const std::function<QByteArray(int)> &valueOf)
{
    QByteArray ini = "[General]\n";
    for (int key = 0; key < count; ++key)
        ini += settingKey(key).toLatin1() + '=' + valueOf(key) + '\n';
    return ini;
}

// What the settings file holds, as the next start reads it.
QVariantMap storedIn(const QString &file)
{
    return SettingsFile::read(file).value_or(QVariantMap());
}

// Where the takeover keeps its record: beside the user's settings file.
QString recordBeside(const UsersFiles &files)
{
    return files.folder + QStringLiteral("/Tarvik/Tarvik One.takeover.json");
}

// The user's ordinary stores, written at once: a project added and made the default, the update
// window hidden.
testing::AssertionResult storesKept(UserDefaults &defaults, const QString &project)
{
    defaults.setDictionaryEntry(QStringLiteral("businesses"), project,
                                QStringLiteral("/data/%1.pdb").arg(project));
    defaults.setValue(QStringLiteral("defaultBusiness"), project);
    defaults.setValue(QStringLiteral("showUpdateWindow"), false);
    if (!defaults.synchronize())
        return testing::AssertionFailure() << "the project added, the default and the flag were refused";
    return testing::AssertionSuccess();
}

} // namespace

// An organisation's earlier file of 340,000 settings (some 7.8 MB in the settings file) is taken
// over at a first start where the program's own earlier file, ranked above it, cannot be read (a
// link that leads to itself): whole, as a start reading both would take it, the record of what
// gives way to the program's file costing none of it. A project, a default and a flag are stored
// after that start and after the one that reads the program's file, where a setting the user did
// not change takes that file's value and one the user changed stays.
TEST_F(UserDefaultsTest, AnOrganisationsLargeFileIsTakenOverWholeWhileTheProgramsOwnCannotBeRead)
{
    const OwnSystemSettingsFolder system;
    const UsersFiles files;
    constexpr int count = 340'000;
    ASSERT_TRUE(TestFiles::write(files.organisation, iniOfSettings(count, [](int key) {
                                     return "v" + QByteArray::number(key % 1000);
                                 })));
    ASSERT_TRUE(makeLinkLoop(files.program));
    UserDefaults &defaults = startOnUsersSettings();
    EXPECT_EQ(pathsNotRead(defaults), QStringList{files.program});
    const QVariantMap stored = storedIn(files.own);
    EXPECT_EQ(stored.size(), count + 1) << "every setting, and the file left";
    EXPECT_EQ(stored.value(settingKey(123'456)).toString(), QStringLiteral("v456"));
    EXPECT_FALSE(stored.contains(QStringLiteral("earlierSettingsOutranked")));
    defaults.setValue(settingKey(2), QStringLiteral("the user's"));
    EXPECT_TRUE(storesKept(defaults, QStringLiteral("Added")));

    ASSERT_TRUE(QFile::remove(files.program));
    ASSERT_TRUE(TestFiles::write(files.program, "[General]\nk000001=p1\nk000002=p2\ndefaultBusiness=Shop\n"));
    startOnUsersSettings();
    EXPECT_TRUE(pathsNotRead(defaults).isEmpty());
    EXPECT_EQ(defaults.stringForKey(settingKey(1)), QStringLiteral("p1"));
    EXPECT_EQ(defaults.stringForKey(settingKey(2)), QStringLiteral("the user's"));
    EXPECT_EQ(defaults.stringForKey(settingKey(count - 1)), QStringLiteral("v999"));
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")), QStringLiteral("Added"));
    EXPECT_TRUE(storesKept(defaults, QStringLiteral("Later")));
    EXPECT_EQ(defaults.dictionaryForKey(QStringLiteral("businesses")).keys(),
              (QStringList{QStringLiteral("Added"), QStringLiteral("Later")}));
    EXPECT_FALSE(defaults.valueForKey(QStringLiteral("earlierSettingsToTakeOver")).isValid());
    EXPECT_FALSE(QFileInfo::exists(recordBeside(files))) << "nothing left to give way to";
    for (const QString &file : {files.own, files.program, files.organisation})
        EXPECT_TRUE(QFile::remove(file)) << file.toStdString();
}

// The program's own earlier file, unreadable at the first start, is read at a later one where its
// 200,000 settings of 60 letters would take the place of the organisation's one-letter values and
// make the settings some 18 MB: it is not taken over and is said once, the organisation's values
// stay, and a project, a default and a flag are stored after that start and after the next.
TEST_F(UserDefaultsTest, AProgramsFileReadLaterThatWouldNotFitBlocksNoStore)
{
    const OwnSystemSettingsFolder system;
    const UsersFiles files;
    ASSERT_TRUE(
        TestFiles::write(files.organisation, iniOfSettings(300'000, [](int) { return QByteArray("o"); })));
    ASSERT_TRUE(makeLinkLoop(files.program));
    UserDefaults &defaults = startOnUsersSettings();
    ASSERT_EQ(pathsNotRead(defaults), QStringList{files.program});
    EXPECT_TRUE(storesKept(defaults, QStringLiteral("First")));

    ASSERT_TRUE(QFile::remove(files.program));
    ASSERT_TRUE(
        TestFiles::write(files.program, iniOfSettings(200'000, [](int) { return QByteArray(60, 'p'); })));
    startOnUsersSettings();
    EXPECT_TRUE(storesKept(defaults, QStringLiteral("Second")));
    EXPECT_EQ(pathsNotRead(defaults), QStringList{files.program});
    EXPECT_EQ(defaults.earlierFilesNotRead().value(0).why,
              UserDefaults::EarlierFileLeftUnread::Why::WouldNotFit);
    EXPECT_EQ(defaults.stringForKey(settingKey(1)), QStringLiteral("o"));
    startOnUsersSettings();
    EXPECT_TRUE(pathsNotRead(defaults).isEmpty()) << "said once";
    EXPECT_TRUE(storesKept(defaults, QStringLiteral("Third")));
    EXPECT_EQ(defaults.dictionaryForKey(QStringLiteral("businesses")).keys(),
              (QStringList{QStringLiteral("First"), QStringLiteral("Second"), QStringLiteral("Third")}));
    EXPECT_EQ(defaults.stringForKey(settingKey(1)), QStringLiteral("o"));
    for (const QString &file : {files.own, files.program, files.organisation})
        EXPECT_TRUE(QFile::remove(file)) << file.toStdString();
}

// A takeover leaves the room the user's stores take: the program's earlier file whose settings come
// to just under what the takeover may fill is taken over; one whose settings come to just under
// the 16 MiB the settings file may take is not, and is said once. A project, a default and a flag
// are stored after either.
TEST_F(UserDefaultsTest, ATakeoverLeavesRoomForTheUsersStores)
{
    const OwnSystemSettingsFolder system;
    const UsersFiles files;
    const struct
    {
        const char *what;
        qint64 size; // of the settings file holding the earlier file's one setting
        bool takenOver;
    } cases[] = {
        {"just under what the takeover may fill", SettingsFile::takeoverLimit - 100, true},
        {"just under what the settings file may take", SettingsFile::maxSize - 40, false},
    };
    for (const auto &c : cases) {
        // {\n    "padding": "…"\n}\n
        const QByteArray padding(c.size - 22, 'x');
        ASSERT_TRUE(TestFiles::write(files.program, "[General]\npadding=" + padding + '\n')) << c.what;
        UserDefaults &defaults = startOnUsersSettings();
        EXPECT_EQ(defaults.stringForKey(QStringLiteral("padding")).size(), c.takenOver ? padding.size() : 0)
            << c.what;
        EXPECT_EQ(pathsNotRead(defaults), c.takenOver ? QStringList() : QStringList{files.program}) << c.what;
        EXPECT_TRUE(storesKept(defaults, QStringLiteral("Added"))) << c.what;
        startOnUsersSettings();
        EXPECT_TRUE(pathsNotRead(defaults).isEmpty()) << c.what << ": said once";
        EXPECT_TRUE(storesKept(defaults, QStringLiteral("Later"))) << c.what;
        for (const QString &file : {files.own, files.program})
            EXPECT_TRUE(QFile::remove(file)) << c.what;
    }
}

// A settings file the version before wrote, its record among the settings, nearly 16 MiB with it:
// a start moves the record beside the settings file, though the file it waits for still cannot be
// read, and the user's stores are kept after it. The start that reads that file gives way as the
// record said: a setting the user did not change takes the file's value, one the user changed
// stays.
TEST_F(UserDefaultsTest, ARecordTheVersionBeforeKeptAmongTheSettingsGivesWayAsItSaid)
{
    const OwnSystemSettingsFolder system;
    const UsersFiles files;
    ASSERT_TRUE(makeLinkLoop(files.program));
    const auto writtenBefore = [&files](qsizetype size) {
        const QString large(size, QLatin1Char('x'));
        const QVariantMap taken{{QStringLiteral("large"), large},
                                {QStringLiteral("defaultBusiness"), QStringLiteral("0")},
                                {QStringLiteral("sheet"), QStringLiteral("kept")}};
        QVariantMap values = taken;
        values.insert(QStringLiteral("sheet"), QStringLiteral("changed"));
        values.insert(QStringLiteral("earlierSettingsToTakeOver"), QStringList{files.program});
        values.insert(QStringLiteral("earlierSettingsOutranked"), QVariantMap{{files.program, taken}});
        QString failure;
        return SettingsFile::write(files.own, values, &failure);
    };
    ASSERT_TRUE(writtenBefore(0));
    const qint64 around = QFileInfo(files.own).size();
    ASSERT_TRUE(writtenBefore((SettingsFile::maxSize - 40 - around) / 2));
    UserDefaults &defaults = startOnUsersSettings();
    EXPECT_FALSE(storedIn(files.own).contains(QStringLiteral("earlierSettingsOutranked")));
    EXPECT_LT(QFileInfo(files.own).size(), SettingsFile::maxSize / 2);
    EXPECT_TRUE(storesKept(defaults, QStringLiteral("Added")));

    ASSERT_TRUE(QFile::remove(files.program));
    ASSERT_TRUE(
        TestFiles::write(files.program, "[General]\nlarge=small\ndefaultBusiness=Shop\nsheet=program's\n"));
    startOnUsersSettings();
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("large")), QStringLiteral("small"));
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("sheet")), QStringLiteral("changed"));
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("defaultBusiness")), QStringLiteral("Added"));
    EXPECT_FALSE(QFileInfo::exists(recordBeside(files)));
    for (const QString &file : {files.own, files.program})
        EXPECT_TRUE(QFile::remove(file)) << file.toStdString();
}

// The other start of the next test: a later start, which takes over the earlier file left, then
// adds a project of its own and keeps it.
TEST(UserDefaultsChild, TakesOverThenAddsAProject)
{
    const OtherStartsFolder folder;
    if (!folder.isGiven())
        GTEST_SKIP() << "run by UserDefaultsTest.AnotherStartsTakeoverWrittenAfterAStoreBlocksNoStore";
    UserDefaults &defaults = startOnUsersSettings();
    EXPECT_EQ(pathsNotRead(defaults), QStringList{UsersFiles().program}) << "not taken over, and said";
    EXPECT_TRUE(storesKept(defaults, QStringLiteral("Other's")));
    UserDefaults::useFile(TestEnvironment::freshFolder() + QStringLiteral("/defaults.json"));
}

// A start still open stores a large setting of the user's (7.5 MB) while another start, which read
// the program's earlier file of 9.5 MB made readable since, waits to write its takeover: written
// after, the takeover would make the settings file fuller than it may, so it is not taken over
// and is said, and the other start's project, default and flag are stored all the same, as are
// this start's after it.
TEST_F(UserDefaultsTest, AnotherStartsTakeoverWrittenAfterAStoreBlocksNoStore)
{
    const OwnSystemSettingsFolder system;
    const UsersFiles files;
    ASSERT_TRUE(makeLinkLoop(files.program));
    ASSERT_TRUE(TestFiles::write(files.organisation, "[General]\ndefaultBusiness=Shop\n"));
    UserDefaults &defaults = startOnUsersSettings();
    ASSERT_EQ(pathsNotRead(defaults), QStringList{files.program});
    ASSERT_TRUE(QFile::remove(files.program));
    ASSERT_TRUE(TestFiles::write(files.program, "[General]\nlarge=" + QByteArray(9'500'000, 'p') + '\n'));

    StoppedStart other(files, "TakesOverThenAddsAProject", files.program);
    ASSERT_TRUE(other.stopOnceRead());
    defaults.setValue(QStringLiteral("notes"), QString(7'500'000, QLatin1Char('n')));
    ASSERT_TRUE(defaults.synchronize());
    ASSERT_TRUE(other.finish());

    EXPECT_TRUE(storesKept(defaults, QStringLiteral("Added")));
    startOnUsersSettings();
    EXPECT_TRUE(pathsNotRead(defaults).isEmpty()) << "said once";
    EXPECT_FALSE(defaults.valueForKey(QStringLiteral("large")).isValid());
    EXPECT_EQ(defaults.stringForKey(QStringLiteral("notes")).size(), 7'500'000);
    EXPECT_EQ(defaults.dictionaryForKey(QStringLiteral("businesses")).keys(),
              (QStringList{QStringLiteral("Added"), QStringLiteral("Other's")}));
    EXPECT_TRUE(storesKept(defaults, QStringLiteral("Later")));
    for (const QString &file : {files.own, files.program, files.organisation})
        EXPECT_TRUE(QFile::remove(file)) << file.toStdString();
}

// A first start killed (kill -9) at each step of its takeover's writes: as the settings file is
// begun beside its name, once it is in place, as the record is begun and once it is in place (and
// not at all). The next start finds the settings whole with the organisation's settings taken
// over, and keeps the user's stores; the start that reads the program's file gives a setting the
// user did not change that file's value wherever a record was kept (otherwise its giving way is
// lost at worst), and leaves the one the user changed as the user set it.
TEST_F(UserDefaultsTest, AStartKilledWhileItWritesItsTakeoverLosesNoSetting)
{
    const OwnSystemSettingsFolder system;
    const UsersFiles files;
    const QString folder = files.folder + QStringLiteral("/Tarvik");
    constexpr int count = 20'000;
    ASSERT_TRUE(TestFiles::write(
        files.organisation, iniOfSettings(count, [](int key) { return "o" + QByteArray::number(key); })));
    for (int killedAt = 1; killedAt <= 5; ++killedAt) {
        SCOPED_TRACE(killedAt);
        QDir(folder).removeRecursively();
        ASSERT_TRUE(makeLinkLoop(files.program));
        const int watch = ::inotify_init1(IN_CLOEXEC);
        ASSERT_GE(::inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_CREATE | IN_MOVED_TO),
                  0);
        QProcess other;
        startOther(other, files, "StartsOnTheEarlierSettings");
        ASSERT_TRUE(other.waitForStarted());
        // Counted as they come: the start is killed at once, wherever it has got to since.
        int seen = 0;
        alignas(inotify_event) char events[4096];
        pollfd read = {watch, POLLIN, 0};
        while (seen < killedAt && !other.waitForFinished(0)) {
            if (::poll(&read, 1, 100) != 1)
                continue;
            const ssize_t length = ::read(watch, events, sizeof events);
            for (ssize_t at = 0; at < length && seen < killedAt; ++seen)
                at += ssize_t(sizeof(inotify_event) + reinterpret_cast<inotify_event *>(events + at)->len);
        }
        if (seen == killedAt)
            ::kill(static_cast<pid_t>(other.processId()), SIGKILL);
        ASSERT_TRUE(other.state() == QProcess::NotRunning || other.waitForFinished(120000));
        ::close(watch);

        UserDefaults &defaults = startOnUsersSettings();
        EXPECT_EQ(defaults.unreadableFileKeptAs(), QString()) << "the settings file whole";
        EXPECT_EQ(defaults.stringForKey(settingKey(count - 1)), QStringLiteral("o%1").arg(count - 1));
        const bool recordKept = QFileInfo::exists(recordBeside(files));
        defaults.setValue(settingKey(2), QStringLiteral("the user's"));
        EXPECT_TRUE(storesKept(defaults, QStringLiteral("Added")));
        ASSERT_TRUE(QFile::remove(files.program));
        ASSERT_TRUE(TestFiles::write(files.program, "[General]\nk000001=p1\nk000002=p2\n"));
        startOnUsersSettings();
        const QString given = defaults.stringForKey(settingKey(1));
        EXPECT_TRUE(given == QStringLiteral("p1") || (!recordKept && given == QStringLiteral("o1")))
            << given.toStdString();
        EXPECT_EQ(defaults.stringForKey(settingKey(2)), QStringLiteral("the user's"));
        EXPECT_EQ(defaults.dictionaryForKey(QStringLiteral("businesses")).keys(),
                  QStringList{QStringLiteral("Added")});
        ASSERT_TRUE(QFile::remove(files.program));
    }
    QDir(folder).removeRecursively();
}

// Random runs over the four earlier files, each holding some of four settings, texts of megabytes
// (larger the better the file ranks, so that a file read later may grow the settings), and each
// unreadable at the first start (a link that leads to itself) or not, then made readable and
// started in a random order, the user storing after every start. At every start the settings file
// is read whole and holds settings only (what the takeover keeps for itself is no setting, but for
// the files left); each earlier setting holds the value of the best ranked file read so far that
// holds it, but for a file said not to fit, which gives nothing; a file is said not read once at
// most for each reason, as unreadable at the first start only; and the user's stores (a project
// added, a default, a flag) are kept.
TEST_F(UserDefaultsTest, RandomStartsNeverRefuseTheUsersStores)
{
    using Why = UserDefaults::EarlierFileLeftUnread::Why;
    const OwnSystemSettingsFolder system;
    const UsersFiles files;
    const QStringList ranked{files.program, files.organisation,
                             system.path() + QStringLiteral("/Tarvik/Tarvik One.conf"),
                             system.path() + QStringLiteral("/Tarvik.conf")};
    const QStringList keys{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                           QStringLiteral("d")};
    const QStringList settings = QStringList(keys)
                                 << QStringLiteral("businesses") << QStringLiteral("defaultBusiness")
                                 << QStringLiteral("showUpdateWindow")
                                 << QStringLiteral("earlierSettingsToTakeOver");
    std::mt19937 random(20270301);
    for (int run = 0; run < 8; ++run) {
        SCOPED_TRACE(run);
        std::vector<QMap<QString, qsizetype>> lengths(ranked.size()); // of each file's settings
        std::vector<bool> readable(ranked.size());
        for (qsizetype rank = 0; rank < ranked.size(); ++rank) {
            QByteArray ini = "[General]\n";
            for (const QString &key : keys) {
                const qsizetype length = static_cast<qsizetype>(random() % ((4 - rank) * 1'600'000));
                if (random() % 4 != 0 && ini.size() + length < 15'000'000) {
                    ini += key.toLatin1() + '=' + QByteArray(length, char('p' + rank)) + '\n';
                    lengths[rank].insert(key, length);
                }
            }
            ASSERT_TRUE(TestFiles::write(ranked[rank], ini));
            readable[rank] = random() % 2;
            if (!readable[rank]) {
                ASSERT_TRUE(QFile::rename(ranked[rank], ranked[rank] + QStringLiteral(".real")));
                ASSERT_TRUE(makeLinkLoop(ranked[rank]));
            }
        }
        std::vector<bool> read(ranked.size());
        std::vector<bool> givenUp(ranked.size()); // said to be too much
        QStringList projects;
        QStringList said; // each file not read, with why
        for (int step = 0; step < 5; ++step) {
            const qsizetype rank = static_cast<qsizetype>(random() % ranked.size());
            if (step > 0 && random() % 2 == 0) {
                if (!readable[rank]) {
                    ASSERT_TRUE(QFile::remove(ranked[rank]));
                    ASSERT_TRUE(QFile::rename(ranked[rank] + QStringLiteral(".real"), ranked[rank]));
                    readable[rank] = true;
                }
                continue;
            }
            UserDefaults &defaults = startOnUsersSettings();
            EXPECT_EQ(defaults.unreadableFileKeptAs(), QString()) << "read whole at step " << step;
            read = readable;
            for (const UserDefaults::EarlierFileLeftUnread &file : defaults.earlierFilesNotRead()) {
                const QString what = file.path + QStringLiteral(": ") + QString::number(int(file.why));
                EXPECT_TRUE(file.why == Why::WouldNotFit || (file.why == Why::Unreadable && step == 0))
                    << what.toStdString() << " at step " << step;
                EXPECT_FALSE(said.contains(what)) << what.toStdString() << " said again at step " << step;
                said.append(what);
                if (file.why == Why::WouldNotFit)
                    givenUp[ranked.indexOf(file.path)] = true;
            }
            for (const QString &key : storedIn(files.own).keys())
                EXPECT_TRUE(settings.contains(key)) << key.toStdString() << " at step " << step;
            for (const QString &key : keys) {
                qsizetype best = 0;
                while (best < ranked.size() && !(read[best] && !givenUp[best] && lengths[best].contains(key)))
                    ++best;
                const QString held = defaults.stringForKey(key);
                EXPECT_EQ(defaults.valueForKey(key).isValid(), best < ranked.size())
                    << key.toStdString() << " at step " << step;
                if (best < ranked.size()) {
                    EXPECT_EQ(held.size(), lengths[best].value(key))
                        << key.toStdString() << " at step " << step;
                    EXPECT_TRUE(held.isEmpty() || held.front() == QChar(char16_t('p' + best)))
                        << key.toStdString() << " at step " << step;
                }
            }
            projects.append(QStringLiteral("P%1").arg(step));
            EXPECT_TRUE(storesKept(defaults, projects.last())) << "at step " << step;
            EXPECT_EQ(defaults.dictionaryForKey(QStringLiteral("businesses")).keys(), projects)
                << "at step " << step;
        }
        for (const QString &file : ranked) {
            QFile::remove(file);
            QFile::remove(file + QStringLiteral(".real"));
        }
        QFile::remove(files.own);
        QFile::remove(recordBeside(files));
    }
}
