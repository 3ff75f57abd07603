#include "TableModel.h"
#include "TableModelWithNumbers.h"
#include "ToStringTransformer.h"

#include "KeyValue.h"

#include <gtest/gtest.h>

TEST(TableModel, NewRecordAnswersIdOnly)
{
    TableModel record;
    EXPECT_EQ(record.valueForIdentifier(QStringLiteral("id")), QVariant::fromValue(qint64(0)));
    record.setId(7);
    EXPECT_EQ(record.valueForIdentifier(QStringLiteral("id")).toLongLong(), 7);
    for (const char *other : {"ID", "", "name"}) {
        const QVariant answer = record.valueForIdentifier(QString::fromLatin1(other));
        EXPECT_EQ(answer.typeId(), QMetaType::QString) << other;
        EXPECT_TRUE(answer.toString().isEmpty()) << other;
    }
}

TEST(TableModel, IdIsReachableByKeyAsSixtyFourBits)
{
    TableModel record;
    ASSERT_TRUE(KeyValue::setValue(record, QStringLiteral("id"), QVariant::fromValue(qint64(1) << 40)));
    EXPECT_EQ(record.id(), qint64(1) << 40);
    EXPECT_EQ(KeyValue::value(record, QStringLiteral("id")).toLongLong(), qint64(1) << 40);
}

TEST(TableModel, DatesAreWholeSecondsWithTheFractionCut)
{
    const QDateTime date = QDateTime::fromMSecsSinceEpoch(86400900);
    EXPECT_EQ(TableModel::secondsFromDate(date), 86400);
    EXPECT_EQ(TableModel::dateFromSeconds(86400).toMSecsSinceEpoch(), 86400000);
    const qint64 after2038 = 4102444800; // 2100-01-01
    EXPECT_EQ(TableModel::secondsFromDate(TableModel::dateFromSeconds(after2038)), after2038);
    // A stored date is read as an instant: no time-zone look-up per row.
    EXPECT_EQ(TableModel::dateFromSeconds(after2038).timeSpec(), Qt::UTC);
}

TEST(TableModelWithNumbers, ViewsRoundHalfToEvenAtTwoPlaces)
{
    const TableModelWithNumbers record;
    EXPECT_EQ(record.decimalHandler().scale(), 2);
    EXPECT_EQ(record.decimalHandler().mode(), DecimalHandler::Mode::Bankers);
    const struct
    {
        double written;
        const char *held;
    } cases[] = {
        {0.125, "0.12"}, {0.375, "0.38"}, {-0.125, "-0.12"}, {2.5, "2.5"}, {2.675, "2.68"}, {2.125, "2.12"},
    };
    for (const auto &c : cases) {
        const Decimal held = TableModelWithNumbers::viewToDecimal(c.written, record.decimalHandler());
        EXPECT_EQ(held.toString(), QString::fromLatin1(c.held)) << c.written;
    }
}

TEST(ToStringTransformer, AbsentBecomesEmptyTextOthersPassUnchanged)
{
    const ToStringTransformer transformer;
    const QVariant absent = transformer.transformedValue(QVariant());
    EXPECT_EQ(absent.typeId(), QMetaType::QString);
    EXPECT_TRUE(absent.toString().isEmpty());
    const QVariant number = transformer.transformedValue(QVariant(12.5));
    EXPECT_EQ(number.typeId(), QMetaType::Double);
    EXPECT_EQ(number.toDouble(), 12.5);
    EXPECT_EQ(transformer.transformedValue(QVariant(QStringLiteral("x"))).toString(), QStringLiteral("x"));
    const QDateTime now = QDateTime::currentDateTime();
    EXPECT_EQ(transformer.transformedValue(QVariant(now)).toDateTime(), now);
}
