#include "MoneyEditorFixture.h"

#include <CalendarPick.h>
#include <ConvertOn.h>
#include <DateField.h>
#include <DateSectionClick.h>
#include <DateSections.h>
#include <KeyboardTyping.h>
#include <MoneyDocument.h>
#include <MoneyDocumentView.h>
#include <MoneyDocumentViewController.h>
#include <NumberField.h>
#include <Params.h>
#include <TextDrag.h>
#include <WithLocale.h>
#include <WithTzVariable.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeZone>

#include <ostream>

// The document's date typed, pasted and stepped through the keys a real keyboard sends, then
// saved: what is stored is what the user typed, pasted or stepped to.

namespace {

using Layout = KeyboardTyping::Layout;
using SectionKind = DateSections::Kind;

const QLocale english(QLocale::English, QLocale::UnitedStates);
const QLocale french(QLocale::French, QLocale::France);

class MoneyDateKeyboard : public MoneyEditorFixture
{
protected:
    void SetUp() override
    {
        MoneyEditorFixture::SetUp();
        addAccount(QStringLiteral("Bank"), 2, 0, true);
    }

    // A new Add Money dated `date`, its sum filled, in the active window.
    MoneyDocumentViewController *openWithSum(const QDateTime &date = at(2026, 3, 10))
    {
        MoneyDocumentViewController *editor = openNew(DocType::MoneyAdd, date);
        type(editor->view()->docSum(), "5");
        EXPECT_TRUE(EditorTestSupport::activate(editor->view()));
        return editor;
    }

    // Tab out of the date, Save; the date stored, or nothing when Save refused.
    QDateTime saved(MoneyDocumentViewController *editor)
    {
        const qsizetype alertsBefore = alerts.shown().size();
        KeyboardTyping().press(Qt::Key_Tab);
        editor->view()->saveButton()->click();
        if (alerts.shown().size() != alertsBefore)
            return {};
        return editor->moneyDocument()->innerDate();
    }

    // What a case left, for its failure.
    static std::string left(MoneyDocumentViewController *editor, const QDateTime &stored)
    {
        return " shows " + editor->view()->date()->text().toStdString() + ", stored " +
               (stored.isValid() ? stored.toString(Qt::ISODate).toStdString() : std::string("nothing"));
    }

    // A click on the first section of one of the kinds; false when the field shows none.
    static bool clickOn(DateField *date, std::initializer_list<SectionKind> kinds)
    {
        const std::optional<DateSections> sections = DateSections::of(date->displayFormat());
        for (const SectionKind kind : kinds) {
            if (sections && sections->shows(kind))
                return clickOnSection(*date, sections->indexOf(kind));
        }
        return false;
    }
};

} // namespace

// A time typed with the Shift presses a keyboard sends before ":", "M" and, on a French keyboard,
// before every digit and "/", is stored as typed. Today the Shift ends the typing: the minutes go
// into the next section and the old ones stay (22:30 for 10:05 PM), on AZERTY every digit alone.
TEST_F(MoneyDateKeyboard, ATimeTypedWithShiftPressesIsStoredAsTyped)
{
    const struct
    {
        QLocale locale;
        Layout layout;
        QString typed;
        QDateTime stored;
    } cases[] = {
        {english, Layout::UsQwerty, "12/15/26 10:05 PM", QDateTime(QDate(2026, 12, 15), QTime(22, 5))},
        {english, Layout::UsQwerty, "11/5/26 11:45 AM", QDateTime(QDate(2026, 11, 5), QTime(11, 45))},
        {french, Layout::FrenchAzerty, "15/12/2026 14:30", QDateTime(QDate(2026, 12, 15), QTime(14, 30))},
    };
    for (const auto &c : cases) {
        const std::string trace = (c.locale.name() + QLatin1Char(' ') + c.typed).toStdString();
        const WithLocale inLocale(c.locale);
        MoneyDocumentViewController *editor = openWithSum();
        editor->view()->date()->setFocus(Qt::TabFocusReason);
        KeyboardTyping(c.layout).type(c.typed);
        const QDateTime stored = saved(editor);
        EXPECT_EQ(stored, c.stored) << trace << left(editor, stored);
    }
}

