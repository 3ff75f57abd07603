#pragma once

#include <QLineEdit>
#include <QList>
#include <QPoint>

#include <optional>

// Where a click falls on the characters [start, end) of a text box's text as drawn, right to left
// too: the middle of the points whose nearest cursor position is inside them; of one character,
// the point where the nearest position turns from its start to its end. Nothing where none is.
inline std::optional<QPoint> pointOnCharacters(QLineEdit &edit, int start, int end)
{
    const int y = edit.height() / 2;
    QList<int> inside;
    for (int x = 1; x < edit.width(); ++x) {
        const int position = edit.cursorPositionAt(QPoint(x, y));
        if (position > start && position < end)
            inside.append(x);
        const int before = edit.cursorPositionAt(QPoint(x - 1, y));
        if (end - start == 1 &&
            ((before == start && position == end) || (before == end && position == start)))
            inside.append(before == start ? x - 1 : x);
    }
    if (inside.isEmpty())
        return std::nullopt;
    return QPoint(inside.at(inside.size() / 2), y);
}
