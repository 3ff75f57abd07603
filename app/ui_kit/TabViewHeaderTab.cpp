#include "TabViewHeaderTab.h"

#include "BottomUpGeometry.h"
#include "CustomTabView.h"
#include "StopProgressIcon.h"
#include "TabViewHeader.h"

#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

const QColor TabViewHeaderTab::gradientStartColor = QColor::fromRgbF(0.906f, 0.906f, 0.906f, 1.0f);
const QColor TabViewHeaderTab::gradientEndColor = QColor::fromRgbF(0.8f, 0.8f, 0.8f, 1.0f);

namespace {
constexpr int titlePixelSize = 11;
constexpr qreal outlineWidth = 0.2;

QRectF titleFieldFrame(qreal width)
{
    return QRectF(6, 4, width - 22, 14);
}

QRectF closeButtonFrame(qreal width)
{
    return QRectF(width - 14, 8, 8, 8);
}
} // namespace

TabViewHeaderTab::TabViewHeaderTab(const QRectF &frame, QWidget *parent)
    : QWidget(parent), m_titleField(new QLabel(this)), m_closeButton(new QPushButton(this))
{
    setGeometry(QRectF(frame.x(), frame.y(), frame.width(), tabHeight).toRect());
    adjustControls();
}

void TabViewHeaderTab::adjustControls()
{
    QFont font = m_titleField->font();
    font.setPixelSize(titlePixelSize);
    m_titleField->setFont(font);
    m_titleField->setFrameShape(QFrame::NoFrame);
    m_titleField->setAutoFillBackground(false);
    m_titleField->setFocusPolicy(Qt::NoFocus);
    m_titleField->setTextFormat(Qt::PlainText);
    // Clicks on the title belong to the tab.
    m_titleField->setAttribute(Qt::WA_TransparentForMouseEvents);
    updateTitle();

    m_closeButton->setFlat(true);
    m_closeButton->setFocusPolicy(Qt::NoFocus);
    m_closeButton->setIcon(StopProgressIcon::icon());
    m_closeButton->setIconSize(QSize(8, 8));
    m_closeButton->setStyleSheet(QStringLiteral("QPushButton { border: none; padding: 0px; }"));
    connect(m_closeButton, &QPushButton::clicked, this, [this] {
        auto *tabs = parentWidget() ? qobject_cast<CustomTabView *>(parentWidget()->parentWidget()) : nullptr;
        if (!tabs || tabs->confirmClose(m_position))
            closePage(m_closeButton);
    });
    m_closeButton->raise();
}

void TabViewHeaderTab::updateTitle()
{
    const qreal w = width();
    const QRectF field = BottomUpGeometry::toTopDown(titleFieldFrame(w), height());
    m_titleField->setGeometry(field.toRect());
    m_titleField->setText(
        m_titleField->fontMetrics().elidedText(m_title, Qt::ElideRight, static_cast<int>(field.width())));
    QPalette palette = m_titleField->palette();
    palette.setColor(QPalette::WindowText, m_titleColor);
    m_titleField->setPalette(palette);
    m_closeButton->setGeometry(BottomUpGeometry::toTopDown(closeButtonFrame(w), height()).toRect());
}

void TabViewHeaderTab::changeBound(qreal width, qreal x)
{
    setGeometry(QRectF(x, y(), width, height()).toRect());
    updateTitle();
}

void TabViewHeaderTab::closePage(QObject *)
{
    auto *strip = qobject_cast<TabViewHeader *>(parentWidget());
    if (!strip)
        return;
    hide();
    setParent(nullptr);
    strip->closedSubviewWithAtPosition(m_position);
    deleteLater();
}

void TabViewHeaderTab::mouseReleaseEvent(QMouseEvent *event)
{
    auto *strip = qobject_cast<TabViewHeader *>(parentWidget());
    if (strip && rect().contains(event->position().toPoint()))
        strip->changeActivTab(this);
    update();
}

QPainterPath TabViewHeaderTab::outline(qreal w, qreal h, bool closed)
{
    const qreal s = curveSize;
    const qreal d = curveDelta;
    QPainterPath path;
    path.moveTo(0, 0);
    path.lineTo(0, h - s);
    path.cubicTo(QPointF(0, h - d), QPointF(s - d, h), QPointF(s, h));
    path.lineTo(w - s, h);
    path.cubicTo(QPointF(w - s + d, h), QPointF(w, h - d), QPointF(w, h - s));
    path.lineTo(w, 0);
    if (closed)
        path.closeSubpath();
    return path;
}

void TabViewHeaderTab::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    BottomUpGeometry::flipPainter(painter, height());
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0, gradientStartColor);
    gradient.setColorAt(1, gradientEndColor);
    painter.fillPath(outline(width(), height(), true), gradient);
    // The hairline sits on the tab's edges; drawn half a pixel inside so it is not cut away.
    painter.translate(0.5, 0);
    painter.strokePath(outline(width() - 1, height() - 0.5, false), QPen(Qt::black, outlineWidth));
}