// A whole date pasted after a click on the minutes or on the year is the pasted date, with Ctrl+V
// and Shift+Insert. Today the paste is read as keys typed from the section clicked.
TEST_F(MoneyDateKeyboard, APasteAfterAClickOnTheMinutesOrTheYearIsThePastedDate)
{
    const struct
    {
        QLocale locale;
        QString pasted;
        QDateTime stored;
    } cases[] = {
        {english, "12/15/26 10:05 PM", QDateTime(QDate(2026, 12, 15), QTime(22, 5))},
        {french, "15/12/2026 14:30", QDateTime(QDate(2026, 12, 15), QTime(14, 30))},
    };
    const std::pair<Qt::Key, Qt::KeyboardModifier> pastes[] = {{Qt::Key_V, Qt::ControlModifier},
                                                               {Qt::Key_Insert, Qt::ShiftModifier}};
    for (const auto &c : cases) {
        const WithLocale inLocale(c.locale);
        for (const SectionKind clicked : {SectionKind::Minute, SectionKind::Year}) {
            for (const auto &[key, modifier] : pastes) {
                const std::string trace =
                    (c.locale.name() + QLatin1Char(' ') + c.pasted).toStdString() +
                    (clicked == SectionKind::Minute ? " on the minutes" : " on the year") +
                    (key == Qt::Key_V ? " by Ctrl+V" : " by Shift+Insert");
                MoneyDocumentViewController *editor = openWithSum();
                ASSERT_TRUE(clickOn(editor->view()->date(), {clicked})) << trace;
                QGuiApplication::clipboard()->setText(c.pasted);
                KeyboardTyping().press(key, modifier, key == Qt::Key_V ? QStringLiteral("\x16") : QString());
                const QDateTime stored = saved(editor);
                EXPECT_EQ(stored, c.stored) << trace << left(editor, stored);
            }
        }
    }
}

// A day stepped where Greenland's clocks skip the hour before midnight (28 March 2026) lands on the
// day it names, at a time that exists then; Down from 31 December 2011 in Samoa, which skipped the
// 30th whole, lands on the 29th.
TEST_F(MoneyDateKeyboard, ADayStepLandsOnTheDayItNamesWhereTheClocksSkipAnEveningOrADay)
{
    const WithLocale inLocale(english);
    const struct
    {
        const char *zone;
        QDate day;
        QTime time;
        Qt::Key key;
        QDate storedDay;
        QTime storedTime;
    } cases[] = {
        {"America/Nuuk", QDate(2026, 3, 27), QTime(23, 30), Qt::Key_Up, QDate(2026, 3, 28), QTime(22, 30)},
        {"America/Nuuk", QDate(2026, 3, 29), QTime(23, 30), Qt::Key_Down, QDate(2026, 3, 28), QTime(22, 30)},
        {"Pacific/Apia", QDate(2011, 12, 31), QTime(10, 30), Qt::Key_Down, QDate(2011, 12, 29),
         QTime(10, 30)},
    };
    for (const auto &c : cases) {
        const WithTzVariable zone(c.zone);
        const QDateTime from(c.day, c.time);
        const std::string trace = std::string(c.zone) + ' ' + from.toString(Qt::ISODate).toStdString() +
                                  (c.key == Qt::Key_Up ? " Up" : " Down");
        MoneyDocumentViewController *editor = openWithSum(from);
        DateField *date = editor->view()->date();
        ASSERT_TRUE(clickOn(date, {SectionKind::Day})) << trace;
        KeyboardTyping().press(c.key);
        const QDateTime stored = saved(editor);
        EXPECT_EQ(stored, QDateTime(c.storedDay, c.storedTime)) << trace << left(editor, stored);
    }
}

// Up or Down that crosses the hour Berlin's clocks skip on 29 March 2026 steps over it and stays on
// the day; never the field's minimum, 14 September 1752, where the step lands today.
TEST_F(MoneyDateKeyboard, AStepOverTheSkippedHourStaysOnItsDay)
{
    const WithTzVariable berlin("Europe/Berlin");
    const struct
    {
        QDateTime from;
        SectionKind section;
        Qt::Key key;
        QDateTime stored;
    } cases[] = {
        {QDateTime(QDate(2026, 3, 29), QTime(1, 35)), SectionKind::Hour24, Qt::Key_Up,
         QDateTime(QDate(2026, 3, 29), QTime(3, 35))},
        {QDateTime(QDate(2026, 3, 29), QTime(3, 10)), SectionKind::Hour24, Qt::Key_Down,
         QDateTime(QDate(2026, 3, 29), QTime(1, 10))},
        {QDateTime(QDate(2026, 3, 28), QTime(2, 30)), SectionKind::Day, Qt::Key_Up,
         QDateTime(QDate(2026, 3, 29), QTime(3, 30))},
    };
    for (const QLocale &locale : {english, french}) {
        const WithLocale inLocale(locale);
        for (const auto &c : cases) {
            const std::string trace =
                (locale.name() + QLatin1Char(' ') + c.from.toString(Qt::ISODate)).toStdString() +
                (c.key == Qt::Key_Up ? " Up" : " Down");
            MoneyDocumentViewController *editor = openWithSum(c.from);
            DateField *date = editor->view()->date();
            ASSERT_EQ(date->dateTime().toString(Qt::ISODate), c.from.toString(Qt::ISODate)) << trace;
            ASSERT_TRUE(clickOn(date, {c.section, SectionKind::Hour12})) << trace;
            KeyboardTyping().press(c.key);
            EXPECT_EQ(date->date().toString(Qt::ISODate), c.stored.date().toString(Qt::ISODate))
                << trace << " shows " << date->text().toStdString();
            const QDateTime stored = saved(editor);
            EXPECT_EQ(stored, c.stored) << trace << left(editor, stored);
        }
    }
}

