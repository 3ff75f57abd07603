#include "ReportRowTree.h"

#include "CatalogTree.h"

#include <QSet>

#include <algorithm>

ReportRowTree::ReportRowTree() = default;
ReportRowTree::~ReportRowTree() = default;
ReportRowTree::ReportRowTree(ReportRowTree &&) noexcept = default;
ReportRowTree &ReportRowTree::operator=(ReportRowTree &&) noexcept = default;

ReportRow &ReportRowTree::append(std::unique_ptr<ReportRow> row)
{
    ReportRow &added = *row;
    m_rows.push_back(std::move(row));
    m_all.append(&added);
    m_roots.append(&added);
    m_shown.clear();
    return added;
}

ReportRow &ReportRowTree::add(ReportRow::Kind kind, qint64 id, const QString &table)
{
    return append(std::make_unique<ReportRow>(kind, id, table));
}

ReportRow *ReportRowTree::find(const ReportRow::Key &key) const
{
    return m_byKey.value(key);
}

void ReportRowTree::link()
{
    m_byKey = CatalogTree::firstByKey<ReportRow::Key>(
        m_all, [](ReportRow *row) { return row->key(); }, [](ReportRow *) { return true; });
    for (ReportRow *row : m_all) {
        row->setParentNode(nullptr);
        row->setChildren({});
    }
    // A link is made only when the parent's own chain of links made so far does not lead back
    // to the row: the link that would close a cycle is the one refused.
    const auto placeOf = [this](ReportRow *row) -> CatalogTree::Place<ReportRow> {
        ReportRow *parent = row->parentKey() ? m_byKey.value(*row->parentKey()) : nullptr;
        for (ReportRow *above = parent; above; above = above->parentNode()) {
            if (above == row)
                return nullptr;
        }
        return parent;
    };
    m_roots =
        CatalogTree::buildOrdered(m_all, placeOf, [](ReportRow *parent, const QList<ReportRow *> &children) {
            parent->setChildren(children);
        });
    m_shown.clear();
}

void ReportRowTree::sumUp(const QStringList &identifiers)
{
    // Deepest rows first, so each group has its members' sums before it adds into its own parent.
    QList<ReportRow *> ordered;
    ordered.reserve(m_all.size());
    QList<ReportRow *> stack = m_roots;
    while (!stack.isEmpty()) {
        ReportRow *row = stack.takeLast();
        ordered.append(row);
        stack.append(row->children());
    }
    for (auto it = ordered.crbegin(); it != ordered.crend(); ++it) {
        ReportRow *parent = (*it)->parentNode();
        if (!parent)
            continue;
        for (const QString &identifier : identifiers) {
            if ((*it)->hasFigure(identifier))
                parent->addFigure(identifier, (*it)->figure(identifier));
        }
    }
    m_shown.clear();
}

void ReportRowTree::sumInto(ReportRow &total, const QStringList &identifiers) const
{
    for (const QString &identifier : identifiers) {
        Decimal sum;
        for (const ReportRow *root : m_roots) {
            if (root != &total &&
                (root->kind() == ReportRow::Kind::Group || root->kind() == ReportRow::Kind::Item))
                sum += root->figure(identifier);
        }
        total.setFigure(identifier, sum);
    }
    m_shown.clear();
}

void ReportRowTree::sortLevels(const std::function<bool(const ReportRow &, const ReportRow &)> &less,
                               bool roots)
{
    const auto byLess = [&less](const ReportRow *a, const ReportRow *b) { return less(*a, *b); };
    for (ReportRow *row : m_all) {
        QList<ReportRow *> children = row->children();
        std::stable_sort(children.begin(), children.end(), byLess);
        row->setChildren(children);
    }
    if (roots) {
        QList<qsizetype> places;
        QList<ReportRow *> movable;
        for (qsizetype i = 0; i < m_roots.size(); ++i) {
            const ReportRow::Kind kind = m_roots.at(i)->kind();
            if (kind != ReportRow::Kind::Title && kind != ReportRow::Kind::Total) {
                places.append(i);
                movable.append(m_roots.at(i));
            }
        }
        std::stable_sort(movable.begin(), movable.end(), byLess);
        for (qsizetype i = 0; i < places.size(); ++i)
            m_roots[places.at(i)] = movable.at(i);
    }
    m_shown.clear();
}

bool ReportRowTree::computeShown(const ReportRow &row, QHash<const ReportRow *, bool> &memo) const
{
    const auto known = memo.constFind(&row);
    if (known != memo.constEnd())
        return *known;
    bool shown = !m_hidesZeroRows || row.kind() == ReportRow::Kind::Title ||
                 row.kind() == ReportRow::Kind::Total || row.hasNonZeroFigure();
    // Every child is judged, so the memo holds the whole subtree.
    for (const ReportRow *child : row.children())
        shown = computeShown(*child, memo) || shown;
    if (shown && m_rowFilter && !m_rowFilter(row))
        shown = false;
    memo.insert(&row, shown);
    return shown;
}

bool ReportRowTree::isShown(const ReportRow &row) const
{
    if (m_shown.isEmpty() && !m_all.isEmpty()) {
        for (const ReportRow *root : m_roots)
            computeShown(*root, m_shown);
    }
    return m_shown.value(&row, false);
}

QList<ReportRow *> ReportRowTree::shownOf(const QList<ReportRow *> &rows) const
{
    QList<ReportRow *> shown;
    shown.reserve(rows.size());
    for (ReportRow *row : rows) {
        if (isShown(*row))
            shown.append(row);
    }
    return shown;
}

QList<ReportRow *> ReportRowTree::shownRoots() const
{
    return shownOf(m_roots);
}

QList<ReportRow *> ReportRowTree::shownChildren(const ReportRow &row) const
{
    return shownOf(row.children());
}

void ReportRowTree::appendShown(const QList<ReportRow *> &rows, QList<ReportRow *> &out) const
{
    for (ReportRow *row : shownOf(rows)) {
        out.append(row);
        appendShown(row->children(), out);
    }
}

QList<ReportRow *> ReportRowTree::shownDepthFirst() const
{
    QList<ReportRow *> out;
    out.reserve(m_all.size());
    appendShown(m_roots, out);
    return out;
}

int ReportRowTree::depthOf(const ReportRow &row)
{
    int depth = 0;
    for (const ReportRow *above = row.parentNode(); above; above = above->parentNode())
        ++depth;
    return depth;
}
