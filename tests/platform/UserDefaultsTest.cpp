#include "UserDefaults.h"

#include "OwnDefaultsFile.h"

#include <QFile>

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
