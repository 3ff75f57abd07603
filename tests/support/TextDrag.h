#pragma once

#include <QLineEdit>
#include <QList>
#include <QPoint>
#include <QTest>

#include <optional>

// Where a click puts a text box's cursor at `position` of its text, right to left too: one of the
// points that put it there, from the middle of them. Nothing where none does.
inline std::optional<QPoint> pointAtPosition(QLineEdit &edit, int position)
{
    const int y = edit.height() / 2;
    QList<int> at;
    for (int x = 0; x < edit.width(); ++x) {
        if (edit.cursorPositionAt(QPoint(x, y)) == position)
            at.append(x);
    }
    if (at.isEmpty())
        return std::nullopt;
    return QPoint(at.at(at.size() / 2), y);
}

// A drag with the left button from cursor position `from` to `to`, as a hand makes one: press,
// move, release. False where the text has no such position.
inline bool dragBetween(QLineEdit &edit, int from, int to)
{
    const std::optional<QPoint> pressed = pointAtPosition(edit, from);
    const std::optional<QPoint> released = pointAtPosition(edit, to);
    if (!pressed || !released)
        return false;
    QTest::mousePress(&edit, Qt::LeftButton, {}, *pressed);
    QTest::mouseMove(&edit, *released);
    QTest::mouseRelease(&edit, Qt::LeftButton, {}, *released);
    return true;
}

// A double click as a mouse sends it: press, release, the double click, release.
inline void doubleClickAt(QLineEdit &edit, QPoint point)
{
    QTest::mouseClick(&edit, Qt::LeftButton, {}, point);
    QTest::mouseDClick(&edit, Qt::LeftButton, {}, point);
    QTest::mouseRelease(&edit, Qt::LeftButton, {}, point);
}
