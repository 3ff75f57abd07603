#include "UserDefaults.h"

#include "FileSizeLimit.h"
#include "OwnDefaultsFile.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

namespace {

class UserDefaultsTest : public testing::Test
{
protected:
    const OwnDefaultsFile m_defaults;
};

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

// A settings file too large for the file-size limit cannot be written; the lock file beside it,
// smaller, still can. Synchronize says so and the file keeps the list it had, byte for byte.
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
