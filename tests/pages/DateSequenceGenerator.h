#pragma once

#include "DateSequencePlayer.h"
#include "DateSequenceTexts.h"

#include <MonthNames.h>

#include <QApplication>
#include <QStringList>

#include <deque>
#include <random>

// Random events for a date field in a sequence.
namespace DateSequence {

// The next event, drawn at random from what the user can do where the focus is.
class Generator
{
public:
    Generator(const FieldKind &kind, const Moments &moments, std::mt19937 &random)
        : m_kind(kind), m_moments(moments), m_random(random), m_writer(kind),
          m_reader(kind.locale, kind.format),
          m_otherShapes(StrictDateReader::otherShapes(kind.locale, kind.format))
    {
        for (const StrictDateReader::Piece &piece : StrictDateReader::piecesOf(kind.format)) {
            if (piece.section)
                ++m_sections;
            else if (!piece.text.trimmed().isEmpty())
                m_literals.append(piece.text.trimmed());
        }
    }

    Event next(Stage &stage)
    {
        if (!m_queued.empty()) {
            const Event queued = m_queued.front();
            m_queued.pop_front();
            return queued;
        }
        if (!stage.field->hasFocus()) {
            if (QApplication::focusWidget() == stage.before && below(3) > 0)
                return {Act::TabIn, {}};
            if (QApplication::focusWidget() == stage.after && below(3) > 0)
                return {Act::BacktabIn, {}};
            if (below(8) == 0)
                return pick(stage, 1);
            return below(6) == 0 ? Event{Act::OtherWindow, {}} : Event{Act::Click, {}, below(m_sections)};
        }
        // A road of a few events at times: what a user does in turn to reach a place the single
        // events seldom reach.
        if (below(4) == 0) {
            road(stage);
            return next(stage);
        }
        const int size = int(stage.edit()->text().size());
        const struct
        {
            Act act;
            int weight;
        } choices[] = {
            {Act::Type, 30},     {Act::Paste, 10},    {Act::Click, 12},    {Act::Drag, 3},
            {Act::SelectAll, 4}, {Act::Backspace, 6}, {Act::Delete, 3},    {Act::Up, 4},
            {Act::Down, 4},      {Act::Left, 2},      {Act::Right, 2},     {Act::LoneModifier, 3},
            {Act::Tab, 5},       {Act::Backtab, 3},   {Act::ClickAway, 4}, {Act::OtherWindow, 2},
        };
        int total = 0;
        for (const auto &choice : choices)
            total += choice.weight;
        int pick = below(total);
        Act act = Act::Type;
        for (const auto &choice : choices) {
            if (pick < choice.weight) {
                act = choice.act;
                break;
            }
            pick -= choice.weight;
        }
        switch (act) {
        case Act::Type:
            return {act, typed(), below(4) == 0 ? 1 : 0, below(7) == 0 ? 1 + below(4) : 0};
        case Act::Paste:
            return {act, pasted()};
        case Act::Click:
            return {act, {}, below(m_sections)};
        case Act::Drag:
            return {act, {}, below(size + 1), below(size + 1)};
        case Act::LoneModifier:
            return {act, {}, 1 + below(4)};
        default:
            return {act, {}};
        }
    }

private:
    int below(int bound) { return bound <= 1 ? 0 : std::uniform_int_distribution(0, bound - 1)(m_random); }

    void queue(const Event &event) { m_queued.push_back(event); }

    int sectionOf(const QString &letters) const
    {
        int index = 0;
        for (const StrictDateReader::Piece &piece : StrictDateReader::piecesOf(m_kind.format)) {
            if (!piece.section)
                continue;
            if (letters.contains(piece.text.at(0)))
                return index;
            ++index;
        }
        return -1;
    }

    void road(Stage &stage)
    {
        switch (below(8)) {
        case 0:
        case 1:
            return dragThenKeys(stage);
        case 6:
            return monthNamed();
        case 2:
            return hourRetyped();
        case 3:
            return dateStepped();
        case 4:
            return picked(stage);
        case 5:
            return nothingPasted();
        default:
            if (below(2) == 0)
                queue({Act::SelectAll, {}});
            queue({Act::Paste, otherShape()});
        }
    }

