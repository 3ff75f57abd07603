#include <DayMoments.h>
#include <WithTzVariable.h>

#include <QTimeZone>

#include <gtest/gtest.h>

// The days and times that exist are those of the moment's own zone, local time or a named zone:
// Samoa skipped 30 December 2011 whole, Santiago skips midnight on 6 September 2026, Greenland the
// hour before midnight on 28 March 2026.
TEST(DayMoments, DaysAndTimesAreThoseOfTheMomentsOwnZone)
{
    const WithTzVariable utc("UTC");
    const QTimeZone apia("Pacific/Apia");
    const QTimeZone nuuk("America/Nuuk");
    const DayMoments samoa(QDateTime(QDate(2011, 12, 1), QTime(0, 0), apia));
    EXPECT_FALSE(samoa.firstOf(QDate(2011, 12, 30)).isValid());
    EXPECT_EQ(samoa.existingDay(QDate(2011, 12, 30), 1), QDate(2011, 12, 31));
    EXPECT_EQ(samoa.existingDay(QDate(2011, 12, 30), -1), QDate(2011, 12, 29));
    EXPECT_EQ(samoa.existingDay(QDate(2011, 12, 28), -1), QDate(2011, 12, 28));
    EXPECT_FALSE(samoa.at(QDate(2011, 12, 30), QTime(10, 0)).isValid());
    const DayMoments greenland(QDateTime(QDate(2026, 3, 1), QTime(0, 0), nuuk));
    EXPECT_EQ(greenland.at(QDate(2026, 3, 28), QTime(23, 30)),
              QDateTime(QDate(2026, 3, 28), QTime(22, 30), nuuk));
    EXPECT_EQ(greenland.at(QDate(2026, 3, 28), QTime(21, 15)),
              QDateTime(QDate(2026, 3, 28), QTime(21, 15), nuuk));
    // In UTC every day and time exists.
    const DayMoments universal(QDateTime(QDate(2011, 12, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(universal.firstOf(QDate(2011, 12, 30)), QDateTime(QDate(2011, 12, 30), QTime(0, 0), Qt::UTC));
    const WithTzVariable santiago("America/Santiago");
    const DayMoments chile(QDateTime(QDate(2026, 9, 1), QTime(0, 0)));
    EXPECT_EQ(chile.firstOf(QDate(2026, 9, 6)), QDateTime(QDate(2026, 9, 6), QTime(1, 0)));
    EXPECT_EQ(chile.at(QDate(2026, 9, 6), QTime(0, 30)), QDateTime(QDate(2026, 9, 6), QTime(1, 30)));
}

// Where the clocks go back at the end of midnight's hour (Havana, first Sunday of November), midnight
// comes twice: a day begins at the first, in local time and in the named zone.
TEST(DayMoments, ADayWhoseMidnightComesTwiceBeginsAtTheFirst)
{
    const WithTzVariable havana("America/Havana");
    for (const QDate day : {QDate(2020, 11, 1), QDate(2021, 11, 7), QDate(2025, 11, 2), QDate(2028, 11, 5)}) {
        const qint64 first = QDateTime(day, QTime(0, 0), Qt::OffsetFromUTC, -4 * 3600).toMSecsSinceEpoch();
        for (const QDateTime &like :
             {QDateTime(QDate(2020, 6, 1), QTime(0, 0)),
              QDateTime(QDate(2020, 6, 1), QTime(0, 0), QTimeZone("America/Havana"))}) {
            const QDateTime begins = DayMoments(like).firstOf(day);
            EXPECT_EQ(begins.toMSecsSinceEpoch(), first)
                << day.toString(Qt::ISODate).toStdString() << " begins "
                << begins.toString(Qt::ISODateWithMs).toStdString();
        }
    }
}
