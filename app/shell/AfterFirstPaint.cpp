#include "AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

AfterFirstPaint::AfterFirstPaint(QWidget &window, std::function<void()> done, QObject *parent)
    : QObject(parent), m_window(window), m_done(std::move(done))
{}

void AfterFirstPaint::arm()
{
    if (m_window.isVisible()) {
        QTimer::singleShot(0, this, [this] { m_done(); });
        return;
    }
    m_armed = true;
    m_window.winId();
    if (QWindow *handle = m_window.windowHandle()) {
        handle->removeEventFilter(this);
        handle->installEventFilter(this);
    }
}

bool AfterFirstPaint::eventFilter(QObject *watched, QEvent *event)
{
    if (!m_armed || event->type() != QEvent::Expose)
        return false;
    // Delivered here so the callback can follow the paint in the same turn.
    watched->event(event);
    if (!static_cast<QWindow *>(watched)->isExposed())
        return true;
    m_armed = false;
    watched->removeEventFilter(this);
    m_done();
    return true;
}
