#pragma once

#include <QApplication>
#include <QList>
#include <QTest>
#include <QWidget>

// The road the keyboard's Tab (or Shift+Tab) takes through a window: from the widget that has
// the focus, each key pressed on whatever has it then, as a user presses them, until the focus
// is back where it began or `limit` keys were pressed. The road lists the widget that has the
// focus after each key; a road that closes ends with its start.
struct TabRoad
{
    QWidget *start = nullptr;
    QList<QWidget *> stops;

    static TabRoad walk(bool forward, int limit = 60)
    {
        TabRoad road;
        road.start = QApplication::focusWidget();
        for (int key = 0; road.start && key < limit; ++key) {
            QWidget *focus = QApplication::focusWidget();
            if (!focus)
                break;
            if (forward)
                QTest::keyClick(focus, Qt::Key_Tab);
            else
                QTest::keyClick(focus, Qt::Key_Backtab, Qt::ShiftModifier);
            road.stops.append(QApplication::focusWidget());
            if (road.stops.constLast() == road.start)
                break;
        }
        return road;
    }

    // Presses Tab until the focus is on `target`; false when it is not there within `limit` presses.
    static bool tabTo(const QWidget *target, int limit = 40)
    {
        for (int pressed = 0; pressed <= limit; ++pressed) {
            QWidget *focus = QApplication::focusWidget();
            if (focus == target)
                return true;
            if (!focus)
                return false;
            QTest::keyClick(focus, Qt::Key_Tab);
        }
        return false;
    }

    // The road the other way round: the same stops in reverse order, back at the same start.
    bool isReverseOf(const TabRoad &other) const
    {
        if (start != other.start || stops.size() != other.stops.size() || stops.isEmpty())
            return false;
        for (qsizetype i = 0; i + 1 < stops.size(); ++i) {
            if (stops.at(i) != other.stops.at(other.stops.size() - 2 - i))
                return false;
        }
        return stops.constLast() == start;
    }

    // Back at its start, each stop passed once.
    bool closes() const
    {
        if (stops.isEmpty() || stops.constLast() != start)
            return false;
        for (qsizetype i = 0; i + 1 < stops.size(); ++i) {
            if (stops.indexOf(stops.at(i), i + 1) != -1)
                return false;
        }
        return true;
    }
    // Whether the widget (or a part of it, the line of a date field) took the focus on the way.
    bool reaches(const QWidget *widget) const
    {
        for (const QWidget *stop : stops) {
            if (stop && (stop == widget || widget->isAncestorOf(stop)))
                return true;
        }
        return false;
    }
    // The names of the stops, for a failure message.
    QString describe() const
    {
        QStringList names;
        for (const QWidget *stop : stops)
            names.append(stop ? QString::fromLatin1(stop->metaObject()->className()) + QLatin1Char(':') +
                                    stop->objectName() + QLatin1Char(':') + stop->property("text").toString()
                              : QStringLiteral("(none)"));
        return names.join(QStringLiteral(" > "));
    }
};
