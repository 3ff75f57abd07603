#pragma once

#include "ReportRow.h"

#include <QHash>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// The rows of one report build, owned, in the order they were read, and their tree: `link`
// finds each row's parent by kind, table and id through a hash (a parent key naming no row,
// or a link that would close a cycle, leaves the row at the top level), children keep the
// order of the rows. `sumUp` adds every row's figures into the rows above it; a row is shown
// when it or a row below it has a figure other than zero (a group that nets to zero keeps its
// members), title and total rows always.
//
//     ReportRowTree tree;
//     tree.add(ReportRow::Kind::Group, groupId, "ExpendType").setValue("name", typeName);
//     ReportRow &item = tree.add(ReportRow::Kind::Item, itemId, "Expend");
//     item.setParentGroup(groupId, "ExpendType");
//     item.setFigure("sum", sum);
//     tree.link();
//     tree.sumUp({"sum"});
class ReportRowTree
{
public:
    ReportRowTree();
    ~ReportRowTree();
    ReportRowTree(ReportRowTree &&) noexcept;
    ReportRowTree &operator=(ReportRowTree &&) noexcept;

    ReportRow &append(std::unique_ptr<ReportRow> row);
    ReportRow &add(ReportRow::Kind kind, qint64 id = 0, const QString &table = {});
    void reserve(std::size_t count) { m_rows.reserve(count); }

    // Every row, in the order appended.
    const QList<ReportRow *> &rows() const { return m_all; }
    qsizetype size() const { return m_all.size(); }
    ReportRow *find(const ReportRow::Key &key) const;

    // Links the rows into the tree (again, after rows were added).
    void link();
    QList<ReportRow *> roots() const { return m_roots; }
    // Adds each row's named figures into its parent, grandparent... (members into groups; a
    // group's own figures are kept and added too).
    void sumUp(const QStringList &identifiers);
    // The named figures of `total` become the sum of the top-level rows that are not titles or
    // totals.
    void sumInto(ReportRow &total, const QStringList &identifiers) const;

    // Orders every row's children by `less` (stable) and, when `roots` is true, the top level,
    // where title and total rows keep their places.
    void sortLevels(const std::function<bool(const ReportRow &, const ReportRow &)> &less, bool roots = true);

    // Zero rows are hidden unless this is turned off (a journal lists every document).
    void setHidesZeroRows(bool hides) { m_hidesZeroRows = hides; }
    // Rows the filter refuses are not shown either (a page's "groups only" choice).
    void setRowFilter(std::function<bool(const ReportRow &row)> shows)
    {
        m_rowFilter = std::move(shows);
        m_shown.clear();
    }
    bool isShown(const ReportRow &row) const;
    QList<ReportRow *> shownRoots() const;
    QList<ReportRow *> shownChildren(const ReportRow &row) const;
    // The shown rows, each parent before its children.
    QList<ReportRow *> shownDepthFirst() const;
    // The depth of a row below the top level (0 for a root).
    static int depthOf(const ReportRow &row);

private:
    bool computeShown(const ReportRow &row, QHash<const ReportRow *, bool> &memo) const;
    QList<ReportRow *> shownOf(const QList<ReportRow *> &rows) const;
    void appendShown(const QList<ReportRow *> &rows, QList<ReportRow *> &out) const;

    std::vector<std::unique_ptr<ReportRow>> m_rows;
    QList<ReportRow *> m_all;
    QList<ReportRow *> m_roots;
    QHash<ReportRow::Key, ReportRow *> m_byKey;
    bool m_hidesZeroRows = true;
    std::function<bool(const ReportRow &)> m_rowFilter;
    mutable QHash<const ReportRow *, bool> m_shown;
};
