#include "NewProjectNames.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

using namespace NewProjectNames;

TEST(NewProjectNames, StoredAndShownFormsSwapBlanksAndUnderscores)
{
    EXPECT_EQ(storedName(QStringLiteral("My Shop")), QStringLiteral("My_Shop"));
    EXPECT_EQ(shownName(QStringLiteral("My_Shop")), QStringLiteral("My Shop"));
    EXPECT_EQ(shownName(QStringLiteral("a_b__c")), QStringLiteral("a b  c"));
    EXPECT_EQ(shownName(QStringLiteral("Plain")), QStringLiteral("Plain"));
}

TEST(NewProjectNames, NewProjectPathJoinsFolderStoredNameAndExtension)
{
    EXPECT_EQ(newProjectPath(QStringLiteral("/Users/user/Documents"), QStringLiteral("My Shop")),
              QStringLiteral("/Users/user/Documents/My_Shop.pdb"));
    EXPECT_EQ(newProjectPath(QStringLiteral("/tmp/My Books"), QStringLiteral("Shop Main")),
              QStringLiteral("/tmp/My Books/Shop_Main.pdb"));
    EXPECT_EQ(newProjectPath(QStringLiteral("/tmp"), QStringLiteral("Shop.pdb")),
              QStringLiteral("/tmp/Shop.pdb.pdb"));
    // A "%" typed in the name stays as typed: the name is never percent-decoded.
    EXPECT_EQ(newProjectPath(QStringLiteral("/tmp/Ünï"), QStringLiteral("50%20off")),
              QStringLiteral("/tmp/Ünï/50%20off.pdb"));
}

TEST(NewProjectNames, ExistingFileIsStoredUnderItsDecodedNameWithItsPlainPath)
{
    const ExistingProject project = existingProject(QStringLiteral("/Users/user/Books/Shop Main.old.pdb"));
    EXPECT_EQ(project.storedName, QStringLiteral("Shop_Main.old"));
    EXPECT_EQ(shownName(project.storedName), QStringLiteral("Shop Main.old"));
    EXPECT_EQ(existingProject(QStringLiteral("/data/Café 50%.pdb")).storedName, QStringLiteral("Café_50%"));
    EXPECT_EQ(project.path, QStringLiteral("/Users/user/Books/Shop Main.old.pdb"));
    EXPECT_EQ(existingProject(QStringLiteral("/data/Shop.pdb")).storedName, QStringLiteral("Shop"));
}

TEST(NewProjectNames, NamesSortOrdinallyCapitalsFirst)
{
    QStringList names{QStringLiteral("delta"), QStringLiteral("beta"), QStringLiteral("Alpha"),
                      QStringLiteral("alpha"), QStringLiteral("Zeta"), QStringLiteral("Beta")};
    std::stable_sort(names.begin(), names.end(), nameLess);
    EXPECT_EQ(names, (QStringList{QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Zeta"),
                                  QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("delta")}));
    // Composed and decomposed forms of one letter compare equal.
    EXPECT_FALSE(nameLess(QStringLiteral("\u00e9"), QStringLiteral("e\u0301")));
    EXPECT_FALSE(nameLess(QStringLiteral("e\u0301"), QStringLiteral("\u00e9")));
}
