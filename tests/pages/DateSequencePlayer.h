#pragma once

#include "DateSequenceEvent.h"
#include "DateSequenceTexts.h"

#include <CharacterClick.h>
#include <DateField.h>
#include <KeyboardTyping.h>
#include <MonthNames.h>
#include <StrictDateReader.h>
#include <WithLocale.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <optional>
#include <utility>

// A date field on a stage of its own, and the events of a sequence played on it with the rules
// checked after each.
namespace DateSequence {

// The earliest moment of the day, found by walking the minutes before Qt's start of the day: where
// midnight comes twice (the clocks go back at 01:00 or at 00:01), the first. No zone put its clocks
// back by three hours.
inline QDateTime firstMomentOf(const QDate &day)
{
    const QDateTime start = day.startOfDay();
    for (QDateTime moment = start.addSecs(-3 * 3600); moment < start; moment = moment.addSecs(60)) {
        if (moment.date() == day)
            return moment;
    }
    return start;
}

// A field between two others in a shown window, and another window to activate.
class Stage
{
public:
    Stage(const FieldKind &kind, const QDateTime &start) : m_locale(kind.locale)
    {
        before = new QLineEdit(&window);
        field = new DateField(&window);
        after = new QLineEdit(&window);
        field->setDisplayFormat(kind.format);
        // As every date field of the program: the calendar opens from its arrow and F4.
        field->setCalendarPopup(true);
        field->setDateTime(start);
        before->setGeometry(0, 0, 100, 26);
        field->setGeometry(0, 30, 360, 28);
        after->setGeometry(0, 62, 100, 26);
        window.resize(380, 100);
        elsewhere.resize(100, 40);
        elsewhere.show();
        window.show();
        QApplication::setActiveWindow(&window);
        before->setFocus();
    }

    QLineEdit *edit() const { return field->findChild<QLineEdit *>(); }

    // The calendar's arrow, where the style draws a combo box's.
    QPoint arrowCentre() const
    {
        QStyleOptionComboBox option;
        option.initFrom(field);
        option.editable = true;
        return field->style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, field)
            .center();
    }

    std::optional<QPoint> pointOn(int start, int end) const { return pointOnCharacters(*edit(), start, end); }

    // The middle of the points whose nearest cursor position is `position`.
    std::optional<QPoint> pointAtCursor(int position) const
    {
        QLineEdit *text = edit();
        const int y = text->height() / 2;
        QList<int> inside;
        for (int x = 0; x < text->width(); ++x) {
            if (text->cursorPositionAt(QPoint(x, y)) == position)
                inside.append(x);
        }
        if (inside.isEmpty())
            return std::nullopt;
        return QPoint(inside.at(inside.size() / 2), y);
    }

    // The characters of a section in the text shown: its literals around it found in turn.
    std::pair<int, int> sectionSpan(int index, const QString &format) const
    {
        const QString shown = edit()->text();
        const QList<StrictDateReader::Piece> pieces = StrictDateReader::piecesOf(format);
        int at = 0;
        int section = 0;
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            if (!pieces.at(i).section) {
                const qsizetype found = shown.indexOf(pieces.at(i).text, at);
                if (found >= 0)
                    at = int(found + pieces.at(i).text.size());
                continue;
            }
            int end = int(shown.size());
            if (i + 1 < pieces.size() && !pieces.at(i + 1).section) {
                const qsizetype next = shown.indexOf(pieces.at(i + 1).text, at + 1);
                if (next >= 0)
                    end = int(next);
            }
            if (section == index)
                return {at, std::max(at + 1, end)};
            at = end;
            ++section;
        }
        return {0, int(shown.size())};
    }

    WithLocale m_locale;
    QWidget window;
    QWidget elsewhere;
    QLineEdit *before = nullptr;
    DateField *field = nullptr;
    QLineEdit *after = nullptr;
};

struct Fault
{
    QString kind;
    QString detail;
};

// The field's text and value at one time.
struct Snapshot
{
    QString text;
    QDateTime value;
    bool refused;
    bool focused;
};

// The sections shown selected: the first one the selection covers, the whole text, or none.
struct Chosen
{
    int first = -1;
    bool whole = false;
    QString text;
};

// Plays events on a fresh field and checks the rules after each.
class Player
{
public:
    Player(const FieldKind &kind, const QDateTime &start)
        : m_kind(kind), m_reader(kind.locale, kind.format), m_stage(kind, start), m_settled(start)
    {}

    Stage &stage() { return m_stage; }
    const StrictDateReader &reader() const { return m_reader; }