// Chita's clocks went back from 02:00 to 00:00 on 26 October 2014. With the clock at 00:15 the second
// time, a new Add Money stepped a minute down holds 00:14 of that pass, whatever the C library
// converted before: confirmed after a document of 00:10 of the same pass, and saved as a draft, it is
// stored at the moment it shows.
TEST_F(MoneyDateKeyboard, AMinuteSteppedInTheHourShownTwiceIsStoredInItsPass)
{
    const WithTzVariable chita("Asia/Chita");
    const WithLocale inLocale(QLocale(QLocale::German, QLocale::Germany));
    const auto secondPass = [](int minute) {
        return QDateTime(QDate(2014, 10, 26), QTime(0, minute), Qt::OffsetFromUTC, 8 * 3600);
    };
    const FixedPeriodClock chitaClock(secondPass(15), QTimeZone("Asia/Chita"));
    std::unique_ptr<Params> params = connector.get<Params>(1);
    ASSERT_TRUE(params);
    // September 2014 closed: the documents are of the open month.
    params->setLastPeriodSaved(20149);
    ASSERT_EQ(connector.update(*params), 1);
    const auto openAt = [&](const QDateTime &date) {
        MoneyDocumentViewController *editor = tabs->openEditor<MoneyDocumentViewController>(
            newDocument<MoneyDocument>(DocType::MoneyAdd, date), connector, chitaClock);
        type(editor->view()->docSum(), "5");
        EXPECT_TRUE(EditorTestSupport::activate(editor->view()));
        return editor;
    };
    MoneyDocumentViewController *earlier = openAt(secondPass(10));
    earlier->view()->confirmButton()->click();
    ASSERT_TRUE(earlier->moneyDocument()->confirmed());
    for (const bool confirmed : {true, false}) {
        for (const QDate &converted : {QDate(2014, 10, 25), QDate(2014, 10, 27)}) {
            const std::string trace = (confirmed ? "confirmed, converted " : "saved, converted ") +
                                      converted.toString(Qt::ISODate).toStdString();
            MoneyDocumentViewController *editor = openAt(chitaClock.now());
            DateField *date = editor->view()->date();
            ASSERT_EQ(date->text(), "26.10.14 00:15") << trace;
            ASSERT_TRUE(clickOn(date, {SectionKind::Minute})) << trace;
            convertOn(converted);
            KeyboardTyping().press(Qt::Key_Down);
            EXPECT_EQ(date->text(), "26.10.14 00:14") << trace;
            if (confirmed) {
                const qsizetype alertsBefore = alerts.shown().size();
                KeyboardTyping().press(Qt::Key_Tab);
                editor->view()->confirmButton()->click();
                EXPECT_EQ(alerts.shown().size(), alertsBefore)
                    << trace << ": " << alerts.shown().last().request.informativeText.toStdString();
                EXPECT_TRUE(editor->moneyDocument()->confirmed()) << trace;
                EXPECT_EQ(editor->moneyDocument()->innerDate(), secondPass(14)) << trace;
            } else {
                const QDateTime stored = saved(editor);
                EXPECT_EQ(stored, secondPass(14)) << trace << left(editor, stored);
            }
            editor->closeDoc();
        }
    }
}

