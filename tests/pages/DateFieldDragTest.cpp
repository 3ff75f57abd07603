#include "DateFieldWindow.h"

#include <DateField.h>
#include <DateSectionClick.h>
#include <DateSections.h>
#include <KeyboardTyping.h>
#include <TextDrag.h>

#include <QTest>

#include <gtest/gtest.h>

// The keys act on the section shown selected, however the mouse selected it: a drag over part of a
// section or all of it, either way, a drag over two sections (the keys begin at the first), over the
// whole text (as after Ctrl+A), a double click; whatever section was chosen before.

namespace {

using Kind = DateSections::Kind;

const QLocale english(QStringLiteral("en_US"));
const QLocale german(QStringLiteral("de_DE"));
const QLocale egyptian(QStringLiteral("ar_EG"));

const QDateTime evening(QDate(2026, 12, 15), QTime(22, 5));

// A place in the field's text: a character of a section (-1: just past its end).
struct Place
{
    Kind kind;
    int offset;
};

enum class Gesture { Drag, DoubleClick, WholeText };

// What the mouse does: a drag from one place to another, a double click on a section, a drag over
// the whole text.
struct Pointing
{
    Gesture gesture;
    Place from{};
    Place to{};
};

Pointing drag(Place from, Place to)
{
    return {Gesture::Drag, from, to};
}
Pointing doubleClick(Kind on)
{
    return {Gesture::DoubleClick, {on, 0}};
}
Pointing wholeText()
{
    return {Gesture::WholeText};
}

// A field in a locale, holding `evening`; where the mouse points in its text.
class PointedField : public DateFieldWindow
{
public:
    using DateFieldWindow::DateFieldWindow;

    void reset() { DateFieldWindow::reset(evening); }

    int positionOf(Place place) const
    {
        const QStringList texts = sections->textsOf(field->dateTime(), field->locale());
        const int index = sections->indexOf(place.kind);
        const int start = sections->startOf(index, texts);
        return start + (place.offset < 0 ? int(texts.at(index).size()) : place.offset);
    }

    bool point(const Pointing &pointing)
    {
        const auto [gesture, from, to] = pointing;
        switch (gesture) {
        case Gesture::Drag:
            return dragBetween(*edit(), positionOf(from), positionOf(to));
        case Gesture::WholeText:
            return dragBetween(*edit(), 0, int(edit()->text().size()));
        case Gesture::DoubleClick: {
            const std::optional<QPoint> at = sectionPoint(*field, sections->indexOf(from.kind));
            if (at)
                doubleClickAt(*edit(), *at);
            return at.has_value();
        }
        }
        return false;
    }
};

} // namespace

