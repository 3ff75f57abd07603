#include "Business.h"

#include <gtest/gtest.h>

TEST(Business, AnswersNameAndUrlOnly)
{
    const Business entry(QStringLiteral("My Shop"), QStringLiteral("/home/user/My_Shop.pdb"));
    EXPECT_EQ(entry.valueForIdentifier(QStringLiteral("name")), QStringLiteral("My Shop"));
    EXPECT_EQ(entry.valueForIdentifier(QStringLiteral("url")), QStringLiteral("/home/user/My_Shop.pdb"));
    for (const char *other : {"Name", "path", ""})
        EXPECT_EQ(entry.valueForIdentifier(QString::fromLatin1(other)), QString()) << other;
}
