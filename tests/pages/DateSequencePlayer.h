#pragma once

#include "DateSequenceEvent.h"

#include <CharacterClick.h>
#include <DateField.h>
#include <KeyboardTyping.h>
#include <StrictDateReader.h>
#include <WithLocale.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <optional>
#include <utility>

// A date field on a stage of its own, and the events of a sequence played on it with the rules
// checked after each.
namespace DateSequence {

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

    std::optional<QPoint> pointOn(int start, int end) const { return pointOnCharacters(*edit(), start, end); }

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
        std::optional<Fault> fault;
        if (before.focused && !after.focused &&
            (event.act == Act::Tab || event.act == Act::Backtab || event.act == Act::ClickAway))
            fault = checkLeft(after);
        if (!fault && before.focused && event.act == Act::Paste)
            fault = checkPaste(event.text, before, after);
        if (event.act == Act::Paste || event.act == Act::Up || event.act == Act::Down || !before.focused ||
            !after.focused) {
            m_runBase.reset();
            m_shownYears.clear();
            m_settled = after.value;
        }
        return fault;
    }

private:
    static bool writes(Act act)
    {
        return act == Act::Type || act == Act::Backspace || act == Act::Delete || act == Act::Paste;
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
        case Act::Click: {
            const auto [start, end] = m_stage.sectionSpan(event.first, m_kind.format);
            if (const std::optional<QPoint> point = m_stage.pointOn(start, end))
                QTest::mouseClick(edit, Qt::LeftButton, {}, *point);
            break;
        }
        case Act::Drag: {
            const int size = int(edit->text().size());
            const std::optional<QPoint> from =
                m_stage.pointOn(std::min(event.first, size), std::min(event.first, size) + 1);
            const std::optional<QPoint> to =
                m_stage.pointOn(std::min(event.second, size), std::min(event.second, size) + 1);
            if (from && to) {
                QTest::mousePress(edit, Qt::LeftButton, {}, *from);
                QTest::mouseMove(edit, *to);
                QTest::mouseRelease(edit, Qt::LeftButton, {}, *to);
            }
            break;
        }
        case Act::ClickAway:
            QTest::mouseClick(m_stage.after, Qt::LeftButton, {}, QPoint(10, 10));
            break;
        case Act::OtherWindow:
            QApplication::setActiveWindow(&m_stage.elsewhere);
            QApplication::setActiveWindow(&m_stage.window);
            break;
        default:
            pressKey(event.act);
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
            return !reading.time && value == reading.date.startOfDay();
        return reading.time && value.date() == reading.date && value.time() == *reading.time;
    }

    // Left: the reading of the text shown, or refused and the value before the typing.
    std::optional<Fault> checkLeft(const Snapshot &now) const
    {
        if (now.refused) {
            if (m_stage.field->refusal().isEmpty())
                return Fault{QStringLiteral("refused without a word"), quoted(now.text)};
            if (now.value.toMSecsSinceEpoch() != base().toMSecsSinceEpoch())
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
            m_reader.showsTime() ? QDateTime(reading.date, *reading.time) : reading.date.startOfDay();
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
};

} // namespace DateSequence