    Snapshot snapshot() const
    {
        return {m_stage.edit()->text(), m_stage.field->dateTime(), m_stage.field->isRefused(),
                m_stage.field->hasFocus()};
    }

    std::optional<Fault> play(const Event &event)
    {
        const Snapshot before = snapshot();
        const Chosen chosen = chosenSections(before.text);
        m_picked.reset();
        m_missed = false;
        if (before.focused && writes(event.act)) {
            if (!m_runBase)
                m_runBase = before.value;
            // The year shown as the keys come: a two-digit year is the one nearest it.
            for (const StrictDateReader::Reading &reading :
                 m_reader.read(before.text, {base().date().year()}))
                m_shownYears.append(reading.date.year());
        }
        send(event);
        const Snapshot after = snapshot();
        // A paste that changed nothing may have left the typing in progress or ended it: a refusal
        // after it may keep the value from before either.
        const bool quietPaste = event.act == Act::Paste && after.text == before.text &&
                                after.value.toMSecsSinceEpoch() == before.value.toMSecsSinceEpoch() &&
                                after.refused == before.refused;
        const std::optional<Fault> fault = judge(event, chosen, before, after);
        followRun(event, chosen, before, after.focused, quietPaste);
        if (quietPaste && before.focused && after.focused) {
            m_quietBases.append(before.value);
        } else if (event.act == Act::Paste || steps(event.act) || picks(event.act) || !before.focused ||
                   !after.focused) {
            m_runBase.reset();
            m_shownYears.clear();
            m_quietBases.clear();
            m_settled = after.value;
        }
        return fault;
    }

private:
    static bool writes(Act act)
    {
        return act == Act::Type || act == Act::Backspace || act == Act::Delete || act == Act::Paste;
    }

    // The rules the event must keep, the first one it broke.
    std::optional<Fault> judge(const Event &event, const Chosen &chosen, const Snapshot &before,
                               const Snapshot &after) const
    {
        if (std::optional<Fault> fault = checkEvery(after))
            return fault;
        if (const QString name = changingNothing(event.act); !name.isEmpty()) {
            if (after.text != before.text)
                return Fault{name + QStringLiteral(" changed the text"),
                             QStringLiteral("%1 → %2").arg(quoted(before.text), quoted(after.text))};
            if (after.value.toMSecsSinceEpoch() != before.value.toMSecsSinceEpoch())
                return Fault{
                    name + QStringLiteral(" changed the value"),
                    QStringLiteral("%1 → %2, text %3")
                        .arg(shownMoment(before.value), shownMoment(after.value), quoted(after.text))};
        }
        const bool stayed = before.focused && after.focused;
        if (before.focused && !after.focused &&
            (event.act == Act::Tab || event.act == Act::Backtab || event.act == Act::ClickAway))
            return checkLeft(after);
        if (before.focused && event.act == Act::Paste)
            return isNoDate(event.text) ? checkNothingPasted(event.text, before, after)
                                        : checkPaste(event.text, before, after);
        if (stayed && event.act == Act::Type)
            return checkKeyTarget(event, chosen, before, after);
        if (stayed && steps(event.act))
            return checkStep(event, chosen, before, after);
        if (picks(event.act))
            return checkPick(event, before, after);
        return std::nullopt;
    }

    static bool steps(Act act) { return act == Act::Up || act == Act::Down || act == Act::Wheel; }
    static bool picks(Act act) { return act == Act::PickByKeys || act == Act::PickByClick; }

    Chosen chosenSections(const QString &text) const
    {
        const QLineEdit *edit = m_stage.edit();
        if (!edit->hasSelectedText())
            return {};
        if (edit->selectedText() == text)
            return {-1, true, text};
        const std::optional<QList<std::pair<int, int>>> spans = sectionSpans(text, m_kind.format);
        if (!spans)
            return {};
        const int start = edit->selectionStart();
        const int end = start + int(edit->selectedText().size());
        // Where an emptied section stands at the selection, which one it begins at is not told.
        for (const auto &[from, to] : *spans) {
            if (from == to && from >= start && from <= end)
                return {};
        }
        for (int i = 0; i < int(spans->size()); ++i) {
            const auto [from, to] = spans->at(i);
            if (std::max(from, start) < std::min(to, end))
                return {i, false, edit->selectedText()};
        }
        return {};
    }

    // Each section's text, none where the text does not split into the format's sections.
    std::optional<QStringList> sectionTexts(const QString &text) const
    {
        const std::optional<QList<std::pair<int, int>>> spans = sectionSpans(text, m_kind.format);
        if (!spans)
            return std::nullopt;
        QStringList texts;
        for (const auto &[from, to] : *spans)
            texts.append(text.mid(from, to - from));
        return texts;
    }

