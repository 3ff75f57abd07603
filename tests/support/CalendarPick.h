#pragma once

#include <DateField.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTest>

#include <cstdlib>

// A day picked in a date field's calendar pop-up as a user picks one, with the keys or the mouse.
namespace CalendarPick {

// F4 on the focused field opens the calendar on its day; Right (Left where `days` is below zero)
// as many times as `days`, then Return. False when no calendar opened.
inline bool byKeys(DateField &field, int days)
{
    field.setFocus(Qt::TabFocusReason);
    QTest::keyClick(&field, Qt::Key_F4);
    QCalendarWidget *calendar = field.calendarWidget();
    if (!calendar || !calendar->isVisible())
        return false;
    for (int i = 0; i < std::abs(days); ++i)
        QTest::keyClick(QApplication::focusWidget(), days < 0 ? Qt::Key_Left : Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    return true;
}

// The cell of the day in the month the calendar shows. The month's own day comes after the last
// days of the month before and before the first days of the month after.
inline QModelIndex cellOf(const QTableView &grid, const QLocale &locale, const QDate &day)
{
    const QAbstractItemModel *model = grid.model();
    QModelIndex found;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex cell = model->index(row, column);
            bool number = false;
            if (locale.toInt(cell.data().toString(), &number) != day.day() || !number)
                continue;
            if (day.day() < 15)
                return cell;
            found = cell;
        }
    }
    return found;
}

// A click on the field's arrow opens the calendar; a click on the day's cell picks it. False when
// no calendar opened or it does not show the day's month.
inline bool byClicks(DateField &field, const QDate &day)
{
    QStyleOptionComboBox option;
    option.initFrom(&field);
    option.editable = true;
    const QRect arrow =
        field.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &field);
    QTest::mouseClick(&field, Qt::LeftButton, {}, arrow.center());
    QCalendarWidget *calendar = field.calendarWidget();
    if (!calendar || !calendar->isVisible() || calendar->monthShown() != day.month() ||
        calendar->yearShown() != day.year())
        return false;
    auto *grid = calendar->findChild<QTableView *>();
    const QModelIndex cell = grid ? cellOf(*grid, calendar->locale(), day) : QModelIndex();
    if (!cell.isValid())
        return false;
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    return true;
}

} // namespace CalendarPick
