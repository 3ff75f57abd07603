#include "TakeoverRecord.h"

#include <QStringList>
#include <QVariantList>

#include <gtest/gtest.h>

namespace {

const QString program = QStringLiteral("/home/u/.config/Tarvik/Tarvik One.conf");
const QString organisation = QStringLiteral("/home/u/.config/Tarvik.conf");
const QString defaultBusiness = QStringLiteral("defaultBusiness");

// A settings file as a first start left it while the program's own earlier file could not be read:
// "defaultBusiness" taken from the organisation's file, with the record it keeps damaged as given.
QVariantMap leftWith(const QVariant &record)
{
    QVariantMap values{{defaultBusiness, QStringLiteral("0")},
                       {TakeoverRecord::filesLeftKey, QVariantList{program}}};
    if (record.isValid())
        values.insert(TakeoverRecord::outrankedKey, record);
    return values;
}

} // namespace

// A record of another kind than the program writes (edited by hand, written by a damaged disk) is
// taken for none: the setting keeps its value, the file read leaves the list, nothing of the
// damaged record stays, and a later takeover writes a whole record again.
TEST(TakeoverRecord, ADamagedRecordIsTakenForNone)
{
    const QVariantMap held{{defaultBusiness, QStringLiteral("Shop")}};
    const struct
    {
        const char *what;
        QVariant record;
        QString expected;
    } cases[] = {
        {"no record", QVariant(), QStringLiteral("0")},
        {"a text", QStringLiteral("damaged"), QStringLiteral("0")},
        {"a list", QVariantList{program}, QStringLiteral("0")},
        {"a number", 7, QStringLiteral("0")},
        {"the file's entry a text", QVariantMap{{program, QStringLiteral("x")}}, QStringLiteral("0")},
        {"the file's entry a list", QVariantMap{{program, QVariantList{defaultBusiness}}},
         QStringLiteral("0")},
        {"the setting's value changed since",
         QVariantMap{{program, QVariantMap{{defaultBusiness, QStringLiteral("1")}}}}, QStringLiteral("0")},
        {"whole", QVariantMap{{program, QVariantMap{{defaultBusiness, QStringLiteral("0")}}}},
         QStringLiteral("Shop")},
    };
    for (const auto &c : cases) {
        QVariantMap values = leftWith(c.record);
        TakeoverRecord::fileRead(values, program, held);
        EXPECT_EQ(values.value(defaultBusiness).toString(), c.expected) << c.what;
        EXPECT_FALSE(values.contains(TakeoverRecord::filesLeftKey)) << c.what;
        EXPECT_FALSE(values.contains(TakeoverRecord::outrankedKey)) << c.what;

        values = leftWith(c.record);
        values.remove(defaultBusiness);
        TakeoverRecord::takeOver(values, {{defaultBusiness, QStringLiteral("0")}}, {program});
        EXPECT_EQ(values.value(TakeoverRecord::outrankedKey).toMap().value(program).toMap(),
                  (QVariantMap{{defaultBusiness, QStringLiteral("0")}}))
            << c.what;
    }
}

// The list of files left, damaged, names none: a first start's own list is written in its place
// only where no list is held, and a start that reads a file removes just that one.
TEST(TakeoverRecord, TheListOfFilesLeftIsReadAsItIsAndChangedOnlyWhereItNamesTheFile)
{
    for (const QVariant &damaged : {QVariant(QStringLiteral("x")), QVariant(3), QVariant(QVariantMap())})
        EXPECT_TRUE(TakeoverRecord::filesLeft({{TakeoverRecord::filesLeftKey, damaged}}).isEmpty());
    QVariantMap values{{TakeoverRecord::filesLeftKey, QVariantList{program, 5, organisation}}};
    EXPECT_EQ(TakeoverRecord::filesLeft(values), (QStringList{program, organisation}));
    TakeoverRecord::fileRead(values, organisation, {});
    EXPECT_EQ(TakeoverRecord::filesLeft(values), QStringList{program});
    TakeoverRecord::takeOver(values, {{TakeoverRecord::filesLeftKey, QStringList{organisation}}}, {});
    EXPECT_EQ(TakeoverRecord::filesLeft(values), QStringList{program}) << "another start's list stays";
}
