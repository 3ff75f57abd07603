#include "ElidedCellTips.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

void ElidedCellTips::install(QAbstractItemView &view)
{
    view.setTextElideMode(Qt::ElideMiddle);
    view.viewport()->installEventFilter(new ElidedCellTips(view));
}

ElidedCellTips::ElidedCellTips(QAbstractItemView &view) : QObject(&view), m_view(view) {}

QString ElidedCellTips::tipFor(const QAbstractItemView &view, const QModelIndex &index)
{
    if (!index.isValid() || !index.data(Qt::ToolTipRole).toString().isEmpty())
        return {};
    const QString text = index.data(Qt::DisplayRole).toString();
    if (text.isEmpty())
        return {};
    const QVariant fontData = index.data(Qt::FontRole);
    const QFont font = fontData.canConvert<QFont>() ? fontData.value<QFont>() : view.font();
    const QStyle *style = view.style() ? view.style() : QApplication::style();
    // The item view draws a text inside this margin on either side.
    const int margins = 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1);
    int room = view.visualRect(index).width() - margins;
    if (!index.data(Qt::DecorationRole).isNull())
        room -= view.iconSize().isValid() ? view.iconSize().width() + margins
                                          : style->pixelMetric(QStyle::PM_SmallIconSize) + margins;
    return QFontMetrics(font).horizontalAdvance(text) > room ? text : QString();
}

bool ElidedCellTips::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip || watched != m_view.viewport())
        return false;
    const auto *help = static_cast<QHelpEvent *>(event);
    const QModelIndex index = m_view.indexAt(help->pos());
    const QString tip = tipFor(m_view, index);
    if (tip.isEmpty())
        return false;
    QToolTip::showText(help->globalPos(), tip, m_view.viewport(), m_view.visualRect(index));
    return true;
}
