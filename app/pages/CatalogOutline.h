#pragma once

#include <QStringList>
#include <QTreeView>

#include <functional>

class RecordTreeItemModel;
class RowHeightDelegate;

// The outline of a catalog page or picker over a RecordTreeItemModel: the styled header,
// group rows drawn as such, drags of rows and drops onto rows or the top level, sorting by
// the header of the columns named sortable (first click ascending, the next one reverses),
// a double click that names the record instead of expanding it, and the opening of a row by
// the item view's `activated` (Return or Enter on the current row, a double click as the
// platform's style has it).
class CatalogOutline : public QTreeView
{
    Q_OBJECT

public:
    using IsGroup = std::function<bool(const QObject &record)>;

    explicit CatalogOutline(QWidget *parent = nullptr);

    void setTreeModel(RecordTreeItemModel *model);
    RecordTreeItemModel *treeModel() const { return m_model; }
    void setSortableColumns(const QStringList &identifiers) { m_sortable = identifiers; }
    // Rows can be dragged and dropped (the model decides what a drop may do).
    void enableDragAndDrop();

    // The ids of the expanded groups, descending only into expanded ones.
    QList<qint64> expandedGroupIds(const IsGroup &isGroup) const;
    // Expands the groups whose ids are given, descending only into those it expanded.
    void expandGroups(const QList<qint64> &ids, const IsGroup &isGroup);
    // The font a row starts from before its own: group rows are drawn bold.
    static QFont rowFont(const QFont &viewFont, const QModelIndex &index);
    // The record of the row at a point of the viewport; nullptr below the last row.
    QObject *recordAt(const QPoint &viewportPoint) const;
    // Space on the current row opens it too, as Return does (lists whose rows open a document).
    void activateOnSpace();
    // Rows share one height, the first row's: every row as tall as the tallest of these cells
    // asks, so that a later row in a larger font (a report's closing line) is not cut.
    void fitRowHeightTo(const QModelIndexList &cells);

signals:
    // A double click on a row: its record and the row's rectangle in viewport coordinates.
    void recordDoubleClicked(QObject *record, const QRect &rowRect);
    // A row opened (`activated`): its record. Pages that open a row's document listen to this
    // one alone, so a double click opens once and the keys open what it opens.
    void recordActivated(QObject *record);

protected:
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option,
                 const QModelIndex &index) const override;

private:
    void onHeaderClicked(int section);
    void collectExpanded(const QModelIndex &parent, const IsGroup &isGroup, QList<qint64> &ids) const;
    void expandBelow(const QModelIndex &parent, const QList<qint64> &ids, const IsGroup &isGroup);

    RecordTreeItemModel *m_model = nullptr;
    RowHeightDelegate *m_rowHeights;
    QStringList m_sortable;
    int m_sortSection = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};
