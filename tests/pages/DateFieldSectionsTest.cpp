#include <DateField.h>
#include <WithTzVariable.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A focused field in a shown window, showing dd.MM.yyyy HH:mm (or the format given).
class SteppedField
{
public:
    explicit SteppedField(const QString &format = QStringLiteral("dd.MM.yyyy HH:mm"))
    {
        field = new DateField(&window);
        field->setDisplayFormat(format);
        field->setGeometry(0, 0, 240, 26);
        window.show();
        QApplication::setActiveWindow(&window);
        field->setFocus(Qt::TabFocusReason);
    }

    // The n-th section chosen with Home and Right.
    void choose(int section)
    {
        QTest::keyClick(field, Qt::Key_Home);
        for (int i = 0; i < section; ++i)
            QTest::keyClick(field, Qt::Key_Right);
    }

    QLineEdit *text() const { return field->findChild<QLineEdit *>(); }

    QWidget window;
    DateField *field = nullptr;
};

QDateTime at(int month, int day, int hour, int minute)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute));
}

// 02:30 on 25 October 2026 in Berlin, the first time (1) or the second (2).
QDateTime repeated(int time)
{
    return QDateTime::fromSecsSinceEpoch(at(10, 25, 0, 30).toSecsSinceEpoch() + 3600 + 3600 * time);
}

std::string reading(const QDateTime &moment)
{
    return moment.toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
}

} // namespace

// Berlin puts its clocks from 02:00 on to 03:00 on 29 March 2026 and back from 03:00 to 02:00 on 25
// October. A step never lands in the hour skipped (nor on the field's minimum): the hour steps over
// it, a step of the day, month, year or AM/PM that reads a skipped time keeps the day with the time
// past the gap. In the hour repeated in October an hour step moves the moment by an hour.
TEST(DateFieldSections, AStepNeverLandsInTheHourTheClocksSkip)
{
    const WithTzVariable berlin("Europe/Berlin");
    const QString hours12 = QStringLiteral("dd.MM.yyyy hh:mm AP");
    const struct
    {
        const char *name;
        QDateTime start;
        int section; // day, month, year, hour, minute, AM/PM
        Qt::Key key;
        QDateTime result;
        QString format = QStringLiteral("dd.MM.yyyy HH:mm");
    } cases[] = {
        {"hour up into the gap", at(3, 29, 1, 35), 3, Qt::Key_Up, at(3, 29, 3, 35)},
        {"hour down into the gap", at(3, 29, 3, 10), 3, Qt::Key_Down, at(3, 29, 1, 10)},
        {"hour down by ten into the gap", at(3, 29, 12, 5), 3, Qt::Key_PageDown, at(3, 29, 1, 5)},
        {"day up", at(3, 28, 2, 30), 0, Qt::Key_Up, at(3, 29, 3, 30)},
        {"day down", at(3, 30, 2, 30), 0, Qt::Key_Down, at(3, 29, 3, 30)},
        {"month down", at(4, 29, 2, 45), 1, Qt::Key_Down, at(3, 29, 3, 45)},
        {"year up", QDateTime(QDate(2025, 3, 29), QTime(2, 30)), 2, Qt::Key_Up, at(3, 29, 3, 30)},
        {"PM down to AM", at(3, 29, 14, 30), 5, Qt::Key_Down, at(3, 29, 3, 30), hours12},
        {"hour up into the repeated hour", at(10, 25, 1, 30), 3, Qt::Key_Up, at(10, 25, 2, 30)},
        {"its second time, hour up out of it", repeated(2), 3, Qt::Key_Up, at(10, 25, 3, 30)},
        {"hour down into it", at(10, 25, 3, 30), 3, Qt::Key_Down, at(10, 25, 2, 30)},
        {"its first time, hour down out of it", repeated(1), 3, Qt::Key_Down, at(10, 25, 1, 30)},
        // An hour after the first 02:30 the clocks show 02:30 again.
        {"its first time, hour up", repeated(1), 3, Qt::Key_Up, at(10, 25, 2, 30)},
        {"its first time, minute down", repeated(1), 4, Qt::Key_Down, at(10, 25, 2, 29)},
    };
    for (const auto &c : cases) {
        SteppedField stepped(c.format);
        stepped.field->setDateTime(c.start);
        ASSERT_EQ(reading(stepped.field->dateTime()), reading(c.start)) << c.name;
        stepped.choose(c.section);
        QTest::keyClick(stepped.field, c.key);
        // Compared as the clock reads, the hour repeated in October read either time.
        EXPECT_EQ(reading(stepped.field->dateTime()), reading(c.result))
            << c.name << " shows " << stepped.text()->text().toStdString();
    }
}

