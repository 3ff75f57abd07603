#include <DateField.h>
#include <WithTzVariable.h>

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Kind = DateSections::Kind;

const QString withTime = QStringLiteral("dd.MM.yyyy HH:mm");
const QString dayOnly = QStringLiteral("dd.MM.yyyy");

} // namespace

// One rule for every step, Up or Down on the section chosen: it moves its own section within its
// bounds and lands on the day it names, or, where the clocks skipped that day whole (Samoa's 30
// December 2011, the Line Islands' 31 December 1994), on the next day that exists in its direction,
// the time kept. A month step from January down stays at the month's bound, as a day step from the
// 1st does, in every zone.
TEST(DateFieldSteps, ADayStepMonthStepOrYearStepOntoADaySkippedWholeGoesOnInItsDirection)
{
    const struct
    {
        const char *zone;
        QString format;
        QDate day;
        Kind section;
        Qt::Key key;
        QDate landed;
    } cases[] = {
        {"Pacific/Apia", withTime, QDate(2011, 12, 31), Kind::Day, Qt::Key_Down, QDate(2011, 12, 29)},
        {"Pacific/Apia", withTime, QDate(2011, 12, 29), Kind::Day, Qt::Key_Up, QDate(2011, 12, 31)},
        {"Pacific/Apia", withTime, QDate(2011, 11, 30), Kind::Month, Qt::Key_Up, QDate(2011, 12, 31)},
        {"Pacific/Apia", dayOnly, QDate(2011, 11, 30), Kind::Month, Qt::Key_Up, QDate(2011, 12, 31)},
        {"Pacific/Apia", withTime, QDate(2012, 12, 30), Kind::Year, Qt::Key_Down, QDate(2011, 12, 29)},
        {"Pacific/Apia", dayOnly, QDate(2010, 12, 30), Kind::Year, Qt::Key_Up, QDate(2011, 12, 31)},
        {"Pacific/Apia", withTime, QDate(2012, 1, 30), Kind::Month, Qt::Key_Down, QDate(2012, 1, 30)},
        {"Pacific/Kiritimati", withTime, QDate(1994, 12, 30), Kind::Day, Qt::Key_Up, QDate(1995, 1, 1)},
        {"Pacific/Kiritimati", withTime, QDate(1993, 12, 31), Kind::Year, Qt::Key_Up, QDate(1995, 1, 1)},
        {"Pacific/Kiritimati", dayOnly, QDate(1995, 12, 31), Kind::Year, Qt::Key_Down, QDate(1994, 12, 30)},
        {"Pacific/Kiritimati", withTime, QDate(1995, 1, 31), Kind::Month, Qt::Key_Down, QDate(1995, 1, 31)},
    };
    QWidget window;
    auto *field = new DateField(&window);
    field->setGeometry(0, 0, 220, 26);
    window.show();
    QApplication::setActiveWindow(&window);
    for (const auto &c : cases) {
        const WithTzVariable zone(c.zone);
        const QTime time = c.format == dayOnly ? QTime(0, 0) : QTime(10, 30);
        const std::string trace = std::string(c.zone) + ' ' + c.day.toString(Qt::ISODate).toStdString() +
                                  ' ' + std::to_string(int(c.section)) +
                                  (c.key == Qt::Key_Up ? " Up" : " Down");
        field->setDisplayFormat(c.format);
        field->setDateTime(QDateTime(c.day, time));
        ASSERT_EQ(field->date(), c.day) << trace;
        field->setFocus(Qt::TabFocusReason);
        field->setCurrentSection(c.section);
        QTest::keyClick(field, c.key);
        EXPECT_EQ(field->dateTime(), QDateTime(c.landed, time))
            << trace << " shows " << field->text().toStdString();
    }
}

// A section at its bound stays, and so does the moment: in the hour the clocks repeat, the later
// reading of the wall time is kept, never read anew as the earlier one.
TEST(DateFieldSteps, AStepAtItsSectionsBoundKeepsTheRepeatedHoursLaterReading)
{
    const WithTzVariable zone("Europe/Berlin");
    QWidget window;
    auto *field = new DateField(&window);
    field->setGeometry(0, 0, 220, 26);
    window.show();
    QApplication::setActiveWindow(&window);
    field->setDisplayFormat(withTime);
    // 02:00 the second time on 31 October 2010, after the clocks went back.
    const QDateTime later = QDateTime::fromSecsSinceEpoch(
        QDateTime(QDate(2010, 10, 31), QTime(1, 0), Qt::UTC).toSecsSinceEpoch());
    ASSERT_EQ(later.time(), QTime(2, 0));
    field->setDateTime(later);
    field->setFocus(Qt::TabFocusReason);
    field->setCurrentSection(Kind::Day);
    QTest::keyClick(field, Qt::Key_Up);
    EXPECT_EQ(field->dateTime().toSecsSinceEpoch(), later.toSecsSinceEpoch()) << field->text().toStdString();
}