// A day picked in the calendar, with the keys or with clicks, is the date saved: where the clocks
// skip the time held on that day, the time read past the gap, as a step reads it; a day the clocks
// skip whole is refused in words and the document keeps its date. Today the pick vanishes: the field
// keeps its old day and Save stores it without a word.
TEST_F(MoneyDateKeyboard, ADayPickedInTheCalendarIsSavedOrRefusedInWords)
{
    const struct
    {
        const char *zone;
        QLocale locale;
        QDate day;
        QTime time;
        QDate picked;
        QTime storedTime; // none: refused
    } cases[] = {
        // Santiago's clocks go from midnight on 6 September 2026 on to 01:00, Havana's on 8 March.
        {"America/Santiago", QLocale(QLocale::Spanish, QLocale::Chile), QDate(2026, 9, 3), QTime(0, 30),
         QDate(2026, 9, 6), QTime(1, 30)},
        {"America/Havana", QLocale(QLocale::Spanish, QLocale::Cuba), QDate(2026, 3, 5), QTime(0, 15),
         QDate(2026, 3, 8), QTime(1, 15)},
        {"America/Santiago", QLocale(QLocale::Spanish, QLocale::Chile), QDate(2026, 9, 3), QTime(14, 30),
         QDate(2026, 9, 6), QTime(14, 30)},
        // Samoa skipped 30 December 2011 whole.
        {"Pacific/Apia", QLocale(QLocale::English, QLocale::Samoa), QDate(2011, 12, 29), QTime(10, 30),
         QDate(2011, 12, 30), QTime()},
    };
    for (const auto &c : cases) {
        const WithTzVariable zone(c.zone);
        const WithLocale inLocale(c.locale);
        for (const bool clicks : {false, true}) {
            const std::string trace = std::string(c.zone) + ' ' +
                                      c.picked.toString(Qt::ISODate).toStdString() +
                                      (clicks ? " clicked" : " by keys");
            const QDateTime dated(c.day, c.time);
            MoneyDocumentViewController *editor = openWithSum(dated);
            DateField *date = editor->view()->date();
            ASSERT_TRUE(clicks ? CalendarPick::byClicks(*date, c.picked)
                               : CalendarPick::byKeys(*date, int(c.day.daysTo(c.picked))))
                << trace;
            EXPECT_EQ(date->date().toString(Qt::ISODate),
                      (c.storedTime.isValid() ? c.picked : c.day).toString(Qt::ISODate))
                << trace << " shows " << date->text().toStdString();
            const qsizetype alertsBefore = alerts.shown().size();
            const QDateTime stored = saved(editor);
            if (c.storedTime.isValid()) {
                EXPECT_EQ(stored, QDateTime(c.picked, c.storedTime)) << trace << left(editor, stored);
                continue;
            }
            EXPECT_FALSE(stored.isValid()) << trace << left(editor, stored);
            ASSERT_GT(alerts.shown().size(), alertsBefore) << trace;
            const AlertRequest &said = alerts.shown().constLast().request;
            const QString words = said.messageText + QLatin1Char(' ') + said.informativeText;
            EXPECT_TRUE(words.contains(QLatin1String("Date:")) &&
                        words.contains(QLatin1String("the clocks skip that whole day")))
                << trace << ": " << words.toStdString();
            EXPECT_EQ(editor->moneyDocument()->innerDate(), dated) << trace;
            EXPECT_TRUE(date->isRefused()) << trace;
            EditorTestSupport::snapshot(editor->view(), QStringLiteral("money-date-pick-refused"));
            EXPECT_EQ(
                date->text().toStdString(),
                c.locale.toString(QDateTime(c.picked, c.time, Qt::UTC), date->displayFormat()).toStdString())
                << trace;
        }
    }
}

