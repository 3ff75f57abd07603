#include "PropertyList.h"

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
