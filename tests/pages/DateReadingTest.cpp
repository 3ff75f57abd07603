#include <DateReading.h>
#include <DateSections.h>
#include <WithTzVariable.h>

#include <QDateTime>
#include <QLocale>

#include <gtest/gtest.h>

// A field that shows no time holds a day: the day's first moment, whatever time it held hidden,
// also where the clocks skip midnight or the hour before it; only a day the zone skipped whole is
// refused. A typed time the clocks skip stays refused.
TEST(DateReading, ADayIsItsFirstMomentInEveryZone)
{
    const QLocale chile(QLocale::Spanish, QLocale::Chile);
    const QString dayOnly = QStringLiteral("dd-MM-yy");
    const struct
    {
        const char *name;
        const char *zone;
        QString format;
        QStringList texts;
        QDateTime shown;
        QDateTime moment; // invalid: refused
        QString refusal;
    } cases[] = {
        // Santiago's clocks go from midnight on 6 September 2026 on to 01:00.
        {"a skipped midnight",
         "America/Santiago",
         dayOnly,
         {"06", "09", "26"},
         QDateTime(QDate(2026, 9, 1), QTime(0, 0)),
         QDateTime(QDate(2026, 9, 6), QTime(1, 0)),
         {}},
        {"a time held hidden",
         "America/Santiago",
         dayOnly,
         {"05", "09", "26"},
         QDateTime(QDate(2026, 9, 1), QTime(13, 45, 10, 500)),
         QDateTime(QDate(2026, 9, 5), QTime(0, 0)),
         {}},
        // Greenland's from 23:00 on 28 March 2026 on to midnight.
        {"an end held at 23:59:59",
         "America/Nuuk",
         dayOnly,
         {"28", "03", "26"},
         QDateTime(QDate(2026, 3, 27), QTime(23, 59, 59)),
         QDateTime(QDate(2026, 3, 28), QTime(0, 0)),
         {}},
        {"a day skipped whole",
         "Pacific/Apia",
         dayOnly,
         {"30", "12", "11"},
         QDateTime(QDate(2011, 12, 1), QTime(0, 0)),
         {},
         "The field's text \"30-12-11\" is not a date: the clocks skip that whole day."},
        {"a time skipped",
         "America/Santiago",
         QStringLiteral("dd-MM-yyyy H:mm"),
         {"06", "09", "2026", "0", "30"},
         QDateTime(QDate(2026, 9, 1), QTime(0, 0)),
         {},
         "The field's text \"06-09-2026 0:30\" is not a time: the clocks skip it that day."},
    };
    for (const auto &c : cases) {
        const WithTzVariable zone(c.zone);
        const std::optional<DateSections> sections = DateSections::of(c.format);
        ASSERT_TRUE(sections) << c.name;
        // Made in the zone: the table was made before it was set.
        const QDateTime shown(c.shown.date(), c.shown.time());
        const DateReading::Result read = DateReading::read(*sections, c.texts, shown, chile);
        const QDateTime moment =
            c.moment.isValid() ? QDateTime(c.moment.date(), c.moment.time()) : QDateTime();
        EXPECT_EQ(read.moment.toString(Qt::ISODateWithMs).toStdString(),
                  moment.toString(Qt::ISODateWithMs).toStdString())
            << c.name;
        EXPECT_EQ(read.refusal.toStdString(), c.refusal.toStdString()) << c.name;
    }
}