    // A drag over all of a section or a part of it, or from one section into the next, backwards at
    // times, or a double click on one; then digits or steps.
    void dragThenKeys(Stage &stage)
    {
        const std::optional<QList<std::pair<int, int>>> spans =
            sectionSpans(stage.edit()->text(), m_kind.format);
        if (!spans || spans->isEmpty())
            return queue({Act::Click, {}, below(m_sections)});
        const int section = below(int(spans->size()));
        auto [from, to] = spans->at(section);
        switch (below(4)) {
        case 0:
            break;
        case 1:
            if (to - from > 1)
                (below(2) == 0 ? to : from) = from + 1;
            break;
        case 2:
            if (section + 1 < int(spans->size()))
                to = spans->at(section + 1).first + 1;
            break;
        default:
            return queue({Act::DoubleClick, {}, section});
        }
        if (below(3) == 0)
            std::swap(from, to);
        queue({Act::DragOver, {}, from, to});
        for (int keys = 1 + below(3); keys > 0; --keys) {
            switch (below(6)) {
            case 0:
                queue({below(2) == 0 ? Act::Up : Act::Down, {}});
                break;
            case 1:
                queue({Act::Wheel, {}, below(2) == 0 ? 1 : -1});
                break;
            default:
                queue({Act::Type, QString::number(below(10))});
            }
        }
    }

    // A click on the hour of a twelve-hour field and one or two digits.
    void hourRetyped()
    {
        const int hour = sectionOf(QStringLiteral("h"));
        if (hour < 0 || sectionOf(QStringLiteral("Aa")) < 0)
            return queue({Act::Click, {}, below(m_sections)});
        queue({Act::Click, {}, hour});
        for (int keys = 1 + below(2); keys > 0; --keys)
            queue({Act::Type, QString::number(below(10))});
    }

    // A click on the month and a month's name typed there: the locale's or the English one, short
    // or long, whose letters may begin an AM/PM word ("Sep", "Apr").
    void monthNamed()
    {
        const int month = sectionOf(QStringLiteral("M"));
        if (month < 0)
            return queue({Act::Click, {}, below(m_sections)});
        const QStringList names = MonthNames::of(m_kind.locale, 1 + below(12));
        queue({Act::Click, {}, month});
        if (!names.isEmpty())
            queue({Act::Type, names.at(below(int(names.size())))});
    }

    // A day a month or a year from a day the clocks skip in part or whole, pasted at times; its month
    // or year stepped toward that day.
    void dateStepped()
    {
        const bool month = below(2) == 0;
        const int direction = below(2) == 0 ? 1 : -1;
        if (m_moments.hasGaps() && below(3) > 0) {
            const Moments::Gap &gap = m_moments.anyGap(m_random);
            const QDate from = month ? gap.day.addMonths(-direction) : gap.day.addYears(-direction);
            queue({Act::Paste, m_writer.inFormat(
                                   {from.year(), from.month(), from.day(), below(24), below(60), 0}, true)});
        }
        queue({Act::Click, {}, sectionOf(month ? QStringLiteral("M") : QStringLiteral("y"))});
        for (int steps = 1 + below(2); steps > 0; --steps) {
            if (below(3) == 0)
                queue({Act::Wheel, {}, direction});
            else
                queue({direction > 0 ? Act::Up : Act::Down, {}});
        }
    }

    // A calendar pick of a day the clocks skip in part or whole, or near one; first, at times, a
    // date pasted a few days before it at a time the clocks skip there.
    void picked(Stage &stage)
    {
        if (m_reader.showsTime() && m_moments.hasGaps() && below(2) == 0) {
            const Moments::Gap &gap = m_moments.anyGap(m_random);
            const QTime inside = gap.start.addSecs(std::min(gap.seconds, 86400 - 60) / 2 / 60 * 60);
            const QDate from = gap.day.addDays(-1 - below(6));
            queue({Act::Paste,
                   m_writer.inFormat(
                       {from.year(), from.month(), from.day(), inside.hour(), inside.minute(), 0}, true)});
            queue({below(2) == 0 ? Act::PickByKeys : Act::PickByClick, gap.day.toString(Qt::ISODate),
                   below(2)});
            return;
        }
        queue(pick(stage, below(2)));
    }

