#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <Qt>

#include <cstdlib>

// What a user does to a date field in a sequence, written out to be replayed; the field's kind and a
// moment's wall numbers.
namespace DateSequence {

enum class Act {
    Type,
    LoneModifier,
    Paste,
    Click,
    Drag,
    SelectAll,
    Backspace,
    Delete,
    Up,
    Down,
    Left,
    Right,
    Tab,
    Backtab,
    ClickAway,
    TabIn,
    BacktabIn,
    OtherWindow,
    DragOver,
    DoubleClick,
    Wheel,
    PickByKeys,
    PickByClick,
};

// One thing the user does. Click and DoubleClick: `first` is the section; Drag: from character
// `first` to `second`; DragOver: from cursor position `first` to `second`; Type: `first` is the
// keyboard layout, `second` a lone key pressed after each character (0: none); Wheel: `first` is
// +1 or -1; a pick: `text` is the day picked (ISO), `first` 1 where the calendar opens from a click
// on its arrow (0: F4).
struct Event
{
    Act act;
    QString text;
    int first = 0;
    int second = 0;
};

inline const Qt::Key loneKeys[] = {Qt::Key_unknown, Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt,
                                   Qt::Key_AltGr};
inline const char *const loneKeyNames[] = {"", "Shift", "Ctrl", "Alt", "AltGr"};

inline QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

inline QString describe(const Event &event)
{
    switch (event.act) {
    case Act::Type:
        return QStringLiteral("type %1%2%3")
            .arg(quoted(event.text), event.first == 1 ? QStringLiteral(" on AZERTY") : QString(),
                 event.second ? QStringLiteral(" with a lone %1 after each key")
                                    .arg(QLatin1String(loneKeyNames[event.second]))
                              : QString());
    case Act::LoneModifier:
        return QStringLiteral("%1 pressed and released alone").arg(QLatin1String(loneKeyNames[event.first]));
    case Act::Paste:
        return QStringLiteral("Ctrl+V of %1")
            .arg(quoted(event.text.size() > 60 ? event.text.left(60) + "…" : event.text));
    case Act::Click:
        return QStringLiteral("click on section %1").arg(event.first);
    case Act::Drag:
        return QStringLiteral("drag from character %1 to %2").arg(event.first).arg(event.second);
    case Act::SelectAll:
        return QStringLiteral("Ctrl+A");
    case Act::Backspace:
        return QStringLiteral("Backspace");
    case Act::Delete:
        return QStringLiteral("Delete");
    case Act::Up:
        return QStringLiteral("Up");
    case Act::Down:
        return QStringLiteral("Down");
    case Act::Left:
        return QStringLiteral("Left");
    case Act::Right:
        return QStringLiteral("Right");
    case Act::Tab:
        return QStringLiteral("Tab (leaves the field)");
    case Act::Backtab:
        return QStringLiteral("Shift+Tab (leaves the field)");
    case Act::ClickAway:
        return QStringLiteral("click on the next field");
    case Act::TabIn:
        return QStringLiteral("Tab into the field");
    case Act::BacktabIn:
        return QStringLiteral("Shift+Tab into the field");
    case Act::OtherWindow:
        return QStringLiteral("another window activated, then this one again");
    case Act::DragOver:
        return QStringLiteral("drag from cursor position %1 to %2").arg(event.first).arg(event.second);
    case Act::DoubleClick:
        return QStringLiteral("double click on section %1").arg(event.first);
    case Act::Wheel:
        return QStringLiteral("wheel %1")
            .arg(event.first > 0 ? QStringLiteral("up") : QStringLiteral("down"));
    case Act::PickByKeys:
        return QStringLiteral("%1, the calendar's arrow keys to %2, Return")
            .arg(event.first == 1 ? QStringLiteral("a click on the calendar's arrow") : QStringLiteral("F4"),
                 event.text);
    case Act::PickByClick:
        return QStringLiteral("%1, the calendar turned to the month of %2, a click on that day")
            .arg(event.first == 1 ? QStringLiteral("a click on the calendar's arrow") : QStringLiteral("F4"),
                 event.text);
    }
    return {};
}

// The events that must leave text and value as they were, by name; none for the others.
inline QString changingNothing(Act act)
{
    switch (act) {
    case Act::LoneModifier:
        return QStringLiteral("a lone modifier");
    case Act::Click:
        return QStringLiteral("a click on the field");
    case Act::DoubleClick:
        return QStringLiteral("a double click on the field");
    case Act::Drag:
    case Act::DragOver:
        return QStringLiteral("a drag");
    case Act::Tab:
        return QStringLiteral("Tab out");
    case Act::Backtab:
        return QStringLiteral("Shift+Tab out");
    case Act::ClickAway:
        return QStringLiteral("a click away");
    case Act::TabIn:
        return QStringLiteral("Tab in");
    case Act::BacktabIn:
        return QStringLiteral("Shift+Tab in");
    case Act::OtherWindow:
        return QStringLiteral("another window's activation");
    default:
        return {};
    }
}

// A moment the clocks show: valid, and its wall date and time are a moment of the zone.
inline bool exists(const QDateTime &moment)
{
    if (!moment.isValid())
        return false;
    const QDateTime wall(moment.date(), moment.time());
    return wall.isValid() && wall.date() == moment.date() && wall.time() == moment.time();
}

// A date field in a locale: a document's (the short date-and-time format) or a period's (the short date).
struct FieldKind
{
    QLocale locale;
    QString format;
};

// The wall numbers of a moment, a day or time that does not exist among them.
struct Wall
{
    int year, month, day, hour, minute, second;
};

// A number of two digits at least.
inline QString twoDigits(int number)
{
    return QString::number(number).rightJustified(2, QLatin1Char('0'));
}

// The wall time and its offset: an hour the clocks repeat is told apart.
inline QString shownMoment(const QDateTime &moment)
{
    if (!moment.isValid())
        return QStringLiteral("(invalid)");
    const int offset = moment.offsetFromUtc() / 60;
    return moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) +
           (offset < 0 ? QLatin1Char('-') : QLatin1Char('+')) + twoDigits(std::abs(offset) / 60) +
           QLatin1Char(':') + twoDigits(std::abs(offset) % 60);
}

} // namespace DateSequence
