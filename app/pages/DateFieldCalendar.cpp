#include "DateFieldCalendar.h"

#include <QCalendarWidget>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

DateFieldCalendar::DateFieldCalendar(QWidget *field) : QWidget(field, Qt::Popup)
{
    setAttribute(Qt::WA_WindowPropagation);
    m_calendar = new QCalendarWidget(this);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_calendar);
    setFocusProxy(m_calendar);
    const auto pick = [this](QDate date) {
        close();
        emit picked(date);
    };
    connect(m_calendar, &QCalendarWidget::clicked, this, pick);
    connect(m_calendar, &QCalendarWidget::activated, this, pick);
}

void DateFieldCalendar::open(const QDate &date, const QDate &first, const QDate &last, const QRect &arrow)
{
    m_arrow = arrow;
    m_calendar->setDateRange(first, last);
    m_calendar->setSelectedDate(date);
    place();
    show();
    m_calendar->setFocus(Qt::PopupFocusReason);
}

// Under the field, inside the screen it stands on; over the field where there is no room below.
void DateFieldCalendar::place()
{
    const QWidget *field = parentWidget();
    const bool rightToLeft = field->layoutDirection() == Qt::RightToLeft;
    const QSize size = sizeHint();
    QPoint below = field->mapToGlobal(rightToLeft ? field->rect().bottomRight() : field->rect().bottomLeft());
    const QPoint top = field->mapToGlobal(field->rect().topLeft());
    if (rightToLeft)
        below.rx() -= size.width();
    const QScreen *screen = QGuiApplication::screenAt(below);
    const QRect room = (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry();
    QPoint at = below;
    at.setX(std::max(room.left(), std::min(at.x(), room.right() - size.width())));
    if (at.y() + size.height() > room.bottom())
        at.setY(top.y() - size.height());
    at.setY(std::max(room.top(), std::min(at.y(), room.bottom() - size.height())));
    move(at);
    resize(size);
}

// A press on the field's arrow closes the pop-up; it is not passed on to open it again.
void DateFieldCalendar::mousePressEvent(QMouseEvent *event)
{
    if (m_arrow.contains(event->globalPosition().toPoint()))
        setAttribute(Qt::WA_NoMouseReplay);
    QWidget::mousePressEvent(event);
}

void DateFieldCalendar::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    emit closed();
}
