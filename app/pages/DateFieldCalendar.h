#pragma once

#include <QDate>
#include <QRect>
#include <QWidget>

class QCalendarWidget;

// The month calendar a date field opens from its arrow: a pop-up under the field (over it where the
// screen ends). A day clicked, or chosen with Return, is picked and the pop-up closes; Escape or a
// click elsewhere closes it with nothing picked.
class DateFieldCalendar : public QWidget
{
    Q_OBJECT

public:
    explicit DateFieldCalendar(QWidget *field);

    QCalendarWidget *calendar() const { return m_calendar; }
    // Shows `date` within [first, last]; `arrow` is the field's arrow on the screen.
    void open(const QDate &date, const QDate &first, const QDate &last, const QRect &arrow);

signals:
    void picked(QDate date);
    void closed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void place();

    QCalendarWidget *m_calendar = nullptr;
    QRect m_arrow;
};
