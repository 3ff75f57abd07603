#pragma once

#include "DateSequencePlayer.h"
#include "DateSequenceTexts.h"

#include <QApplication>
#include <QStringList>

#include <random>

// Random events for a date field in a sequence.
namespace DateSequence {

// The next event, drawn at random from what the user can do where the focus is.
class Generator
{
public:
    Generator(const FieldKind &kind, const Moments &moments, std::mt19937 &random)
        : m_kind(kind), m_moments(moments), m_random(random), m_writer(kind),
          m_reader(kind.locale, kind.format)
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
        if (!stage.field->hasFocus()) {
            if (QApplication::focusWidget() == stage.before && below(3) > 0)
                return {Act::TabIn, {}};
            if (QApplication::focusWidget() == stage.after && below(3) > 0)
                return {Act::BacktabIn, {}};
            return below(6) == 0 ? Event{Act::OtherWindow, {}} : Event{Act::Click, {}, below(m_sections)};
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
    int m_sections = 0;
    QStringList m_literals;
};

} // namespace DateSequence
