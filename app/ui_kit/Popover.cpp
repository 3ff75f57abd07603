#include "Popover.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

Popover::Popover(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    setFocusPolicy(Qt::StrongFocus);
}

void Popover::setContent(QWidget *content)
{
    if (m_content)
        layout()->removeWidget(m_content);
    m_content = content;
    if (content)
        layout()->addWidget(content);
}

void Popover::showUnder(QWidget *anchor)
{
    m_anchor = anchor;
    if (anchor) {
        // A popover shown from another one stays above it: the anchor's window is its parent.
        if (!parentWidget())
            setParent(anchor->window(), windowFlags());
        adjustSize();
        move(anchor->mapToGlobal(QPoint(0, anchor->height())));
    }
    show();
    raise();
    activateWindow();
}

void Popover::accept()
{
    emit accepted();
    finish();
}

void Popover::reject()
{
    emit rejected();
    finish();
}

void Popover::finish()
{
    m_closing = true;
    close();
    m_closing = false;
    emit closed();
}

void Popover::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Popover::closeEvent(QCloseEvent *event)
{
    // Only OK, Cancel and Esc close a popover.
    if (m_closing)
        event->accept();
    else
        event->ignore();
}

void Popover::paintEvent(QPaintEvent *)
{
    // Frameless, so the popover draws its own edge.
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
