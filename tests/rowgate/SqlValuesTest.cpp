#include "SqlValues.h"

#include <gtest/gtest.h>

// Two values are one stored value when the column reads them alike: a whole number in a REAL
// column is that real, a number an older file keeps as text is its value.
TEST(SqlValues, ValuesCompareAsTheirColumnReadsThem)
{
    struct Case
    {
        const char *name;
        ColumnKind kind;
        QVariant a;
        QVariant b;
        bool same;
    };
    const Case cases[] = {
        {"integer-valued real", ColumnKind::Real, QVariant(qint64(5)), QVariant(5.0), true},
        {"number kept as text", ColumnKind::Real, QVariant(QStringLiteral("12.50")), QVariant(12.5), true},
        {"text in an integer column", ColumnKind::Integer, QVariant(QStringLiteral("7")), QVariant(qint64(7)),
         true},
        {"flag as a number", ColumnKind::Bool, QVariant(qint64(1)), QVariant(true), true},
        {"text of a number", ColumnKind::Text, QVariant(5.0), QVariant(QStringLiteral("5")), true},
        {"another real", ColumnKind::Real, QVariant(12.5), QVariant(12.51), false},
        {"another integer past 2^53", ColumnKind::Integer, QVariant(qint64(9007199254740993)),
         QVariant(qint64(9007199254740992)), false},
        {"another text", ColumnKind::Text, QVariant(QStringLiteral("a")), QVariant(QStringLiteral("A")),
         false},
        {"another flag", ColumnKind::Bool, QVariant(false), QVariant(true), false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(SqlValues::sameValue(c.a, c.b, c.kind), c.same) << c.name;
        EXPECT_EQ(SqlValues::sameValue(c.b, c.a, c.kind), c.same) << c.name << ", the other way";
    }
}
