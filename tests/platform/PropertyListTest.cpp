#include "PropertyList.h"
#include "PropertyListDepth.h"

#include <QDateTime>

#include <gtest/gtest.h>

namespace {

void expectSampleValues(const QVariant &read)
{
    ASSERT_EQ(read.metaType().id(), QMetaType::QVariantMap);
    const QVariantMap map = read.toMap();
    EXPECT_EQ(map.value("text").metaType().id(), QMetaType::QString);
    EXPECT_EQ(map.value("text").toString(), QString::fromUtf8("It's a text ünï"));
    EXPECT_EQ(map.value("integer").metaType().id(), QMetaType::LongLong);
    EXPECT_EQ(map.value("integer").toLongLong(), 42);
    EXPECT_EQ(map.value("negative").toLongLong(), -7);
    EXPECT_EQ(map.value("big").toLongLong(), (qint64(1) << 40) + 3);
    EXPECT_EQ(map.value("real").metaType().id(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(map.value("real").toDouble(), 1.5);
    EXPECT_EQ(map.value("yes").metaType().id(), QMetaType::Bool);
    EXPECT_TRUE(map.value("yes").toBool());
    EXPECT_FALSE(map.value("no").toBool());
    EXPECT_EQ(map.value("when").toDateTime(), QDateTime(QDate(2040, 6, 1), QTime(12, 30), Qt::UTC));
    EXPECT_EQ(map.value("bytes").toByteArray(), QByteArray("\x00\x01\xfe", 3));
    const QVariantList list = map.value("list").toList();
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list.at(0).toLongLong(), 1);
    EXPECT_EQ(list.at(1).toString(), QStringLiteral("two"));
    EXPECT_DOUBLE_EQ(list.at(2).toMap().value("three").toDouble(), 3.0);
    EXPECT_EQ(map.value("empty").metaType().id(), QMetaType::QVariantMap);
}

} // namespace

TEST(PropertyList, ReadsXmlFromResources)
{
    expectSampleValues(PropertyList::readFile(QStringLiteral(":/tests/propertylist/Sample.plist")));
}

TEST(PropertyList, ReadsBinaryFromResources)
{
    expectSampleValues(PropertyList::readFile(QStringLiteral(":/tests/propertylist/SampleBinary.plist")));
}

TEST(PropertyList, TopLevelArray)
{
    const QVariant read = PropertyList::readFile(QStringLiteral(":/tests/propertylist/TopArray.plist"));
    EXPECT_EQ(read.toList(), (QVariantList{QStringLiteral("a"), qint64(2)}));
}

TEST(PropertyList, FailuresGiveInvalid)
{
    EXPECT_FALSE(PropertyList::readFile(QStringLiteral(":/tests/propertylist/Broken.plist")).isValid());
    EXPECT_FALSE(PropertyList::readFile(QStringLiteral(":/tests/propertylist/Missing.plist")).isValid());
    EXPECT_FALSE(PropertyList::fromData(QByteArray()).isValid());
    EXPECT_FALSE(PropertyList::fromData(QByteArray("plain text, no list")).isValid());
}

namespace {

QByteArray nestedXml(int depth)
{
    return "<?xml version=\"1.0\"?><plist version=\"1.0\">" + QByteArray("<array>").repeated(depth) +
           "<string>x</string>" + QByteArray("</array>").repeated(depth) + "</plist>";
}

// Objects 0..depth-1 each an array of the next (`references` times over), the last an empty array;
// 4-byte references and offsets.
QByteArray nestedBinary(int depth, bool cycle = false, int references = 1)
{
    QByteArray data("bplist00");
    auto appendNumber = [&data](quint64 value, int bytes) {
        for (int i = bytes - 1; i >= 0; --i)
            data.append(char((value >> (8 * i)) & 0xFF));
    };
    std::vector<quint64> offsets;
    for (int i = 0; i <= depth; ++i) {
        offsets.push_back(quint64(data.size()));
        const bool last = i == depth;
        if (last && !cycle) {
            data.append(char(0xA0));
            continue;
        }
        data.append(char(0xA0 | (last ? 1 : references)));
        for (int r = 0; r < (last ? 1 : references); ++r)
            appendNumber(last ? 0 : quint64(i + 1), 4);
    }
    const quint64 table = quint64(data.size());
    for (quint64 offset : offsets)
        appendNumber(offset, 4);
    data.append(QByteArray(6, '\0'));
    data.append(char(4));
    data.append(char(4));
    appendNumber(offsets.size(), 8);
    appendNumber(0, 8);
    appendNumber(table, 8);
    return data;
}

} // namespace

TEST(PropertyList, RefusesNestingBeyondItsLimit)
{
    EXPECT_TRUE(PropertyList::fromData(nestedXml(100)).isValid());
    EXPECT_TRUE(PropertyList::fromData(nestedBinary(100)).isValid());
    // A million levels would overflow the stack of any recursive reader.
    EXPECT_FALSE(PropertyList::fromData(nestedXml(1000000)).isValid());
    EXPECT_FALSE(PropertyList::fromData(nestedBinary(1000000)).isValid());
    EXPECT_FALSE(PropertyList::fromData(nestedXml(300)).isValid());
    EXPECT_FALSE(PropertyList::fromData(nestedBinary(10, true)).isValid());
    EXPECT_TRUE(PropertyList::fromData("<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>a</key>"
                                       "<array/></dict></plist>")
                    .isValid());
}

TEST(PropertyList, RefusesListsThatExpandBeyondTheirObjectLimit)
{
    // Each of 22 arrays refers twice to the next: a few hundred bytes that a parser copying every
    // reference would expand to 2^22 empty arrays.
    const QByteArray expanding = nestedBinary(22, false, 2);
    EXPECT_LT(expanding.size(), 500);
    EXPECT_FALSE(PropertyList::fromData(expanding).isValid());
    EXPECT_FALSE(PropertyListDepth::isWithin(nestedBinary(64, false, 2)));
    // Shared objects within the limit are still read, each reference as its own copy.
    const QVariant shared = PropertyList::fromData(nestedBinary(3, false, 2));
    ASSERT_TRUE(shared.isValid());
    EXPECT_EQ(shared.toList().size(), 2);
    EXPECT_TRUE(PropertyListDepth::isWithin(nestedBinary(10, false, 2), PropertyListDepth::maxNesting, 2047));
    EXPECT_FALSE(
        PropertyListDepth::isWithin(nestedBinary(10, false, 2), PropertyListDepth::maxNesting, 2046));
}