// A section chosen through the field's own calls is the one the keys type into and Up steps, also
// while a date is being typed, as if Left and Right had chosen it.
TEST(DateFieldSections, TheKeysActOnASectionChosenInCode)
{
    using Choice = std::function<void(DateField &)>;
    const Choice month = [](DateField &field) { field.setCurrentSection(DateSections::Kind::Month); };
    const Choice year = [](DateField &field) { field.setCurrentSection(DateSections::Kind::Year); };
    const Choice hour = [](DateField &field) { field.setCurrentSection(DateSections::Kind::Hour24); };
    const Choice day = [](DateField &field) { field.setCurrentSection(DateSections::Kind::Day); };
    const Choice minute = [](DateField &field) { field.setCurrentSectionIndex(4); };
    const Choice first = [](DateField &field) { field.setCurrentSectionIndex(0); };
    const struct
    {
        const char *name;
        QString typedBefore;
        Choice choose;
        QString typed; // or Up pressed when empty
        QDateTime result;
    } cases[] = {
        {"setCurrentSection, digits", "", month, "11", at(11, 15, 10, 30)},
        {"setCurrentSection, Up", "", month, "", at(4, 15, 10, 30)},
        {"setCurrentSection while typing", "1", year, "2027", QDateTime(QDate(2027, 3, 1), QTime(10, 30))},
        {"setCurrentSection, the hour, digits", "", hour, "08", at(3, 15, 8, 30)},
        {"setCurrentSection, the hour, Up", "", hour, "", at(3, 15, 11, 30)},
        {"setCurrentSection, back to the day", "15", day, "20", at(3, 20, 10, 30)},
        {"setCurrentSectionIndex, digits", "", minute, "45", at(3, 15, 10, 45)},
        {"setCurrentSectionIndex, Up", "", minute, "", at(3, 15, 10, 31)},
        {"setCurrentSectionIndex, back to the day", "1503", first, "20", at(3, 20, 10, 30)},
    };
    for (const auto &c : cases) {
        SteppedField chosen;
        chosen.field->setDateTime(at(3, 15, 10, 30));
        chosen.choose(0);
        QTest::keyClicks(chosen.field, c.typedBefore);
        c.choose(*chosen.field);
        if (c.typed.isEmpty())
            QTest::keyClick(chosen.field, Qt::Key_Up);
        else
            QTest::keyClicks(chosen.field, c.typed);
        QTest::keyClick(chosen.field, Qt::Key_Return);
        EXPECT_EQ(reading(chosen.field->dateTime()), reading(c.result))
            << c.name << " shows " << chosen.text()->text().toStdString();
    }
}

// A step that would leave the field's range leaves the value as it was: never the bound instead
// (14 September 1752 00:00, the base class's own minimum, or one set).
TEST(DateFieldSections, AStepNeverLeavesTheFieldsRange)
{
    const struct
    {
        const char *name;
        QDateTime start;
        int section; // day, month, year, hour, minute
        Qt::Key key;
        QDateTime minimum = {}; // invalid: the field's own
        QDateTime maximum = {};
    } cases[] = {
        {"year down below the field's own minimum", QDateTime(QDate(1752, 9, 20), QTime(10, 0)), 2,
         Qt::Key_Down},
        {"month down below a minimum", QDateTime(QDate(2026, 1, 15), QTime(10, 0)), 1, Qt::Key_Down,
         QDateTime(QDate(2026, 1, 1), QTime(0, 0))},
        {"month up above a maximum",
         QDateTime(QDate(2026, 12, 15), QTime(10, 0)),
         1,
         Qt::Key_Up,
         {},
         QDateTime(QDate(2026, 12, 31), QTime(23, 59))},
    };
    for (const auto &c : cases) {
        SteppedField stepped;
        if (c.minimum.isValid())
            stepped.field->setMinimumDateTime(c.minimum);
        if (c.maximum.isValid())
            stepped.field->setMaximumDateTime(c.maximum);
        stepped.field->setDateTime(c.start);
        stepped.choose(c.section);
        QTest::keyClick(stepped.field, c.key);
        EXPECT_EQ(reading(stepped.field->dateTime()), reading(c.start))
            << c.name << " shows " << stepped.text()->text().toStdString();
    }
}