    // The pattern letter of a section ('d', 'M', 'h', 'A', ...); none past the sections.
    QChar letterOf(int section) const
    {
        int index = 0;
        for (const StrictDateReader::Piece &piece : StrictDateReader::piecesOf(m_kind.format)) {
            if (piece.section && index++ == section)
                return piece.text.at(0);
        }
        return {};
    }

    int sectionOf(const QString &letters) const
    {
        for (int i = 0; !letterOf(i).isNull(); ++i) {
            if (letters.contains(letterOf(i)))
                return i;
        }
        return -1;
    }

    // Keys typed since the user last chose where they go: the section chosen (-1: the whole text) and
    // whether only digits were typed.
    void followRun(const Event &event, const Chosen &chosen, const Snapshot &before, bool stillFocused,
                   bool quietPaste)
    {
        const bool stayed = before.focused && stillFocused;
        const bool typing = event.act == Act::Type || event.act == Act::Backspace || event.act == Act::Delete;
        // A click that found no point on the section (an emptied one beside it) begins no run.
        const bool aside =
            event.act == Act::LoneModifier || event.act == Act::OtherWindow || quietPaste || m_missed;
        if (stayed && typing) {
            if (m_runKeys++ == 0) {
                m_runStart = chosen.whole ? -1 : chosen.first;
                m_runBefore = before.text;
            }
            m_runDigits = m_runDigits && event.act == Act::Type && isDigit(event.text);
            m_runText += event.act == Act::Type ? event.text : QString();
        } else if (!stayed || !aside) {
            m_runKeys = 0;
            m_runDigits = true;
            m_runText.clear();
        }
    }

    static bool isDigit(const QString &text)
    {
        return text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9');
    }

    // Nothing, or words that are no part of a date in the locale: no digit, no month's name, no AM or
    // PM word, no literal of the format, nor the beginning of one.
    bool isNoDate(const QString &text) const
    {
        if (text.isEmpty())
            return true;
        if (text.trimmed().isEmpty())
            return false;
        for (const QChar c : text) {
            if (!c.isLetter())
                return false;
        }
        const QLocale &locale = m_kind.locale;
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QStringList words = {locale.amText(), locale.pmText(), english.amText(), english.pmText()};
        for (int month = 1; month <= 12; ++month) {
            for (const QLocale::FormatType format : {QLocale::ShortFormat, QLocale::LongFormat})
                words << locale.monthName(month, format) << locale.standaloneMonthName(month, format)
                      << english.monthName(month, format);
        }
        for (const StrictDateReader::Piece &piece : StrictDateReader::piecesOf(m_kind.format)) {
            if (!piece.section)
                words << piece.text;
        }
        for (const QString &word : words) {
            const QString plain = StrictDateReader::plain(word);
            if (!plain.isEmpty() &&
                (plain.startsWith(text, Qt::CaseInsensitive) || text.startsWith(plain, Qt::CaseInsensitive)))
                return false;
        }
        return true;
    }

    QDateTime base() const { return m_runBase ? *m_runBase : m_settled; }
    QList<int> nearYears() const { return QList<int>{base().date().year()} + m_shownYears; }

