#include "StyledHeaderCell.h"

#include "PlatformColors.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>

StyledHeaderCell::StyledHeaderCell(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setDefaultAlignment(Qt::AlignCenter);
    setSectionsClickable(true);
}

StyledHeaderCell *StyledHeaderCell::installOn(QTableView *table)
{
    auto *header = new StyledHeaderCell(table);
    table->setHorizontalHeader(header);
    return header;
}

void StyledHeaderCell::drawCell(QPainter &painter, const QRect &frame, const QString &title,
                                Qt::Alignment alignment, const QFont &font, bool highlighted)
{
    painter.save();
    const QRect slice(frame.x(), frame.bottom(), frame.width(), 1);
    const QRect rest(frame.x(), frame.y(), frame.width(), frame.height() - 1);
    QLinearGradient gradient(rest.topLeft(), rest.bottomLeft());
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, QColor::fromRgbF(0.9f, 0.9f, 0.9f, 1.0f));
    painter.fillRect(rest, gradient);
    if (highlighted)
        painter.fillRect(rest, QColor::fromRgbF(0.0f, 0.0f, 0.0f, 0.1f));
    painter.fillRect(slice, QColor::fromRgbF(0.8f, 0.8f, 0.8f, 1.0f));
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(rest.adjusted(0, 1, 0, -1), static_cast<int>(alignment) | Qt::TextSingleLine, title);
    // The right-hand rule spans the header from its top, whatever the frame's y.
    painter.fillRect(QRect(frame.x() + frame.width() - 1, 0, 1, frame.height()), PlatformColors::lightGray());
    painter.restore();
}

void StyledHeaderCell::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    const QString title = model() ? model()->headerData(logicalIndex, orientation()).toString() : QString();
    drawCell(*painter, rect, title, defaultAlignment(), font(), logicalIndex == m_pressedSection);
}

void StyledHeaderCell::mousePressEvent(QMouseEvent *event)
{
    m_pressedSection = logicalIndexAt(event->position().toPoint());
    viewport()->update();
    QHeaderView::mousePressEvent(event);
}

void StyledHeaderCell::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressedSection = -1;
    viewport()->update();
    QHeaderView::mouseReleaseEvent(event);
}
