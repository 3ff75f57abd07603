#include "Popover.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int margin = 8;

QRect availableAround(const QRect &globalAnchor, const QWidget *anchor)
{
    QScreen *screen = QGuiApplication::screenAt(globalAnchor.center());
    if (!screen && anchor)
        screen = anchor->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// Along one axis: `start` when [start, start + length) fits in [low, high), else moved in, never
// before `low`.
int shiftedInside(int start, int length, int low, int high)
{
    return qMax(low, qMin(start, high - length));
}

} // namespace

Popover::Popover(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint), m_scroll(new QScrollArea(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(margin, margin, margin, margin);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setBackgroundRole(QPalette::Window);
    // The frame around the content is no stop of the keyboard.
    m_scroll->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_scroll);
    setFocusPolicy(Qt::StrongFocus);
}

void Popover::setContent(QWidget *content)
{
    if (m_content) {
        m_content->removeEventFilter(this);
        m_scroll->takeWidget();
    }
    m_content = content;
    if (content) {
        m_scroll->setWidget(content);
        content->installEventFilter(this);
    }
}

// Shown, the content may ask for more room than it did when it was measured (polished by the
// style, a longer text, a row shown): the popover grows to it rather than cut it off.
bool Popover::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_content && event->type() == QEvent::LayoutRequest && isVisible() && m_anchor &&
        !m_placing && !contentFits())
        placeBelow(m_anchorRect);
    return QWidget::eventFilter(watched, event);
}

bool Popover::contentFits() const
{
    const QSize viewport = m_scroll->viewport()->size();
    const QSize needed = m_content->sizeHint().expandedTo(m_content->minimumSizeHint());
    return needed.width() <= viewport.width() && needed.height() <= viewport.height();
}

void Popover::showUnder(QWidget *anchor)
{
    showUnder(anchor, anchor ? anchor->rect() : QRect());
}

void Popover::showUnder(QWidget *anchor, const QRect &anchorRect)
{
    m_anchor = anchor;
    if (anchor) {
        // A popover shown from another one stays above it: the anchor's window is its parent.
        if (!parentWidget())
            setParent(anchor->window(), windowFlags());
        m_anchorRect = QRect(anchor->mapToGlobal(anchorRect.topLeft()), anchorRect.size());
        placeBelow(m_anchorRect);
    }
    show();
    raise();
    activateWindow();
    takeFocus();
}

// The keys go to the popover, never to the button behind that opened it, and each showing starts
// at the content's first field (not at a button pressed the last time).
void Popover::takeFocus()
{
    for (QWidget *next = nextInFocusChain(); next && next != this; next = next->nextInFocusChain()) {
        if (m_content && m_content->isAncestorOf(next) && next->isVisibleTo(this) && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::PopupFocusReason);
            return;
        }
    }
    setFocus(Qt::PopupFocusReason);
}

void Popover::placeBelow(const QRect &globalAnchor)
{
    const QScopedValueRollback placing(m_placing, true);
    // Measured as the style will draw it, not as it stood before its first showing.
    if (m_content)
        m_content->ensurePolished();
    const QSize content = m_content ? m_content->sizeHint()
                                          .expandedTo(m_content->minimumSizeHint())
                                          .expandedTo(m_content->minimumSize())
                                    : QSize(0, 0);
    QSize wanted = (content + QSize(2 * margin, 2 * margin)).expandedTo(minimumSizeHint());
    const QRect screen = availableAround(globalAnchor, m_anchor);
    if (screen.isEmpty()) {
        resize(wanted);
        move(globalAnchor.bottomLeft() + QPoint(0, 1));
        return;
    }
    if (wanted.height() > screen.height())
        wanted.rwidth() += m_scroll->verticalScrollBar()->sizeHint().width();
    const QSize size = wanted.boundedTo(screen.size());
    const int below = globalAnchor.bottom() + 1;
    const int above = globalAnchor.top() - size.height();
    int y = below;
    if (below + size.height() > screen.bottom() + 1)
        y = above >= screen.top() ? above
                                  : shiftedInside(below, size.height(), screen.top(), screen.bottom() + 1);
    const int x = shiftedInside(globalAnchor.left(), size.width(), screen.left(), screen.right() + 1);
    resize(size);
    move(x, y);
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
    const bool wasActive = isActiveWindow();
    m_closing = true;
    close();
    m_closing = false;
    // The keys go back to the window the popover was opened from.
    if (wasActive && m_anchor && m_anchor->isVisible())
        m_anchor->window()->activateWindow();
    emit closed();
}

bool Popover::pressDefaultButton()
{
    if (!m_content)
        return false;
    const QList<QPushButton *> buttons = m_content->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->isDefault() && button->isVisible() && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return false;
}

void Popover::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier && pressDefaultButton())
        return;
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

// Frameless, so the popover moves when its background is dragged.
void Popover::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragOffset = event->globalPosition().toPoint() - frameGeometry().topLeft();
    QWidget::mousePressEvent(event);
}

void Popover::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPosition().toPoint() - m_dragOffset);
    QWidget::mouseMoveEvent(event);
}
