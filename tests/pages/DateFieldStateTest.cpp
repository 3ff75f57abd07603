#include <CalendarPick.h>
#include <ChildProgress.h>
#include <DateField.h>
#include <WithTzVariable.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A date field in a shown, active window, beside another field to leave it for.
class ShownField
{
public:
    explicit ShownField(const QDateTime &moment)
    {
        field = new DateField(&window);
        after = new QLineEdit(&window);
        field->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm"));
        field->setDateTime(moment);
        field->setGeometry(0, 0, 220, 26);
        after->move(0, 40);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    QString text() const { return field->findChild<QLineEdit *>()->text(); }

    QWidget window;
    DateField *field = nullptr;
    QLineEdit *after = nullptr;
};

std::string described(const DateField &field)
{
    return (field.text() + QLatin1String(" holding ") + field.dateTime().toString(Qt::ISODate) +
            QLatin1String(" in ") + field.minimumDateTime().toString(Qt::ISODate) + QLatin1String(" - ") +
            field.maximumDateTime().toString(Qt::ISODate))
        .toStdString();
}

bool inRange(const DateField &field)
{
    return field.dateTime() >= field.minimumDateTime() && field.dateTime() <= field.maximumDateTime();
}

// Set to run the height case in a process of its own at another scale.
constexpr const char *scaledVariable = "DATE_FIELD_SCALED_CHILD";

} // namespace

// A range narrowed while a date is typed holds for the date a refusal gives back: the value is never
// outside the range. Today the refusal restores the value from before the typing, outside it.
TEST(DateFieldState, ARefusalAfterTheRangeNarrowedKeepsTheValueInside)
{
    const struct
    {
        QDate held;
        bool minimum;
        QDate bound;
    } cases[] = {{QDate(2026, 3, 10), true, QDate(2026, 3, 15)},
                 {QDate(2026, 3, 30), false, QDate(2026, 3, 25)}};
    for (const auto &c : cases) {
        const char *trace = c.minimum ? "minimum" : "maximum";
        ShownField shown(QDateTime(c.held, QTime(10, 30)));
        shown.field->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(shown.field, QStringLiteral("20.03.2026"));
        ASSERT_EQ(shown.field->date(), QDate(2026, 3, 20)) << trace << ' ' << described(*shown.field);
        if (c.minimum)
            shown.field->setMinimumDateTime(c.bound.startOfDay());
        else
            shown.field->setMaximumDateTime(c.bound.startOfDay());
        QTest::keyClicks(shown.field, QStringLiteral("x"));
        EXPECT_TRUE(inRange(*shown.field)) << trace << " while typed: " << described(*shown.field);
        QTest::keyClick(shown.field, Qt::Key_Tab);
        EXPECT_TRUE(shown.field->isRefused()) << trace << ' ' << described(*shown.field);
        EXPECT_TRUE(inRange(*shown.field)) << trace << " refused: " << described(*shown.field);
    }
}

// A day picked on the first or last day of the range, at a time of day outside it, lands on that
// day at the range's end. Today the pick vanishes: the field keeps its day.
TEST(DateFieldState, APickOnTheRangesFirstOrLastDayLandsOnItInsideTheRange)
{
    const struct
    {
        QDate held;
        QDateTime bound;
        bool minimum;
        int days;
    } cases[] = {{QDate(2026, 3, 12), QDateTime(QDate(2026, 3, 10), QTime(12, 0)), true, -2},
                 {QDate(2026, 3, 18), QDateTime(QDate(2026, 3, 20), QTime(8, 0)), false, 2}};
    for (const auto &c : cases) {
        const char *trace = c.minimum ? "minimum" : "maximum";
        ShownField shown(QDateTime(c.held, QTime(10, 30)));
        shown.field->setCalendarPopup(true);
        if (c.minimum)
            shown.field->setMinimumDateTime(c.bound);
        else
            shown.field->setMaximumDateTime(c.bound);
        ASSERT_TRUE(CalendarPick::byKeys(*shown.field, c.days)) << trace;
        EXPECT_EQ(shown.field->dateTime(), c.bound) << trace << ' ' << described(*shown.field);
    }
}

// A pick of a day the clocks skip whole is refused in words and the value kept, whatever year the
// field held: a two-digit year shown is never read back as the year nearest the value. Today a pick
// made far from the year picked is refused without words and the field is not marked.
TEST(DateFieldState, APickOfADaySkippedWholeIsRefusedInWordsFromAnyYear)
{
    const WithTzVariable zone("Pacific/Apia");
    // Samoa skipped 30 December 2011 whole.
    const QDate skipped(2011, 12, 30);
    for (const QDateTime &held :
         {QDateTime(QDate(2011, 12, 29), QTime(10, 30)), QDateTime(QDate(2070, 6, 1), QTime(8, 0)),
          QDateTime(QDate(9999, 12, 4), QTime(0, 21))}) {
        ShownField shown(held);
        shown.field->setDisplayFormat(QStringLiteral("dd.MM.yy HH:mm"));
        shown.field->setCalendarPopup(true);
        shown.field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(shown.field, Qt::Key_F4);
        QCalendarWidget *calendar = shown.field->calendarWidget();
        ASSERT_TRUE(calendar && calendar->isVisible()) << described(*shown.field);
        // Years away, as the calendar's year and month buttons take it there; Return picks the day.
        calendar->setSelectedDate(skipped);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(shown.field->isRefused()) << described(*shown.field);
        EXPECT_TRUE(shown.field->refusal().contains(QLatin1String("the clocks skip that whole day")))
            << described(*shown.field) << " refused: " << shown.field->refusal().toStdString();
        EXPECT_EQ(shown.field->dateTime(), held) << described(*shown.field);
    }
}