    Event pick(Stage &stage, int fromArrow)
    {
        const QDate from = stage.field->date();
        const QDate day = m_moments.dayToPick(m_random, from, stage.field->minimumDateTime().date(),
                                              stage.field->maximumDateTime().date());
        const bool near = std::abs(from.daysTo(day)) < 60;
        return {near && below(2) == 0 ? Act::PickByKeys : Act::PickByClick, day.toString(Qt::ISODate),
                fromArrow};
    }

    // Nothing, or a word, pasted; after a digit typed at times.
    void nothingPasted()
    {
        static const QStringList words = {"", "", "hello", "foo", "Ж", "nada"};
        if (below(2) == 0) {
            queue({Act::Click, {}, below(m_sections)});
            queue({Act::Type, QString::number(below(10))});
        }
        queue({Act::Paste, words.at(below(int(words.size())))});
    }

    // A whole date in a shape keys typed over the whole field take: a comma after the year, the
    // month's name.
    QString otherShape()
    {
        if (m_otherShapes.isEmpty())
            return whole();
        const QString &shape = m_otherShapes.at(below(int(m_otherShapes.size())));
        Wall wall = m_moments.any(m_random);
        wall.second = 0;
        return m_writer.inShape(wall, shape);
    }

    // A whole date in one of the shapes a strict reading takes.
    QString whole()
    {
        const Wall wall = m_moments.any(m_random);
        const bool time = m_reader.showsTime();
        switch (below(5)) {
        case 0:
        case 1:
            return m_writer.inFormat(wall, false);
        case 2:
            return m_writer.inFormat(wall, true);
        case 3:
            return Writer::iso(wall, time, time && m_reader.showsSeconds(), below(2) == 0);
        default:
            return m_writer.digits(wall, below(2) == 0, time, m_reader.showsSeconds());
        }
    }

    // A part of a date: a number, a year, a month's name, an AM/PM word, a separator, a time, the
    // beginning of a whole date.
    QString part()
    {
        const QLocale &locale = m_kind.locale;
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const int month = 1 + below(12);
        switch (below(9)) {
        case 0:
            return QString::number(below(32));
        case 1:
            return Writer::two(below(60));
        case 2:
            return QString::number(below(2) == 0 ? 1990 + below(50) : below(100));
        case 3:
            return below(2) == 0
                       ? locale.monthName(month, below(2) == 0 ? QLocale::ShortFormat : QLocale::LongFormat)
                       : english.monthName(month, QLocale::ShortFormat);
        case 4:
            return below(3) == 0 ? QStringLiteral("PM") : (below(2) == 0 ? locale.amText() : locale.pmText());
        case 5:
            return m_literals.isEmpty() ? QStringLiteral("/") : m_literals.at(below(int(m_literals.size())));
        case 6:
            return QStringLiteral("%1:%2").arg(below(24)).arg(Writer::two(below(60)));
        case 7:
            return locale.toString(below(32));
        default: {
            const QString date = whole();
            return date.left(1 + below(int(date.size())));
        }
        }
    }

    QString junk()
    {
        static const QStringList words = {"x", "3x", "Ж", "foo", "9912s", "-", "99999999", "0", " "};
        switch (below(4)) {
        case 0:
            return QStringLiteral("3f5a9c0e1b7d2f48").repeated(1 + below(8));
        case 1:
            return whole() + (below(2) == 0 ? QStringLiteral("Z") : QStringLiteral(" morgen"));
        default:
            return words.at(below(int(words.size())));
        }
    }

    QString typed()
    {
        const int pick = below(20);
        return pick < 9 ? part() : pick < 16 ? whole() : junk();
    }

    QString pasted()
    {
        const int pick = below(10);
        return pick < 5 ? whole() : pick < 8 ? part() : junk();
    }

    FieldKind m_kind;
    const Moments &m_moments;
    std::mt19937 &m_random;
    Writer m_writer;
    StrictDateReader m_reader;
    QStringList m_otherShapes;
    int m_sections = 0;
    QStringList m_literals;
    std::deque<Event> m_queued;
};

} // namespace DateSequence