    void send(const Event &event)
    {
        const KeyboardTyping keyboard;
        QLineEdit *edit = m_stage.edit();
        switch (event.act) {
        case Act::Type:
            KeyboardTyping(event.first == 1 ? KeyboardTyping::Layout::FrenchAzerty
                                            : KeyboardTyping::Layout::UsQwerty)
                .withLoneKeyBetween(loneKeys[event.second])
                .type(event.text);
            break;
        case Act::LoneModifier:
            keyboard.pressAlone(loneKeys[event.first]);
            break;
        case Act::Paste:
            QGuiApplication::clipboard()->setText(event.text);
            keyboard.press(Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
            break;
        case Act::Click:
        case Act::DoubleClick: {
            const auto [start, end] = m_stage.sectionSpan(event.first, m_kind.format);
            const std::optional<QPoint> point = m_stage.pointOn(start, end);
            m_missed = !point;
            if (!point)
                break;
            QTest::mouseClick(edit, Qt::LeftButton, {}, *point);
            // A double click as the window system sends it: the second press, the double click
            // and a release (QTest sends no release).
            if (event.act == Act::DoubleClick) {
                QTest::mouseDClick(edit, Qt::LeftButton, {}, *point);
                QTest::mouseRelease(edit, Qt::LeftButton, {}, *point);
            }
            break;
        }
        case Act::Drag: {
            const int size = int(edit->text().size());
            const std::optional<QPoint> from =
                m_stage.pointOn(std::min(event.first, size), std::min(event.first, size) + 1);
            const std::optional<QPoint> to =
                m_stage.pointOn(std::min(event.second, size), std::min(event.second, size) + 1);
            drag(from, to);
            break;
        }
        case Act::ClickAway:
            QTest::mouseClick(m_stage.after, Qt::LeftButton, {}, QPoint(10, 10));
            break;
        case Act::DragOver: {
            const std::optional<QPoint> from = m_stage.pointAtCursor(event.first);
            const std::optional<QPoint> to = m_stage.pointAtCursor(event.second);
            drag(from, to);
            break;
        }
        case Act::Wheel: {
            // Where the text field, which takes no wheel, passes it: Qt passes on only the window
            // system's own.
            const QPointF at = QRectF(m_stage.field->rect()).center();
            QWheelEvent wheel(at, m_stage.field->mapToGlobal(at), QPoint(), QPoint(0, 120 * event.first),
                              Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(m_stage.field, &wheel);
            break;
        }
        case Act::PickByKeys:
        case Act::PickByClick:
            pick(event);
            break;
        case Act::OtherWindow:
            QApplication::setActiveWindow(&m_stage.elsewhere);
            QApplication::setActiveWindow(&m_stage.window);
            break;
        default:
            pressKey(event.act);
        }
    }

    void drag(const std::optional<QPoint> &from, const std::optional<QPoint> &to)
    {
        if (!from || !to)
            return;
        QTest::mousePress(m_stage.edit(), Qt::LeftButton, {}, *from);
        QTest::mouseMove(m_stage.edit(), *to);
        QTest::mouseRelease(m_stage.edit(), Qt::LeftButton, {}, *to);
    }

    // The calendar opened from F4 or its arrow, the day chosen with its arrow keys and Return or
    // clicked on the month it shows; closed where it stays open.
    void pick(const Event &event)
    {
        // The calendar made at the first pick, as the field makes it.
        QCalendarWidget *calendar = m_stage.field->calendarWidget();
        if (!std::exchange(m_heard, true)) {
            const auto picked = [this](QDate day) { m_picked = day; };
            QObject::connect(calendar, &QCalendarWidget::clicked, calendar, picked);
            QObject::connect(calendar, &QCalendarWidget::activated, calendar, picked);
        }
        if (event.first == 1)
            QTest::mouseClick(m_stage.field, Qt::LeftButton, {}, m_stage.arrowCentre());
        else
            KeyboardTyping().press(Qt::Key_F4);
        if (!calendar->isVisible())
            return;
        const QDate day = QDate::fromString(event.text, Qt::ISODate);
        if (event.act == Act::PickByKeys)
            chooseByKeys(*calendar, day);
        else
            clickOn(*calendar, day);
        if (calendar->isVisible())
            calendar->window()->close();
    }

    static void chooseByKeys(QCalendarWidget &calendar, const QDate &day)
    {
        // Right goes back a day where the calendar is drawn right to left.
        bool mirrored = false;
        for (int press = 0; press < 80 && calendar.selectedDate() != day; ++press) {
            const qint64 distance = calendar.selectedDate().daysTo(day);
            const QDate was = calendar.selectedDate();
            if (std::abs(distance) >= 7) {
                KeyboardTyping().press(distance > 0 ? Qt::Key_Down : Qt::Key_Up);
            } else {
                const bool right = (distance > 0) != mirrored;
                KeyboardTyping().press(right ? Qt::Key_Right : Qt::Key_Left);
                if ((was.daysTo(calendar.selectedDate()) > 0) != (distance > 0))
                    mirrored = !mirrored;
            }
            if (calendar.selectedDate() == was && std::abs(distance) < 7)
                break;
        }
        KeyboardTyping().press(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    }

    // The cell of the day among the month's days, counted from the first, as the calendar lays
    // them out; a click there.
    static void clickOn(QCalendarWidget &calendar, const QDate &day)
    {
        calendar.setCurrentPage(day.year(), day.month());
        auto *view = calendar.findChild<QTableView *>();
        if (!view)
            return;
        const QAbstractItemModel *model = view->model();
        int counted = 0;
        for (int row = 0; row < model->rowCount(); ++row) {
            for (int column = 0; column < model->columnCount(); ++column) {
                const QModelIndex cell = model->index(row, column);
                bool number = false;
                const int shown = calendar.locale().toInt(model->data(cell).toString(), &number);
                if (!number)
                    continue;
                if (counted == 0 && shown != 1)
                    continue;
                if (++counted == day.day()) {
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
                    return;
                }
            }
        }
    }

    // A key with the modifiers held around it, and the text X gives it.
    static void pressKey(Act act)
    {
        static const struct
        {
            Act act;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char *text;
        } keys[] = {
            {Act::SelectAll, Qt::Key_A, Qt::ControlModifier, "\x01"},
            {Act::Backspace, Qt::Key_Backspace, Qt::NoModifier, "\b"},
            {Act::Delete, Qt::Key_Delete, Qt::NoModifier, "\x7f"},
            {Act::Up, Qt::Key_Up, Qt::NoModifier, ""},
            {Act::Down, Qt::Key_Down, Qt::NoModifier, ""},
            {Act::Left, Qt::Key_Left, Qt::NoModifier, ""},
            {Act::Right, Qt::Key_Right, Qt::NoModifier, ""},
            {Act::Tab, Qt::Key_Tab, Qt::NoModifier, "\t"},
            {Act::TabIn, Qt::Key_Tab, Qt::NoModifier, "\t"},
            {Act::Backtab, Qt::Key_Backtab, Qt::ShiftModifier, ""},
            {Act::BacktabIn, Qt::Key_Backtab, Qt::ShiftModifier, ""},
        };
        for (const auto &key : keys) {
            if (key.act == act)
                KeyboardTyping().press(key.key, key.modifiers, QLatin1String(key.text));
        }
    }

    // A paste of nothing or of words leaves text, value and refusal as they were.
    std::optional<Fault> checkNothingPasted(const QString &pasted, const Snapshot &before,
                                            const Snapshot &now) const
    {
        if (now.text == before.text && now.value.toMSecsSinceEpoch() == before.value.toMSecsSinceEpoch() &&
            now.refused == before.refused)
            return std::nullopt;
        return Fault{
            QStringLiteral("a paste of nothing or of words changed the field"),
            QStringLiteral("%1 pasted: %2 %3%4 → %5 %6%7")
                .arg(quoted(pasted), quoted(before.text), shownMoment(before.value),
                     before.refused ? QStringLiteral(" refused") : QString(), quoted(now.text),
                     shownMoment(now.value),
                     now.refused ? QStringLiteral(" refused: ") + m_stage.field->refusal() : QString())};
    }

    // A digit typed as the first key after the user chose a section, or in digits typed on from a
    // later section, changes the section shown selected (or, going on, those after it); on the hour
    // of a twelve-hour field the half of the day stays unless the hour exists on the other alone.
    std::optional<Fault> checkKeyTarget(const Event &event, const Chosen &chosen, const Snapshot &before,
                                        const Snapshot &now) const
    {
        if (event.act == Act::Type && !isDigit(event.text))
            return checkMonthName(event, chosen, before, now);
        if (event.act != Act::Type || chosen.whole || chosen.first < 0)
            return std::nullopt;
        const bool firstKey = m_runKeys == 0;
        if (!firstKey && !(m_runStart > 0 && m_runDigits))
            return std::nullopt;
        const std::optional<QStringList> was = sectionTexts(before.text);
        const std::optional<QStringList> is = sectionTexts(now.text);
        const QChar letter = letterOf(chosen.first);
        if (!was || !is || was->size() != is->size() || letter.toLower() == QLatin1Char('a'))
            return std::nullopt;
        const int halfOfDay = sectionOf(QStringLiteral("Aa"));
        const bool onHour = letter == QLatin1Char('h') && halfOfDay >= 0;
        for (int i = 0; i < int(was->size()); ++i) {
            if (was->at(i) == is->at(i) || i == chosen.first || (onHour && i == halfOfDay) ||
                (!firstKey && i > chosen.first))
                continue;
            return Fault{
                QStringLiteral("a key changed another section than the one shown selected"),
                QStringLiteral("%1 typed on section %2 (%3 selected in %4): section %5 %6 → %7, text %8")
                    .arg(quoted(event.text))
                    .arg(chosen.first)
                    .arg(quoted(chosen.text), quoted(before.text))
                    .arg(i)
                    .arg(quoted(was->at(i)), quoted(is->at(i)), quoted(now.text))};
        }
        // The hour as typed: "1" then "3" on the hour is 13, shown as 1 PM; "0" then "6" is 6, in the
        // half shown before the "0".
        const bool fromHour = firstKey || (m_runStart == chosen.first && m_runDigits);
        const std::optional<QStringList> runBefore = fromHour && !firstKey ? sectionTexts(m_runBefore) : was;
        if (!onHour || !runBefore || runBefore->value(halfOfDay) == is->at(halfOfDay))
            return std::nullopt;
        const QString typedHour = fromHour ? (firstKey ? event.text : (m_runText + event.text).left(2))
                                           : StrictDateReader::plain(is->at(chosen.first));
        bool number = false;
        const int hour = typedHour.toInt(&number);
        if (!number || hour == 0 || hour >= 13)
            return std::nullopt;
        return Fault{
            QStringLiteral("a digit typed on the hour changed the half of the day"),
            QStringLiteral("%1 typed on the hour of %2: %3 → %4")
                .arg(quoted(event.text), quoted(before.text), quoted(now.text), shownMoment(now.value))};
    }

    // A month's name typed as the first keys after the user chose a month shown by its number is
    // that month, the other sections as they were (the AM/PM word too).
    std::optional<Fault> checkMonthName(const Event &event, const Chosen &chosen, const Snapshot &before,
                                        const Snapshot &now) const
    {
        if (chosen.whole || chosen.first < 0 || m_runKeys != 0 || !showsMonthNumber(chosen.first))
            return std::nullopt;
        const QSet<int> named = MonthNames::named(m_kind.locale, event.text);
        const std::optional<QStringList> was = sectionTexts(before.text);
        const std::optional<QStringList> is = sectionTexts(now.text);
        if (named.isEmpty() || !was || !is || was->size() != is->size())
            return std::nullopt;
        const QString typed = QStringLiteral("%1 typed on the month of %2: %3")
                                  .arg(quoted(event.text), quoted(before.text), quoted(now.text));
        for (int i = 0; i < int(was->size()); ++i) {
            if (i != chosen.first && was->at(i) != is->at(i))
                return Fault{QStringLiteral("a month's name typed on the month changed another section"),
                             typed};
        }
        // Its number in digits of any script.
        int month = 0;
        for (const uint c : StrictDateReader::plain(is->at(chosen.first)).toUcs4())
            month = QChar::digitValue(char32_t(c)) < 0 ? 100 : month * 10 + QChar::digitValue(char32_t(c));
        if (!named.contains(month))
            return Fault{QStringLiteral("a month's name typed on the month is not that month"), typed};
        // Refused only where the text shown names no moment (the day not in that month).
        if (before.refused || !now.refused)
            return std::nullopt;
        for (const StrictDateReader::Reading &reading : m_reader.read(now.text, nearYears())) {
            const QDateTime moment =
                reading.time ? QDateTime(reading.date, *reading.time) : firstMomentOf(reading.date);
            if (exists(moment) && moment >= m_stage.field->minimumDateTime() &&
                moment <= m_stage.field->maximumDateTime())
                return Fault{QStringLiteral("a month's name typed on the month was refused"),
                             typed + QStringLiteral(": ") + m_stage.field->refusal()};
        }
        return std::nullopt;
    }

    // The month shown by its number ("M" or "MM").
    bool showsMonthNumber(int section) const
    {
        int index = 0;
        for (const StrictDateReader::Piece &piece : StrictDateReader::piecesOf(m_kind.format)) {
            if (piece.section && index++ == section)
                return piece.text == QLatin1String("M") || piece.text == QLatin1String("MM");
        }
        return false;
    }

    // A step moves the section shown selected; a step of the day, month or year inside the range
    // never does nothing.
    std::optional<Fault> checkStep(const Event &event, const Chosen &chosen, const Snapshot &before,
                                   const Snapshot &now) const
    {
        if (chosen.whole || chosen.first < 0 || before.refused || now.refused)
            return std::nullopt;
        const int direction = event.act == Act::Up || (event.act == Act::Wheel && event.first > 0) ? 1 : -1;
        const std::optional<QStringList> was = sectionTexts(before.text);
        const std::optional<QStringList> is = sectionTexts(now.text);
        const bool moved = now.value.toMSecsSinceEpoch() != before.value.toMSecsSinceEpoch();
        // An hour on where the clocks went back by one, they show the same wall time again.
        const bool otherPass = letterOf(chosen.first).toLower() == QLatin1Char('h') &&
                               now.value.date() == before.value.date() &&
                               now.value.time() == before.value.time();
        if (moved && !otherPass && was && is && was->size() == is->size() &&
            was->at(chosen.first) == is->at(chosen.first))
            return Fault{
                QStringLiteral("a step moved another section than the one shown selected"),
                QStringLiteral("%1 on section %2 (%3 selected in %4) → %5 %6")
                    .arg(describe(event))
                    .arg(chosen.first)
                    .arg(quoted(chosen.text), quoted(before.text), quoted(now.text), shownMoment(now.value))};
        const QDate day = dayStepped(letterOf(chosen.first), before.value.date(), direction);
        if (moved || !day.isValid() || day <= m_stage.field->minimumDateTime().date() ||
            day >= m_stage.field->maximumDateTime().date())
            return std::nullopt;
        return Fault{QStringLiteral("a step of the date did nothing"),
                     QStringLiteral("%1 on section %2 of %3 %4, toward %5")
                         .arg(describe(event))
                         .arg(chosen.first)
                         .arg(quoted(before.text), shownMoment(before.value), day.toString(Qt::ISODate))};
    }

    // The day a step of a date section names: within its month, its year, years 1 to 9999; the
    // day of the month as near as the month has. None past those bounds, or for another section.
    static QDate dayStepped(QChar letter, const QDate &from, int direction)
    {
        const auto on = [](int year, int month, int day) {
            const QDate first(year, month, 1);
            return first.isValid() ? QDate(year, month, std::min(day, first.daysInMonth())) : QDate();
        };
        if (letter == QLatin1Char('d'))
            return from.day() + direction >= 1 && from.day() + direction <= from.daysInMonth()
                       ? from.addDays(direction)
                       : QDate();
        if (letter == QLatin1Char('M'))
            return from.month() + direction >= 1 && from.month() + direction <= 12
                       ? on(from.year(), from.month() + direction, from.day())
                       : QDate();
        if (letter == QLatin1Char('y'))
            return on(from.year() + direction, from.month(), from.day());
        return {};
    }

    // A pick lands on the day picked, the time held kept where it exists that day and otherwise read
    // past the gap; a day the clocks skip whole is refused in words, the value kept.
    std::optional<Fault> checkPick(const Event &event, const Snapshot &before, const Snapshot &now) const
    {
        if (!m_picked)
            return Fault{QStringLiteral("the calendar picked no day"), describe(event)};
        const QDate day = *m_picked;
        const QDateTime first = firstMomentOf(day);
        const QString shown =
            QStringLiteral("%1 picked from %2 %3: %4 %5%6")
                .arg(day.toString(Qt::ISODate), quoted(before.text), shownMoment(before.value),
                     quoted(now.text), shownMoment(now.value),
                     now.refused ? QStringLiteral(" refused: ") + m_stage.field->refusal() : QString());
        if (!first.isValid() || first.date() != day) {
            const bool said = !m_stage.field->refusal().isEmpty() || !m_stage.edit()->toolTip().isEmpty() ||
                              !m_stage.field->toolTip().isEmpty();
            if (now.value.toMSecsSinceEpoch() != before.value.toMSecsSinceEpoch() || !said)
                return Fault{QStringLiteral("a pick of a day the clocks skip whole was not refused in words"),
                             shown};
            return std::nullopt;
        }
        if (now.value.date() != day || now.refused)
            return Fault{QStringLiteral("a pick did not land on the day picked"), shown};
        if (!m_reader.showsTime()) {
            if (now.value != first)
                return Fault{QStringLiteral("a pick in a date field is not the day's first moment"), shown};
            return std::nullopt;
        }
        const QTime held = before.value.time();
        const QTime kept(held.hour(), held.minute(), m_reader.showsSeconds() ? held.second() : 0);
        const bool keepable = exists(QDateTime(day, kept));
        // Past the gap, where the day goes on after it.
        bool goesOn = false;
        for (QTime later = kept.addSecs(60); !goesOn && later > kept; later = later.addSecs(15 * 60))
            goesOn = exists(QDateTime(day, later));
        if ((keepable && now.value.time() != kept) || (!keepable && goesOn && now.value.time() <= kept))
            return Fault{QStringLiteral("a pick did not keep the time held, nor read it past the gap"),
                         shown};
        return std::nullopt;
    }

    // No value is a moment the clocks do not show, or lies outside the field's range.
    std::optional<Fault> checkEvery(const Snapshot &now) const
    {
        if (!exists(now.value))
            return Fault{QStringLiteral("holds a moment that does not exist"),
                         QStringLiteral("%1 (%2), text %3")
                             .arg(shownMoment(now.value),
                                  now.value.date().toString(Qt::ISODate) + QLatin1Char(' ') +
                                      now.value.time().toString(),
                                  quoted(now.text))};
        if (now.value < m_stage.field->minimumDateTime() || now.value > m_stage.field->maximumDateTime())
            return Fault{QStringLiteral("holds a moment outside its range"),
                         QStringLiteral("%1, text %2").arg(shownMoment(now.value), quoted(now.text))};
        return std::nullopt;
    }

    bool holds(const StrictDateReader::Reading &reading, const QDateTime &value) const
    {
        if (!m_reader.showsTime())
            return !reading.time && value == firstMomentOf(reading.date);
        return reading.time && value.date() == reading.date && value.time() == *reading.time;
    }

    // Left: the reading of the text shown, or refused and the value before the typing.
    std::optional<Fault> checkLeft(const Snapshot &now) const
    {
        if (now.refused) {
            if (m_stage.field->refusal().isEmpty())
                return Fault{QStringLiteral("refused without a word"), quoted(now.text)};
            const auto kept = [&now](const QDateTime &base) {
                return now.value.toMSecsSinceEpoch() == base.toMSecsSinceEpoch();
            };
            if (!kept(base()) && std::none_of(m_quietBases.begin(), m_quietBases.end(), kept))
                return Fault{QStringLiteral("left refused holding another value than before the typing"),
                             QStringLiteral("text %1 holds %2, before %3")
                                 .arg(quoted(now.text), shownMoment(now.value), shownMoment(base()))};
            return std::nullopt;
        }
        const QList<StrictDateReader::Reading> readings = m_reader.read(now.text, nearYears());
        for (const StrictDateReader::Reading &reading : readings) {
            if (holds(reading, now.value))
                return std::nullopt;
        }
        QStringList read;
        for (const StrictDateReader::Reading &reading : readings)
            read.append(reading.date.toString(Qt::ISODate) +
                        (reading.time ? QLatin1Char(' ') + reading.time->toString() : QString()));
        return Fault{readings.isEmpty()
                         ? QStringLiteral("left holding a value for a text no strict reading takes")
                         : QStringLiteral("left holding a value that is not the reading of its text"),
                     QStringLiteral("text %1 holds %2; read as [%3]")
                         .arg(quoted(now.text), shownMoment(now.value), read.join(QLatin1String(", ")))};
    }

    // A paste that the strict reading takes whole, one way only, is that moment (a day or time that
    // does not exist, or lies outside the range, is refused).
    std::optional<Fault> checkPaste(const QString &pasted, const Snapshot &before, const Snapshot &now) const
    {
        QList<StrictDateReader::Reading> whole;
        for (const StrictDateReader::Reading &reading :
             m_reader.read(pasted, nearYears() + QList<int>{before.value.date().year()})) {
            const bool fits = m_reader.showsTime()
                                  ? reading.time && (m_reader.showsSeconds() || reading.time->second() == 0)
                                  : !reading.time;
            if (fits && !whole.contains(reading))
                whole.append(reading);
        }
        if (whole.size() != 1)
            return std::nullopt;
        const StrictDateReader::Reading &reading = whole.first();
        const QDateTime moment =
            m_reader.showsTime() ? QDateTime(reading.date, *reading.time) : firstMomentOf(reading.date);
        const bool takes = exists(moment) && moment.date() == reading.date &&
                           (!reading.time || moment.time() == *reading.time) &&
                           moment >= m_stage.field->minimumDateTime() &&
                           moment <= m_stage.field->maximumDateTime();
        if (takes && (now.refused || !holds(reading, now.value)))
            return Fault{
                QStringLiteral("a whole date pasted is not that moment"),
                QStringLiteral("%1 is %2, the field holds %3%4, text %5")
                    .arg(quoted(pasted), shownMoment(moment), shownMoment(now.value),
                         now.refused ? QStringLiteral(" refused: ") + m_stage.field->refusal() : QString(),
                         quoted(now.text))};
        if (!takes && !now.refused)
            return Fault{
                QStringLiteral("a whole date pasted that does not exist or lies outside the range is taken"),
                QStringLiteral("%1 → %2, text %3")
                    .arg(quoted(pasted), shownMoment(now.value), quoted(now.text))};
        return std::nullopt;
    }

    FieldKind m_kind;
    StrictDateReader m_reader;
    Stage m_stage;
    // The value when the typing in progress began, and when the field last settled (entered, left,
    // stepped, pasted into).
    std::optional<QDateTime> m_runBase;
    QDateTime m_settled;
    QList<int> m_shownYears;
    // The values at pastes that changed nothing during the typing in progress.
    QList<QDateTime> m_quietBases;
    // The day the calendar picked in the last event.
    std::optional<QDate> m_picked;
    bool m_heard = false;
    // The last click found no point to click on.
    bool m_missed = false;
    int m_runKeys = 0;
    int m_runStart = -1;
    bool m_runDigits = true;
    // The keys typed in the run, and the text before its first.
    QString m_runText;
    QString m_runBefore;
};

} // namespace DateSequence
