#include "CatalogOutline.h"

#include <KeyActivation.h>
#include <OutlineNotifier.h>
#include <RecordItemRole.h>
#include <RecordTreeItemModel.h>
#include <StyledHeaderCell.h>

#include "RowHeightDelegate.h"

#include <QPainter>

namespace {
const QColor groupRowColor(0xEC, 0xEF, 0xF3);
} // namespace

CatalogOutline::CatalogOutline(QWidget *parent) : QTreeView(parent), m_rowHeights(new RowHeightDelegate(this))
{
    setItemDelegate(m_rowHeights);
    auto *header = new StyledHeaderCell(this);
    setHeader(header);
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    header->setStretchLastSection(false);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    connect(header, &QHeaderView::sectionClicked, this, &CatalogOutline::onHeaderClicked);
    setExpandsOnDoubleClick(false);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    OutlineNotifier::watch(this);
    connect(this, &QTreeView::doubleClicked, this, [this](const QModelIndex &index) {
        if (QObject *record = m_model ? m_model->recordAt(index) : nullptr)
            emit recordDoubleClicked(record, visualRect(index.siblingAtColumn(0)).united(visualRect(index)));
    });
    connect(this, &QAbstractItemView::activated, this, [this](const QModelIndex &index) {
        if (QObject *record = m_model ? m_model->recordAt(index) : nullptr)
            emit recordActivated(record);
    });
}

void CatalogOutline::activateOnSpace()
{
    KeyActivation::install(this, {Qt::Key_Space},
                           [this](const QModelIndex &index) { emit activated(index); });
}

void CatalogOutline::setTreeModel(RecordTreeItemModel *model)
{
    m_model = model;
    setModel(model);
}

void CatalogOutline::enableDragAndDrop()
{
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

void CatalogOutline::onHeaderClicked(int section)
{
    const QString identifier =
        model() ? model()
                      ->headerData(section, Qt::Horizontal, roleNumber(RecordItemRole::ColumnIdentifier))
                      .toString()
                : QString();
    if (!m_sortable.contains(identifier)) {
        // The header flips its indicator on any click; a column without a sort key keeps none.
        header()->setSortIndicator(m_sortSection, m_sortOrder);
        return;
    }
    m_sortOrder = section == m_sortSection && m_sortOrder == Qt::AscendingOrder ? Qt::DescendingOrder
                                                                                : Qt::AscendingOrder;
    m_sortSection = section;
    header()->setSortIndicator(section, m_sortOrder);
    model()->sort(section, m_sortOrder);
}

QList<qint64> CatalogOutline::expandedGroupIds(const IsGroup &isGroup) const
{
    QList<qint64> ids;
    collectExpanded({}, isGroup, ids);
    return ids;
}

void CatalogOutline::collectExpanded(const QModelIndex &parent, const IsGroup &isGroup,
                                     QList<qint64> &ids) const
{
    for (int row = 0; m_model && row < m_model->rowCount(parent); ++row) {
        const QModelIndex index = m_model->index(row, 0, parent);
        const QObject *record = m_model->recordAt(index);
        if (!record || !isGroup(*record) || !isExpanded(index))
            continue;
        ids.append(record->property("id").toLongLong());
        collectExpanded(index, isGroup, ids);
    }
}

void CatalogOutline::expandGroups(const QList<qint64> &ids, const IsGroup &isGroup)
{
    OutlineNotifier::Batch batch;
    expandBelow({}, ids, isGroup);
}

void CatalogOutline::expandBelow(const QModelIndex &parent, const QList<qint64> &ids, const IsGroup &isGroup)
{
    for (int row = 0; m_model && row < m_model->rowCount(parent); ++row) {
        const QModelIndex index = m_model->index(row, 0, parent);
        const QObject *record = m_model->recordAt(index);
        if (!record || !isGroup(*record) || !ids.contains(record->property("id").toLongLong()))
            continue;
        expand(index);
        expandBelow(index, ids, isGroup);
    }
}

void CatalogOutline::fitRowHeightTo(const QModelIndexList &cells)
{
    // A page that draws its cells its own way sets their heights itself.
    if (itemDelegate() != m_rowHeights)
        return;
    const int before = m_rowHeights->floor();
    m_rowHeights->setFloor(0);
    int tallest = 0;
    for (const QModelIndex &cell : cells)
        tallest = std::max(tallest, sizeHintForIndex(cell).height());
    m_rowHeights->setFloor(tallest);
    if (tallest != before)
        scheduleDelayedItemsLayout();
}

QObject *CatalogOutline::recordAt(const QPoint &viewportPoint) const
{
    return m_model ? m_model->recordAt(indexAt(viewportPoint)) : nullptr;
}

QFont CatalogOutline::rowFont(const QFont &viewFont, const QModelIndex &index)
{
    QFont font = viewFont;
    if (index.data(roleNumber(RecordItemRole::GroupRow)).toBool())
        font.setBold(true);
    return font;
}

void CatalogOutline::drawRow(QPainter *painter, const QStyleOptionViewItem &option,
                             const QModelIndex &index) const
{
    if (!index.data(roleNumber(RecordItemRole::GroupRow)).toBool()) {
        QTreeView::drawRow(painter, option, index);
        return;
    }
    painter->fillRect(QRect(0, option.rect.y(), viewport()->width(), option.rect.height()), groupRowColor);
    QStyleOptionViewItem groupOption = option;
    groupOption.font = rowFont(option.font, index);
    groupOption.features &= ~QStyleOptionViewItem::Alternate;
    QTreeView::drawRow(painter, groupOption, index);
}
