#include "ProjectList.h"
#include "OwnDefaultsFile.h"
#include "TestFiles.h"
#include "UserDefaults.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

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
        bool onlyPaths;
        std::optional<QString> defaultPath;
    };
    const QVariantMap shop{{QStringLiteral("Shop"), QStringLiteral("/p/shop.pdb")}};
    QVariantMap mixed = shop;
    mixed.insert(QStringLiteral("Other"), 5);
    const QMap<QString, QString> shopPaths{{QStringLiteral("Shop"), QStringLiteral("/p/shop.pdb")}};
    for (const Case &c : {
             Case{"nothing stored", {}, {}, {}, true, std::nullopt},
             Case{"a default with its line", shop, QStringLiteral("Shop"), shopPaths, true,
                  QStringLiteral("/p/shop.pdb")},
             Case{"a number among the paths", mixed, QStringLiteral("Shop"), shopPaths, false,
                  QStringLiteral("/p/shop.pdb")},
             Case{"the default is a number", shop, 5, shopPaths, true, std::nullopt},
             Case{"the default names no line", shop, QStringLiteral("Else"), shopPaths, true, std::nullopt},
             Case{"the list is no dictionary",
                  QStringLiteral("Shop"),
                  QStringLiteral("Shop"),
                  {},
                  true,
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
        EXPECT_EQ(ProjectList::holdsOnlyPaths(), c.onlyPaths) << c.what;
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
