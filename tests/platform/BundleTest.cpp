#include "Bundle.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

class BundleTest : public testing::Test
{
protected:
    void SetUp() override { Bundle::setRoot(QStringLiteral(":/tests/bundle")); }
    void TearDown() override { Bundle::setRoot(QStringLiteral(":/")); }
};

} // namespace

TEST(Bundle, RootIsTheResourceTreeByDefault)
{
    EXPECT_EQ(Bundle::root(), QStringLiteral(":/"));
}

TEST_F(BundleTest, FindsInTheRootBeforeSubFolders)
{
    EXPECT_EQ(Bundle::pathForResource(QStringLiteral("Twice"), QStringLiteral("plist")),
              QStringLiteral(":/tests/bundle/Twice.plist"));
}

TEST_F(BundleTest, FindsInSubFolders)
{
    const QString path = Bundle::pathForResource(QStringLiteral("OnlyDeep"), QStringLiteral("txt"));
    EXPECT_EQ(path, QStringLiteral(":/tests/bundle/deeper/OnlyDeep.txt"));
    EXPECT_TRUE(QFile::exists(path));
}

TEST_F(BundleTest, MissingResourceOrWrongTypeGivesEmpty)
{
    EXPECT_TRUE(Bundle::pathForResource(QStringLiteral("Nothing"), QStringLiteral("plist")).isEmpty());
    EXPECT_TRUE(Bundle::pathForResource(QStringLiteral("OnlyDeep"), QStringLiteral("plist")).isEmpty());
    EXPECT_TRUE(Bundle::pathForResource(QString(), QStringLiteral("plist")).isEmpty());
}
