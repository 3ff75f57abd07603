#include "WrappingRowLayout.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>

WrappingRowLayout::WrappingRowLayout(QWidget *parent) : QLayout(parent) {}

WrappingRowLayout::~WrappingRowLayout()
{
    for (const Entry &entry : std::as_const(m_entries))
        delete entry.item;
}

void WrappingRowLayout::addWidget(QWidget *widget, int stretch, KeepWithNext keep)
{
    insertWidget(count(), widget, stretch, keep);
}

void WrappingRowLayout::insertWidget(int index, QWidget *widget, int stretch, KeepWithNext keep)
{
    addChildWidget(widget);
    m_entries.insert(std::clamp(index, 0, count()),
                     {new QWidgetItem(widget), stretch, keep == KeepWithNext::Yes});
    invalidate();
}

void WrappingRowLayout::addSpacing(int width)
{
    addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum));
}

void WrappingRowLayout::addItem(QLayoutItem *item)
{
    m_entries.append({item, 0, false});
    invalidate();
}

QLayoutItem *WrappingRowLayout::itemAt(int index) const
{
    return index >= 0 && index < count() ? m_entries.at(index).item : nullptr;
}

QLayoutItem *WrappingRowLayout::takeAt(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    QLayoutItem *item = m_entries.takeAt(index).item;
    invalidate();
    return item;
}

int WrappingRowLayout::horizontalGap() const
{
    if (spacing() >= 0)
        return spacing();
    const QWidget *owner = parentWidget();
    return owner ? owner->style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing, nullptr, owner) : 6;
}

QList<QList<WrappingRowLayout::Entry>> WrappingRowLayout::runs() const
{
    QList<QList<Entry>> runs;
    bool joined = false;
    for (const Entry &entry : m_entries) {
        if (entry.item->isEmpty() && !entry.item->spacerItem())
            continue;
        if (!joined || runs.isEmpty())
            runs.append(QList<Entry>());
        runs.last().append(entry);
        joined = entry.keepWithNext;
    }
    return runs;
}

int WrappingRowLayout::runWidth(const QList<Entry> &run) const
{
    int width = 0;
    for (const Entry &entry : run)
        width += entry.item->sizeHint().width();
    return width + horizontalGap() * static_cast<int>(run.size() - 1);
}

int WrappingRowLayout::arrange(const QRect &rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    int top = area.top();
    QList<Entry> line;
    int lineWidth = 0;
    int lineHeight = 0;
    const auto closeLine = [&] {
        if (apply)
            placeLine(line, QRect(area.left(), top, area.width(), lineHeight), lineHeight);
        top += lineHeight + (line.isEmpty() ? 0 : horizontalGap());
        line.clear();
        lineWidth = 0;
        lineHeight = 0;
    };
    for (const QList<Entry> &run : runs()) {
        const bool spacing = run.size() == 1 && run.front().item->spacerItem();
        if (spacing && line.isEmpty())
            continue;
        const int width = runWidth(run);
        if (!line.isEmpty() && lineWidth + horizontalGap() + width > area.width()) {
            closeLine();
            if (spacing)
                continue;
        }
        lineWidth += (line.isEmpty() ? 0 : horizontalGap()) + width;
        for (const Entry &entry : run) {
            lineHeight = std::max(lineHeight, entry.item->sizeHint().height());
            line.append(entry);
        }
    }
    if (!line.isEmpty())
        closeLine();
    const int used = top - area.top() - horizontalGap();
    return std::max(used, 0) + contentsMargins().top() + contentsMargins().bottom();
}

// Natural widths, the line's leftover shared by its stretching items, each centred in height.
void WrappingRowLayout::placeLine(const QList<Entry> &line, const QRect &area, int height) const
{
    int natural = 0;
    int stretches = 0;
    for (const Entry &entry : line) {
        natural += entry.item->sizeHint().width();
        stretches += entry.stretch;
    }
    const int gaps = horizontalGap() * static_cast<int>(line.size() - 1);
    int spare = std::max(area.width() - natural - gaps, 0);
    int x = area.left();
    for (const Entry &entry : line) {
        const QSize hint = entry.item->sizeHint();
        int width = hint.width();
        if (entry.stretch > 0 && stretches > 0) {
            const int share = spare * entry.stretch / stretches;
            width += share;
            spare -= share;
            stretches -= entry.stretch;
        }
        const int itemHeight =
            entry.item->expandingDirections() & Qt::Vertical ? height : std::min(hint.height(), height);
        entry.item->setGeometry(QRect(x, area.top() + (height - itemHeight) / 2, width, itemHeight));
        x += width + horizontalGap();
    }
}

int WrappingRowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize WrappingRowLayout::sizeHint() const
{
    int width = 0;
    int height = 0;
    const QList<QList<Entry>> all = runs();
    for (const QList<Entry> &run : all) {
        width += runWidth(run);
        for (const Entry &entry : run)
            height = std::max(height, entry.item->sizeHint().height());
    }
    width += horizontalGap() * std::max(static_cast<int>(all.size()) - 1, 0);
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

// As narrow as the widest run: the rest goes to further lines, as tall as heightForWidth says.
QSize WrappingRowLayout::minimumSize() const
{
    int width = 0;
    for (const QList<Entry> &run : runs())
        width = std::max(width, runWidth(run));
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), sizeHint().height()};
}

void WrappingRowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}