// A paste is read by itself: after a click on the minutes and a digit typed, a whole date pasted
// is that date. Today the digit and the paste are read as one text (2026-12-05 stored).
TEST_F(MoneyDateKeyboard, APasteAfterATypedDigitIsThePastedDate)
{
    const WithLocale inLocale(english);
    MoneyDocumentViewController *editor = openWithSum(QDateTime(QDate(2026, 3, 10), QTime(10, 30)));
    ASSERT_TRUE(clickOn(editor->view()->date(), {SectionKind::Minute}));
    KeyboardTyping().type(QStringLiteral("1"));
    QGuiApplication::clipboard()->setText(QStringLiteral("2/5/2026 10:00 AM"));
    KeyboardTyping().press(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    const QDateTime stored = saved(editor);
    EXPECT_EQ(stored, QDateTime(QDate(2026, 2, 5), QTime(10, 0))) << left(editor, stored);
}

// Keys typed after a click on the year are no year, hour and minutes: "2026.12.15" on a German
// keyboard is refused and the document keeps its date. Today 12:15 is stored. Pasted there,
// "2027/03/01" is no date either: the paste changes nothing, and Save keeps the date shown.
TEST_F(MoneyDateKeyboard, AYearFirstDateTypedOnTheYearIsNoTime)
{
    const WithLocale inLocale(QLocale(QLocale::German, QLocale::Germany));
    const QDateTime dated(QDate(2026, 12, 15), QTime(22, 5));
    for (const bool paste : {false, true}) {
        MoneyDocumentViewController *editor = openWithSum(dated);
        ASSERT_TRUE(clickOn(editor->view()->date(), {SectionKind::Year}));
        if (paste) {
            QGuiApplication::clipboard()->setText(QStringLiteral("2027/03/01"));
            KeyboardTyping().press(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        } else {
            KeyboardTyping().type(QStringLiteral("2026.12.15"));
        }
        const QDateTime stored = saved(editor);
        if (paste)
            EXPECT_EQ(stored, dated) << "pasted" << left(editor, stored);
        else
            EXPECT_FALSE(stored.isValid()) << "typed" << left(editor, stored);
        EXPECT_EQ(editor->moneyDocument()->innerDate(), dated);
    }
}

// A paste of nothing, or of a word, changes nothing: after a click on the minutes (and a digit
// typed), Ctrl+V, Tab, Save stores the date shown, the digit typed in it. Today Save refuses ""
// and the field stays red over its valid date.
TEST_F(MoneyDateKeyboard, APasteOfNothingKeepsTheDate)
{
    const QDateTime dated(QDate(2026, 3, 10), QTime(10, 30));
    for (const QLocale &locale : {english, QLocale(QLocale::German, QLocale::Germany)}) {
        const WithLocale inLocale(locale);
        for (const QString &pasted : {QString(), QStringLiteral("hello")}) {
            for (const QString &digit : {QString(), QStringLiteral("1")}) {
                const std::string trace = (locale.name() + QLatin1String(" \"") + digit +
                                           QLatin1String("\" then \"") + pasted + QLatin1Char('"'))
                                              .toStdString();
                MoneyDocumentViewController *editor = openWithSum(dated);
                DateField *date = editor->view()->date();
                ASSERT_TRUE(clickOn(date, {SectionKind::Minute})) << trace;
                KeyboardTyping().type(digit);
                if (pasted.isEmpty())
                    QGuiApplication::clipboard()->clear();
                else
                    QGuiApplication::clipboard()->setText(pasted);
                KeyboardTyping().press(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
                EXPECT_FALSE(date->isRefused()) << trace << ": " << date->refusal().toStdString();
                const QDateTime stored = saved(editor);
                EXPECT_EQ(stored, digit.isEmpty() ? dated : QDateTime(dated.date(), QTime(10, 1)))
                    << trace << left(editor, stored);
            }
        }
    }
}

// A whole date pasted over the whole text is read as the same keys typed there: a comma after the
// year, a narrow no-break space before PM, a year of two digits, a month's name. Today each is
// refused as "no whole date, and no AM or PM" and nothing is stored.
TEST_F(MoneyDateKeyboard, AWholeDatePastedIsTakenAsTheSameKeysTyped)
{
    const WithLocale inLocale(english);
    const QDateTime meant(QDate(2026, 12, 15), QTime(14, 30));
    for (const QString text :
         {"12/15/2026, 2:30 PM", "12/15/2026, 2:30\u202FPM", "12/15/26, 2:30 PM", "Dec 15, 2026, 2:30 PM"}) {
        for (const bool paste : {false, true}) {
            const std::string trace = text.toStdString() + (paste ? " pasted" : " typed");
            MoneyDocumentViewController *editor = openWithSum();
            editor->view()->date()->setFocus(Qt::TabFocusReason);
            KeyboardTyping().press(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
            if (paste) {
                QGuiApplication::clipboard()->setText(text);
                KeyboardTyping().press(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
            } else {
                KeyboardTyping().type(text);
            }
            const QDateTime stored = saved(editor);
            EXPECT_EQ(stored, meant) << trace << left(editor, stored);
        }
    }
}

// What the user emptied stays empty: Ctrl+A, Backspace, one digit, Tab: Save refuses in words and
// the document keeps its date. Today the month, year and time come back from the old value.
TEST_F(MoneyDateKeyboard, WhatTheUserEmptiedStaysEmpty)
{
    const WithLocale inLocale(QLocale(QLocale::German, QLocale::Germany));
    const QDateTime dated(QDate(2026, 3, 10), QTime(11, 0));
    MoneyDocumentViewController *editor = openWithSum(dated);
    DateField *date = editor->view()->date();
    date->setFocus(Qt::TabFocusReason);
    KeyboardTyping().press(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    KeyboardTyping().press(Qt::Key_Backspace);
    KeyboardTyping().type(QStringLiteral("1"));
    const qsizetype alertsBefore = alerts.shown().size();
    const QDateTime stored = saved(editor);
    EXPECT_FALSE(stored.isValid()) << left(editor, stored);
    ASSERT_GT(alerts.shown().size(), alertsBefore);
    const AlertRequest &said = alerts.shown().constLast().request;
    EXPECT_TRUE((said.messageText + said.informativeText).contains(QLatin1String("it has no month")))
        << said.messageText.toStdString() << " " << said.informativeText.toStdString();
    EXPECT_EQ(editor->moneyDocument()->innerDate(), dated);
}

// Digits alone are on a 24-hour clock: the time stored does not depend on the half of the day the
// editor was opened in. Today 21:30 is stored when it was opened at 2:15 PM.
TEST_F(MoneyDateKeyboard, DigitsAloneAreOnADayClock)
{
    const WithLocale inLocale(english);
    for (const QTime opened : {QTime(14, 15), QTime(9, 15)}) {
        MoneyDocumentViewController *editor = openWithSum(QDateTime(QDate(2026, 3, 10), opened));
        editor->view()->date()->setFocus(Qt::TabFocusReason);
        KeyboardTyping().type(QStringLiteral("1101260930"));
        const QDateTime stored = saved(editor);
        EXPECT_EQ(stored, QDateTime(QDate(2026, 11, 1), QTime(9, 30)))
            << "opened at " << opened.toString().toStdString() << left(editor, stored);
    }
}

namespace {

// What the date field shows and holds, and what it refused.
struct Shown
{
    QString text;
    qint64 instant;
    QString refusal;

    explicit Shown(const DateField &date)
        : text(date.text()), instant(date.dateTime().toMSecsSinceEpoch()), refusal(date.refusal())
    {}
    bool operator==(const Shown &other) const = default;
};

std::string described(const Shown &shown)
{
    return (shown.text + QLatin1String(" holding ") +
            QDateTime::fromMSecsSinceEpoch(shown.instant).toString(Qt::ISODate) +
            QLatin1String(", refused: ") + shown.refusal)
        .toStdString();
}

void PrintTo(const Shown &shown, std::ostream *out)
{
    *out << described(shown);
}

} // namespace

// A text the field refused stays shown, red and refused, whatever the user does short of mending it:
// clicks anywhere in the field, leaving it and coming back with Tab and Shift+Tab, another window
// activated and this one again. Save refuses it; the document keeps its date. Today a click back
// into the field reads the refused text as a date of its own (10:07 for "10:7x").
TEST_F(MoneyDateKeyboard, ARefusedDateStaysRefusedUntilMended)
{
    const WithLocale inLocale(english);
    const QDateTime dated(QDate(2026, 3, 10), QTime(10, 30));
    const struct
    {
        SectionKind clicked;
        QString typed;
    } cases[] = {{SectionKind::Minute, "7x"}, {SectionKind::Year, "9912s"}, {SectionKind::Day, "3x"}};
    QWidget other;
    for (const auto &c : cases) {
        const std::string trace = c.typed.toStdString();
        MoneyDocumentViewController *editor = openWithSum(dated);
        DateField *date = editor->view()->date();
        ASSERT_TRUE(clickOn(date, {c.clicked})) << trace;
        KeyboardTyping().type(c.typed);
        KeyboardTyping().press(Qt::Key_Tab);
        ASSERT_TRUE(date->isRefused()) << trace << " shows " << date->text().toStdString();
        const Shown refused(*date);
        EXPECT_EQ(refused.instant, dated.toMSecsSinceEpoch()) << trace;
        EXPECT_EQ(editor->moneyDocument()->innerDate(), dated) << trace;
        EditorTestSupport::snapshot(editor->view(), QStringLiteral("money-date-refused-") + c.typed);
        for (int character = 0; character < int(refused.text.size()); character += 2) {
            ASSERT_TRUE(clickOnCharacter(*date, character)) << trace;
            EXPECT_EQ(Shown(*date), refused)
                << trace << " after a click on character " << character << ": " << described(Shown(*date));
        }
        KeyboardTyping().press(Qt::Key_Tab);
        KeyboardTyping().press(Qt::Key_Backtab);
        ASSERT_EQ(QApplication::focusWidget(), date) << trace;
        EXPECT_EQ(Shown(*date), refused) << trace << " after Tab, Shift+Tab";
        other.show();
        QApplication::setActiveWindow(&other);
        ASSERT_NE(QApplication::focusWidget(), date) << trace;
        QApplication::setActiveWindow(editor->view()->window());
        other.hide();
        ASSERT_EQ(QApplication::focusWidget(), date) << trace;
        EXPECT_EQ(Shown(*date), refused) << trace << " after another window";
        EXPECT_EQ(date->findChild<QLineEdit *>()->palette().color(QPalette::Text),
                  NumberField::refusedTextColor())
            << trace;
        EXPECT_EQ(saved(editor), QDateTime()) << trace << ": Save took " << described(Shown(*date));
        EXPECT_EQ(editor->moneyDocument()->innerDate(), dated) << trace;
    }
}

// A refused text mended is read as shown, the mended day with what was typed around it: de_DE, the
// 31st of April typed whole, refused; Shift+Tab back, a click on the day, "30": 30.04.2027 21:17.
// Today the click writes the old value back (16.12.26 06:54) and the new day goes with its month,
// year and time.
TEST_F(MoneyDateKeyboard, ARefusedDateMendedIsTheTextShown)
{
    const WithLocale inLocale(QLocale(QLocale::German, QLocale::Germany));
    MoneyDocumentViewController *editor = openWithSum(QDateTime(QDate(2026, 12, 16), QTime(6, 54)));
    DateField *date = editor->view()->date();
    ASSERT_EQ(date->displayFormat(), QStringLiteral("dd.MM.yy HH:mm"));
    date->setFocus(Qt::TabFocusReason);
    KeyboardTyping().type(QStringLiteral("31.04.2027 21:17"));
    KeyboardTyping().press(Qt::Key_Tab);
    ASSERT_TRUE(date->isRefused()) << date->text().toStdString();
    KeyboardTyping().press(Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), date);
    ASSERT_TRUE(clickOnCharacter(*date, 1));
    EXPECT_EQ(date->text(), QStringLiteral("31.04.2027 21:17"));
    KeyboardTyping().type(QStringLiteral("30"));
    const QDateTime stored = saved(editor);
    EXPECT_EQ(stored, QDateTime(QDate(2027, 4, 30), QTime(21, 17))) << left(editor, stored);
}

// Where the AM/PM word was changed once, a click on a one-digit hour selects the hour: the PM word
// pasted, Tab, Shift+Tab, Down on the word back to AM, a click on "6", "11" → 11:52. Today the
// click selects the minutes (06:11).
TEST_F(MoneyDateKeyboard, AClickOnAOneDigitHourAfterTheAmPmWordChangedSelectsTheHour)
{
    for (const char *name : {"ee_GH", "brx_IN"}) {
        const QLocale locale{QString::fromLatin1(name)};
        const WithLocale inLocale(locale);
        MoneyDocumentViewController *editor = openWithSum(QDateTime(QDate(2026, 3, 10), QTime(6, 52)));
        // The fixture's window was made in another locale: the page is in this one, as in the
        // program.
        editor->view()->setLocale(locale);
        DateField *date = editor->view()->date();
        // The word is reached with Home and Right: a word of one letter as drawn takes no click
        // inside.
        const int amPm = DateSections::of(date->displayFormat())->indexOf(SectionKind::AmPm);
        const auto toTheWord = [amPm] {
            KeyboardTyping().press(Qt::Key_Home);
            for (int i = 0; i < amPm; ++i)
                KeyboardTyping().press(Qt::Key_Right);
        };
        date->setFocus(Qt::TabFocusReason);
        toTheWord();
        QGuiApplication::clipboard()->setText(locale.pmText());
        KeyboardTyping().press(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        ASSERT_EQ(date->time(), QTime(18, 52)) << name << " shows " << date->text().toStdString();
        KeyboardTyping().press(Qt::Key_Tab);
        KeyboardTyping().press(Qt::Key_Backtab);
        toTheWord();
        KeyboardTyping().press(Qt::Key_Down);
        ASSERT_EQ(date->time(), QTime(6, 52)) << name << " shows " << date->text().toStdString();
        ASSERT_TRUE(clickOn(date, {SectionKind::Hour12})) << name;
        KeyboardTyping().type(QStringLiteral("11"));
        const QDateTime stored = saved(editor);
        EXPECT_EQ(stored, QDateTime(QDate(2026, 3, 10), QTime(11, 52))) << name << left(editor, stored);
    }
}

// After a drag over a section the keys change that section, not the one chosen before: Tab,
// Shift+Tab (the month selected), a drag over the hour "10", "9": 9:05 PM; a click on the year, a
// drag over the minutes, "47": 10:47 PM. Today the month becomes September, the year 2047.
TEST_F(MoneyDateKeyboard, KeysTypedAfterADragChangeTheSectionDraggedOver)
{
    const WithLocale inLocale(english);
    const QDateTime dated(QDate(2026, 12, 15), QTime(22, 5));
    const struct
    {
        const char *what;
        std::optional<SectionKind> clicked; // none: Tab, Shift+Tab
        SectionKind dragged;
        QString typed;
        QDateTime stored;
    } cases[] = {
        {"Tab, Shift+Tab", std::nullopt, SectionKind::Hour12, "9",
         QDateTime(QDate(2026, 12, 15), QTime(21, 5))},
        {"a click on the year", SectionKind::Year, SectionKind::Minute, "47",
         QDateTime(QDate(2026, 12, 15), QTime(22, 47))},
    };
    for (const auto &c : cases) {
        MoneyDocumentViewController *editor = openWithSum(dated);
        DateField *date = editor->view()->date();
        if (c.clicked) {
            ASSERT_TRUE(clickOn(date, {*c.clicked})) << c.what;
        } else {
            date->setFocus(Qt::TabFocusReason);
            KeyboardTyping().press(Qt::Key_Tab);
            KeyboardTyping().press(Qt::Key_Backtab);
            ASSERT_EQ(QApplication::focusWidget(), date) << c.what;
        }
        const DateSections sections = *DateSections::of(date->displayFormat());
        const QStringList texts = sections.textsOf(date->dateTime(), date->locale());
        const int index = sections.indexOf(c.dragged);
        const int start = sections.startOf(index, texts);
        auto *edit = date->findChild<QLineEdit *>();
        ASSERT_TRUE(dragBetween(*edit, start, start + int(texts.at(index).size()))) << c.what;
        ASSERT_EQ(edit->selectedText(), texts.at(index)) << c.what;
        EditorTestSupport::snapshot(editor->view(), QStringLiteral("money-date-dragged-") + c.typed);
        KeyboardTyping().type(c.typed);
        EditorTestSupport::snapshot(editor->view(), QStringLiteral("money-date-dragged-typed-") + c.typed);
        const QDateTime stored = saved(editor);
        EXPECT_EQ(stored, c.stored) << c.what << left(editor, stored);
    }
}

// The hour of an evening time retyped stays in the evening: a click on "10" of 10:05 PM, "11" (after
// a Backspace too): 11:05 PM, the word PM shown all along. Only an hour of the other half alone
// moves it: "13" on 10:05 AM is 1:05 PM. Today "11" turns PM to AM as it is typed.
TEST_F(MoneyDateKeyboard, AnHourRetypedKeepsTheHalfOfTheDayShown)
{
    const WithLocale inLocale(english);
    const struct
    {
        QTime dated;
        bool backspace;
        QString typed;
        QStringList words; // shown after each key
        QTime stored;
    } cases[] = {
        {QTime(22, 5), false, "11", {"PM", "PM"}, QTime(23, 5)},
        {QTime(22, 5), true, "11", {"PM", "PM"}, QTime(23, 5)},
        {QTime(10, 5), false, "13", {"AM", "PM"}, QTime(13, 5)},
    };
    for (const auto &c : cases) {
        const std::string trace =
            c.dated.toString().toStdString() + (c.backspace ? " Backspace " : " ") + c.typed.toStdString();
        MoneyDocumentViewController *editor = openWithSum(QDateTime(QDate(2026, 12, 15), c.dated));
        DateField *date = editor->view()->date();
        ASSERT_TRUE(clickOn(date, {SectionKind::Hour12})) << trace;
        if (c.backspace)
            KeyboardTyping().press(Qt::Key_Backspace);
        for (qsizetype i = 0; i < c.typed.size(); ++i) {
            KeyboardTyping().type(c.typed.mid(i, 1));
            EXPECT_TRUE(date->text().endsWith(c.words.at(i)))
                << trace << " shows " << date->text().toStdString();
        }
        EditorTestSupport::snapshot(editor->view(), QStringLiteral("money-date-hour-retyped-") + c.typed);
        const QDateTime stored = saved(editor);
        EXPECT_EQ(stored, QDateTime(QDate(2026, 12, 15), c.stored)) << trace << left(editor, stored);
    }
}

// Letters typed on a month shown by its number are that month's name, as the same text pasted
// there is, and change nothing else: "Sep" on 12/15/26 10:05 AM is 9/15/26 10:05 AM, "January" and
// "Apr" are January and April; Akan's "Sanda-Ɔpɛpɔn" is one name, hyphen and all. Today the "p" of
// "Sep" turns the morning into the evening (22:05 stored) and the "a" of "Jan", "January" and "Apr"
// is read as AM, their other letters refused.
TEST_F(MoneyDateKeyboard, AMonthsNameTypedOnTheMonthIsThatMonthAndKeepsTheTime)
{
    const struct
    {
        QLocale locale;
        QString typed;
        int month;
    } cases[] = {
        {english, "Sep", 9},
        {english, "January", 1},
        {english, "Apr", 4},
        {QLocale(QStringLiteral("ak_GH")), QStringLiteral("Sanda-Ɔpɛpɔn"), 1},
    };
    const QDateTime dated(QDate(2026, 12, 15), QTime(10, 5));
    for (const auto &c : cases) {
        const std::string trace = (c.locale.name() + QLatin1Char(' ') + c.typed).toStdString();
        const WithLocale inLocale(c.locale);
        MoneyDocumentViewController *editor = openWithSum(dated);
        editor->view()->setLocale(c.locale);
        DateField *date = editor->view()->date();
        ASSERT_TRUE(clickOn(date, {SectionKind::Month})) << trace;
        KeyboardTyping().type(c.typed);
        EditorTestSupport::snapshot(editor->view(), QStringLiteral("money-date-month-named-%1").arg(c.month));
        const QDateTime stored = saved(editor);
        EXPECT_EQ(stored, QDateTime(QDate(2026, c.month, 15), QTime(10, 5))) << trace << left(editor, stored);
    }
}

// A two-digit year typed on the year is the one nearest the year shown, also where earlier keys
// changed it: en_GB 07/05/2006 23:19, a click on the year, "43" (2043), a click on the year, "90":
// 2090. Today 1990 is stored, the year nearest the one before the typing.
TEST_F(MoneyDateKeyboard, ATwoDigitYearIsTheOneNearestTheYearShown)
{
    const WithLocale inLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    MoneyDocumentViewController *editor = openWithSum(QDateTime(QDate(2006, 5, 7), QTime(23, 19)));
    DateField *date = editor->view()->date();
    ASSERT_TRUE(clickOn(date, {SectionKind::Year}));
    KeyboardTyping().type(QStringLiteral("43"));
    ASSERT_EQ(date->date(), QDate(2043, 5, 7)) << date->text().toStdString();
    // The year as typed, "07/05/43 23:19": a click between its two digits.
    ASSERT_EQ(date->text(), QStringLiteral("07/05/43 23:19"));
    ASSERT_TRUE(clickOnCharacter(*date, 7));
    KeyboardTyping().type(QStringLiteral("90"));
    const QDateTime stored = saved(editor);
    EXPECT_EQ(stored, QDateTime(QDate(2090, 5, 7), QTime(23, 19))) << left(editor, stored);
}
