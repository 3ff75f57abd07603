#include "TakeoverRecord.h"

#include "TestEnvironment.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QVariantList>

#include <gtest/gtest.h>

namespace {

const QString program = QStringLiteral("/home/u/.config/Tarvik/Tarvik One.conf");
const QString organisation = QStringLiteral("/home/u/.config/Tarvik.conf");
const QString defaultBusiness = QStringLiteral("defaultBusiness");

// A settings file as a first start of the version before left it while the program's own earlier
// file could not be read: "defaultBusiness" taken from the organisation's file, with the record it
// kept among the settings damaged as given.
QVariantMap leftWith(const QVariant &record)
{
    QVariantMap values{{defaultBusiness, QStringLiteral("0")},
                       {TakeoverRecord::filesLeftKey, QVariantList{program}}};
    if (record.isValid())
        values.insert(TakeoverRecord::outrankedKey, record);
    return values;
}

// The settings file of a test's own, in a fresh folder; its record beside it.
struct SettingsBeside
{
    QString folder = TestEnvironment::freshFolder();
    QString settings = folder + QStringLiteral("/Tarvik One.json");
    QString record = folder + QStringLiteral("/Tarvik One.takeover.json");
};

} // namespace

// A record the version before kept among the settings, of another kind than it wrote (edited by
// hand, written by a damaged disk), is taken for none: the setting keeps its value, the file read
// leaves the list, the record leaves the settings, and a later takeover keeps a whole record again.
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
        TakeoverRecord record;
        record.takeInEarlierRecord(values);
        EXPECT_FALSE(values.contains(TakeoverRecord::outrankedKey)) << c.what;
        record.fileRead(values, program, held);
        EXPECT_EQ(values.value(defaultBusiness).toString(), c.expected) << c.what;
        EXPECT_FALSE(values.contains(TakeoverRecord::filesLeftKey)) << c.what;

        values = leftWith(c.record);
        values.remove(defaultBusiness);
        TakeoverRecord again;
        again.takeInEarlierRecord(values);
        again.takeOver(values, {{defaultBusiness, QStringLiteral("0")}}, {program});
        again.fileRead(values, program, held);
        EXPECT_EQ(values.value(defaultBusiness).toString(), QStringLiteral("Shop")) << c.what;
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
    TakeoverRecord record;
    record.fileRead(values, organisation, {});
    EXPECT_EQ(TakeoverRecord::filesLeft(values), QStringList{program});
    record.takeOver(values, {{TakeoverRecord::filesLeftKey, QStringList{organisation}}}, {});
    EXPECT_EQ(TakeoverRecord::filesLeft(values), QStringList{program}) << "another start's list stays";
}

// The record lives beside the settings file, not among the settings, and keeps each value taken
// over once, however many files it gives way to: a setting of 4 MB giving way to three files takes
// some 4 MB there. Read again, it gives way as kept; where it gives way to none of the files still
// left there is no record at all.
TEST(TakeoverRecord, TheRecordIsKeptBesideTheSettingsEachValueOnce)
{
    const SettingsBeside files;
    const QString third = QStringLiteral("/etc/xdg/Tarvik/Tarvik One.conf");
    const QStringList left{program, organisation, third};
    const QString large(4'000'000, QLatin1Char('x'));
    QVariantMap values{{TakeoverRecord::filesLeftKey, left}};
    TakeoverRecord record;
    EXPECT_TRUE(record.takeOver(
        values, {{QStringLiteral("large"), large}, {defaultBusiness, QStringLiteral("0")}}, left));
    record.writeBeside(files.settings, left);
    EXPECT_LT(QFileInfo(files.record).size(), 4'100'000);
    EXPECT_EQ(values.value(QStringLiteral("large")).toString(), large);

    TakeoverRecord read = TakeoverRecord::readBeside(files.settings);
    EXPECT_TRUE(read.fileRead(values, organisation, {{defaultBusiness, QStringLiteral("1")}}));
    EXPECT_EQ(values.value(defaultBusiness).toString(), QStringLiteral("1"));
    EXPECT_FALSE(read.fileRead(values, third, {{defaultBusiness, QStringLiteral("3")}}))
        << "ranked below the file whose value it took";
    EXPECT_TRUE(read.fileRead(
        values, program,
        {{QStringLiteral("large"), QStringLiteral("small")}, {defaultBusiness, QStringLiteral("2")}}));
    EXPECT_EQ(values.value(QStringLiteral("large")).toString(), QStringLiteral("small"));
    EXPECT_EQ(values.value(defaultBusiness).toString(), QStringLiteral("2"));
    EXPECT_FALSE(values.contains(TakeoverRecord::filesLeftKey));

    record.writeBeside(files.settings, {});
    EXPECT_FALSE(QFileInfo::exists(files.record)) << "no file left to give way to";
}

// A record beside the settings that is damaged (no JSON, of other kinds than written, a folder)
// gives way to nothing, and its settings keep their values.
TEST(TakeoverRecord, ADamagedRecordBesideTheSettingsGivesWayToNothing)
{
    const SettingsBeside files;
    for (const QByteArray &damaged : {
             QByteArray("{\"givingWay\": ["),
             QByteArray("[1, 2]"),
             QByteArray("{\"givingWay\": \"x\"}"),
             QByteArray(
                 "{\"givingWay\": [3, {\"files\": \"x\", \"settings\": {\"defaultBusiness\": \"0\"}}]}"),
             QByteArray("{\"givingWay\": [{\"files\": [5], \"settings\": {\"defaultBusiness\": \"0\"}}]}"),
             QByteArray("{\"givingWay\": [{\"files\": [\"" + program.toUtf8() + "\"], \"settings\": 4}]}"),
         }) {
        ASSERT_TRUE(TestFiles::write(files.record, damaged));
        QVariantMap values = leftWith({});
        TakeoverRecord::readBeside(files.settings)
            .fileRead(values, program, {{defaultBusiness, QStringLiteral("Shop")}});
        EXPECT_EQ(values.value(defaultBusiness).toString(), QStringLiteral("0")) << damaged.toStdString();
    }
    ASSERT_TRUE(QFile::remove(files.record));
    ASSERT_TRUE(QDir().mkpath(files.record));
    QVariantMap values = leftWith({});
    TakeoverRecord::readBeside(files.settings)
        .fileRead(values, program, {{defaultBusiness, QStringLiteral("Shop")}});
    EXPECT_EQ(values.value(defaultBusiness).toString(), QStringLiteral("0")) << "a folder";
}