// In an hour the clocks repeat (Havana's midnight on 5 November 2028) the date typed stays the moment
// it became while typed: a click on a section and leaving the field do not move it by that hour.
TEST(DateFieldState, ATimeInAnHourTheClocksRepeatStaysTheMomentTyped)
{
    const WithTzVariable zone("America/Havana");
    ShownField shown(QDateTime(QDate(2018, 11, 3), QTime(0, 30)));
    shown.field->setDisplayFormat(QStringLiteral("d/M/yyyy HH:mm"));
    shown.field->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(shown.field, QStringLiteral("5/11/2028 00:00"));
    const QDateTime typed = shown.field->dateTime();
    ASSERT_EQ(typed.date(), QDate(2028, 11, 5)) << described(*shown.field);
    shown.field->setCurrentSectionIndex(0);
    shown.after->setFocus(Qt::BacktabFocusReason);
    EXPECT_FALSE(shown.field->isRefused()) << described(*shown.field);
    EXPECT_EQ(shown.field->dateTime().toMSecsSinceEpoch(), typed.toMSecsSinceEpoch())
        << typed.toString(Qt::ISODate).toStdString() << " became "
        << shown.field->dateTime().toString(Qt::ISODate).toStdString();
}

// Neither an input method's commit nor clear() writes into a disabled or read-only field: its text
// and value stay. Today both empty or type into a disabled one.
TEST(DateFieldState, ADisabledOrReadOnlyFieldTakesNoText)
{
    const QDateTime held(QDate(2026, 3, 15), QTime(10, 30));
    for (const bool disabled : {true, false}) {
        const char *trace = disabled ? "disabled" : "read-only";
        ShownField shown(held);
        shown.field->setFocus(Qt::TabFocusReason);
        if (disabled)
            shown.field->setEnabled(false);
        else
            shown.field->setReadOnly(true);
        QInputMethodEvent committing;
        committing.setCommitString(QStringLiteral("1"));
        QApplication::sendEvent(shown.field, &committing);
        EXPECT_EQ(shown.text().toStdString(), "15.03.2026 10:30") << trace << " after a commit";
        shown.field->clear();
        EXPECT_EQ(shown.text().toStdString(), "15.03.2026 10:30") << trace << " after clear()";
        shown.field->takePendingEdit();
        EXPECT_FALSE(shown.field->isRefused()) << trace;
        EXPECT_EQ(shown.field->dateTime(), held) << trace;
    }
}

// As tall as the fields beside it in the same style: a spin box, with or without its calendar's
// arrow, never taller than a line edit, combo box or button beside it.
TEST(DateFieldState, IsAsTallAsTheFieldsBesideIt)
{
    QWidget window;
    const QLineEdit line(&window);
    QComboBox editable(&window);
    editable.setEditable(true);
    QComboBox popUp(&window);
    popUp.addItem(QStringLiteral("Main warehouse"));
    const QPushButton button(QStringLiteral("Select"), &window);
    const QSpinBox spin(&window);
    DateField plain(&window);
    DateField withCalendar(&window);
    withCalendar.setCalendarPopup(true);
    const int tallest =
        std::max({line.sizeHint().height(), editable.sizeHint().height(), popUp.sizeHint().height(),
                  button.sizeHint().height(), spin.sizeHint().height()});
    const std::string heights = "line edit " + std::to_string(line.sizeHint().height()) + ", combo box " +
                                std::to_string(editable.sizeHint().height()) + ", spin box " +
                                std::to_string(spin.sizeHint().height());
    EXPECT_EQ(withCalendar.sizeHint().height(), spin.sizeHint().height()) << heights;
    EXPECT_EQ(plain.sizeHint().height(), spin.sizeHint().height()) << heights;
    EXPECT_LE(withCalendar.sizeHint().height(), tallest) << heights;
    EXPECT_LE(withCalendar.minimumSizeHint().height(), tallest) << heights;
    if (qEnvironmentVariableIsSet(scaledVariable)) {
        window.show();
        EXPECT_EQ(window.devicePixelRatio(), 2) << "the scale was not set";
    }
}

// The same at twice the scale, in a process of its own: the scale is read as the program starts.
TEST(DateFieldState, IsAsTallAsTheFieldsBesideItAtTwiceTheScale)
{
    if (qEnvironmentVariableIsSet(scaledVariable))
        GTEST_SKIP() << "the scaled process runs the case above only";
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    environment.insert(QString::fromLatin1(scaledVariable), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=DateFieldState.IsAsTallAsTheFieldsBesideIt")});
    ASSERT_TRUE(ChildProgress::waitForFinished(child));
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QLatin1String("[  PASSED  ] 1 test"))) << output.toStdString();
}