TEST(DateFieldDrag, TheKeysChangeTheSectionTheMouseSelected)
{
    const struct
    {
        const char *what;
        QLocale locale;
        Kind chosen;   // clicked before the mouse selects
        QString typed; // typed there before
        Pointing pointing;
        QString selected;
        QString keys;
        QString stored;
    } cases[] = {
        {"a drag over part of the hour", english, Kind::Month, "",
         drag({Kind::Hour12, 1}, {Kind::Hour12, -1}), "0", "23", "2026-12-15T23:05:00"},
        {"a drag over the hour", english, Kind::Month, "", drag({Kind::Hour12, 0}, {Kind::Hour12, -1}), "10",
         "9", "2026-12-15T21:05:00"},
        {"a drag leftwards over the minutes", english, Kind::Year, "",
         drag({Kind::Minute, -1}, {Kind::Minute, 0}), "05", "47", "2026-12-15T22:47:00"},
        {"a drag over the hour after a digit typed on the month", english, Kind::Month, "1",
         drag({Kind::Hour12, 0}, {Kind::Hour12, -1}), "10", "9", "2026-01-15T21:05:00"},
        {"a drag over the day and part of the year", english, Kind::Hour12, "",
         drag({Kind::Day, 0}, {Kind::Year, 1}), "15/2", "20", "2026-12-20T22:05:00"},
        {"a drag from the blank before the hour into it", english, Kind::Month, "",
         drag({Kind::Year, -1}, {Kind::Hour12, 1}), " 1", "7", "2026-12-15T19:05:00"},
        {"a drag over the whole text after a digit typed", english, Kind::Minute, "3", wholeText(),
         "12/15/26 10:3 PM", "3/4/27 9:15 AM", "2027-03-04T09:15:00"},
        {"a double click on the year", english, Kind::Month, "", doubleClick(Kind::Year), "26", "27",
         "2027-12-15T22:05:00"},
        {"a double click on the month", german, Kind::Minute, "", doubleClick(Kind::Month), "12", "11",
         "2026-11-15T22:05:00"},
        {"a drag over part of the hour", german, Kind::Day, "", drag({Kind::Hour24, 1}, {Kind::Hour24, -1}),
         "2", "1", "2026-12-15T01:05:00"},
        {"a drag over the minutes, right to left", egyptian, Kind::Day, "",
         drag({Kind::Minute, 0}, {Kind::Minute, -1}), "٠٥", "47", "2026-12-15T22:47:00"},
        {"a drag over the year, right to left", egyptian, Kind::Hour12, "",
         drag({Kind::Year, 0}, {Kind::Year, -1}), "٢٠٢٦", "2027", "2027-12-15T22:05:00"},
    };
    for (const auto &c : cases) {
        PointedField pointed(c.locale);
        const std::string trace = c.locale.name().toStdString() + ' ' + c.what;
        pointed.reset();
        ASSERT_TRUE(clickOnSection(*pointed.field, pointed.sections->indexOf(c.chosen))) << trace;
        KeyboardTyping().type(c.typed);
        ASSERT_TRUE(pointed.point(c.pointing)) << trace;
        EXPECT_EQ(pointed.edit()->selectedText(), c.selected) << trace;
        KeyboardTyping().type(c.keys);
        pointed.leave();
        EXPECT_EQ(pointed.field->dateTime().toString(Qt::ISODate), c.stored)
            << trace << ": shows " << pointed.edit()->text().toStdString() << ", "
            << pointed.field->refusal().toStdString();
    }
}

// Up and Down step the section the mouse selected too.
TEST(DateFieldDrag, AStepMovesTheSectionTheMouseSelected)
{
    PointedField pointed(english);
    pointed.reset();
    ASSERT_TRUE(pointed.point(drag({Kind::Minute, 0}, {Kind::Minute, 1})));
    KeyboardTyping().press(Qt::Key_Up);
    EXPECT_EQ(pointed.field->dateTime().toString(Qt::ISODate), QStringLiteral("2026-12-15T22:06:00"))
        << pointed.edit()->text().toStdString();
    ASSERT_TRUE(pointed.point(doubleClick(Kind::Day)));
    KeyboardTyping().press(Qt::Key_Down);
    EXPECT_EQ(pointed.field->dateTime().toString(Qt::ISODate), QStringLiteral("2026-12-14T22:06:00"))
        << pointed.edit()->text().toStdString();
}

// A triple click selects the whole text: the keys then retype the whole date, but the mouse itself
// never takes what the keys before it left refused.
TEST(DateFieldDrag, ATripleClickAfterRefusedKeysKeepsTheValue)
{
    DateFieldWindow window(english);
    window.reset(evening);
    ASSERT_TRUE(clickOnSection(*window.field, window.sections->indexOf(Kind::Minute)));
    KeyboardTyping().type(QStringLiteral("12/3/99 4:08 PM morgen"));
    ASSERT_EQ(window.field->dateTime(), evening) << window.edit()->text().toStdString();
    const std::optional<QPoint> minutes =
        pointAtPosition(*window.edit(), int(window.edit()->text().indexOf(u':')) + 1);
    ASSERT_TRUE(minutes);
    doubleClickAt(*window.edit(), *minutes);
    QTest::mouseClick(window.edit(), Qt::LeftButton, {}, *minutes);
    EXPECT_EQ(window.field->dateTime(), evening) << window.edit()->text().toStdString();
    KeyboardTyping().type(QStringLiteral("1/2/27 3:04 PM"));
    EXPECT_EQ(window.field->dateTime(), QDateTime(QDate(2027, 1, 2), QTime(15, 4)))
        << window.edit()->text().toStdString();
}
