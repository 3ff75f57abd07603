#include <DynamicsReportData.h>
#include <DynamicsReportRow.h>
#include <Formatting.h>
#include <TestPrinting.h>

#include <QTimeZone>

#include <gtest/gtest.h>

namespace {

DynamicsReportRow rowOf(const QList<double> &values)
{
    DynamicsReportRow row;
    row.setName(QStringLiteral("Selling"));
    for (double value : values)
        row.data().append(Decimal::fromDouble(value));
    return row;
}

} // namespace

TEST(DynamicsReportRow, AnswersNameValuesAndChangesAsFractions)
{
    struct Case
    {
        QList<double> values;
        const char *identifier;
        QVariant expected;
    };
    const Case cases[] = {
        {{100, 150}, "name", QStringLiteral("Selling")},
        {{100, 150}, "col_0", 100.0},
        {{100, 150}, "col_1", 150.0},
        {{100, 150}, "percent_0", 0},
        {{100, 150}, "percent_1", 0.5},
        {{200, 100}, "percent_1", -0.5},
        {{0, 150}, "percent_1", 0},
        {{-50, 100}, "percent_1", 0},
        {{100, 150}, "total_1", 0.5},
        {{100, 150, 7}, "col_1_2", 150.0},
        {{100, 150}, "col_x", 0},
        {{100, 150}, "percent_", 0},
        // No crash on what no column asks: nothing.
        {{100, 150}, "col_5", QVariant()},
        {{100, 150}, "nothing", QVariant()},
    };
    for (const Case &c : cases) {
        const QVariant answer = rowOf(c.values).valueForIdentifier(QString::fromLatin1(c.identifier));
        EXPECT_EQ(answer.isValid(), c.expected.isValid()) << c.identifier;
        if (c.expected.typeId() == QMetaType::QString) {
            EXPECT_EQ(answer.toString(), c.expected.toString()) << c.identifier;
        } else if (c.expected.isValid()) {
            EXPECT_DOUBLE_EQ(answer.toDouble(), c.expected.toDouble()) << c.identifier;
        }
    }
}

// Changes of exactly half a hundredth of a percent round half to even as the page shows them;
// worked out in doubles they land on either side of the half.
TEST(DynamicsReportRow, ChangesOnTheHalfRoundToEven)
{
    struct Case
    {
        double before, after;
        const char *shown;
    };
    const Case cases[] = {
        {200, 200.27, "0.14"},  // 0.135 %; a double gives 0.134999...
        {600, 599.49, "-0.08"}, // -0.085 %; a double gives -0.085000...1
        {200, 199.97, "-0.02"}, // -0.015 %
    };
    for (const Case &c : cases) {
        const QVariant change = rowOf({c.before, c.after}).valueForIdentifier(QStringLiteral("percent_1"));
        EXPECT_EQ(Formatting::percentFigureText(change.toDouble()), QString::fromLatin1(c.shown)) << c.after;
    }
}

TEST(DynamicsReportRow, RemovesPositionsAndTellsEmptyValues)
{
    DynamicsReportRow row = rowOf({1, 2, 3, 4, 5});
    row.removeValuesAtIndexes({1, 3});
    EXPECT_EQ(row.data(),
              (QList<Decimal>{Decimal::fromDouble(1), Decimal::fromDouble(3), Decimal::fromDouble(5)}));
    row.removeValuesAtIndexes({});
    EXPECT_EQ(row.data().size(), 3);
    const DynamicsReportRow zeros = rowOf({0, 0.001, -0.01});
    EXPECT_TRUE(zeros.isEmptyAtIndex(0));
    EXPECT_FALSE(zeros.isEmptyAtIndex(1));
    EXPECT_FALSE(zeros.isEmptyAtIndex(2));
}

TEST(DynamicsReportData, PeriodsRunFromTheStartsPeriodToTheOneHoldingNow)
{
    const QTimeZone zone("Europe/Berlin");
    const auto day = [&zone](int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0), zone); };
    struct Case
    {
        QDate start;
        qint64 kind;
        QDateTime now;
        QStringList titles;
    };
    const Case cases[] = {
        {QDate(2015, 3, 15),
         1,
         day(2015, 6, 10),
         {"1.3.15 - 31.3.15", "1.4.15 - 30.4.15", "1.5.15 - 31.5.15", "1.6.15 - 30.6.15"}},
        {QDate(2015, 3, 15), 2, day(2015, 6, 10), {"1.1.15 - 31.3.15", "1.4.15 - 30.6.15"}},
        {QDate(2013, 6, 10),
         3,
         day(2015, 6, 10),
         {"1.1.13 - 31.12.13", "1.1.14 - 31.12.14", "1.1.15 - 31.12.15"}},
        {QDate(2014, 11, 15), 2, day(2014, 12, 1), {"1.10.14 - 31.12.14"}},
        {QDate(2014, 12, 5), 1, day(2015, 1, 2), {"1.12.14 - 31.12.14", "1.1.15 - 31.1.15"}},
        // A start in the future gives the one period holding it; any other kind counts months.
        {QDate(2016, 2, 3), 1, day(2015, 6, 10), {"1.2.16 - 29.2.16"}},
        {QDate(2015, 4, 15),
         0,
         day(2015, 6, 10),
         {"1.4.15 - 30.4.15", "1.5.15 - 31.5.15", "1.6.15 - 30.6.15"}},
        {QDate(2015, 5, 15), 4, day(2015, 6, 10), {"1.5.15 - 31.5.15", "1.6.15 - 30.6.15"}},
        {QDate(2014, 12, 15), -1, day(2015, 1, 10), {"1.12.14 - 31.12.14", "1.1.15 - 31.1.15"}},
    };
    for (const Case &c : cases) {
        QStringList titles;
        for (const DynamicsPeriod &period : DynamicsReportData::periods(c.start, c.kind, c.now, zone))
            titles.append(DynamicsReportData::periodTitle(period, zone));
        EXPECT_EQ(titles, c.titles) << c.start.toString().toStdString() << " kind " << c.kind;
    }
}
