#pragma once

#include "StatementRow.h"

#include <Decimal.h>

#include <QHashFunctions>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

// One row of a report: its kind (title, group, item, total), the id of what it shows with the
// table that id belongs to, the key of its parent row, shown values (texts, dates) and named
// `Decimal` figures, all answered by `valueForIdentifier`. Rows are read from set-based SQL
// into a `ReportRowTree`, which links them and sums figures up the tree.
class ReportRow : public QObject, public StatementRow
{
    Q_OBJECT

public:
    enum class Kind { Title, Group, Item, Total };

    // What makes a row findable as a parent: kind, table ("Stock", "ProductGroup"...) and id.
    struct Key
    {
        Kind kind = Kind::Item;
        QString table;
        qint64 id = 0;

        friend bool operator==(const Key &a, const Key &b)
        {
            return a.kind == b.kind && a.id == b.id && a.table == b.table;
        }
    };

    explicit ReportRow(Kind kind = Kind::Item, qint64 id = 0, QString table = {});
    ~ReportRow() override;

    Kind kind() const { return m_key.kind; }
    qint64 id() const { return m_key.id; }
    // For rows filled by key from a statement (the id comes with the row's values).
    void setId(qint64 id) { m_key.id = id; }
    QString table() const { return m_key.table; }
    const Key &key() const { return m_key; }
    bool isTitleRow() const override { return m_key.kind == Kind::Title; }
    bool isGroupOrTotal() const { return m_key.kind == Kind::Group || m_key.kind == Kind::Total; }

    // The row this one hangs under (nothing: the top level).
    const std::optional<Key> &parentKey() const { return m_parentKey; }
    void setParentKey(const Key &key) { m_parentKey = key; }
    // Under the group row of that table and id.
    void setParentGroup(qint64 id, const QString &table = {}) { m_parentKey = Key{Kind::Group, table, id}; }

    // A shown value (a text, a date, a whole number), replacing one of the same identifier.
    void setValue(const QString &identifier, const QVariant &value);
    // A figure (money, amount, rate); figure() of one never set is zero.
    void setFigure(const QString &identifier, const Decimal &value);
    void addFigure(const QString &identifier, const Decimal &value);
    Decimal figure(const QString &identifier) const;
    bool hasFigure(const QString &identifier) const;
    // True when some figure is not zero (NaN counts as not zero: it is shown, not hidden).
    bool hasNonZeroFigure() const;

    // "name" and "id" are values like the others; a figure answers as a `Decimal`; an
    // identifier the row does not hold answers the empty text.
    QVariant valueForIdentifier(const QString &identifier) const override;
    QString name() const;

    // Tree links, made by ReportRowTree::link (never owning).
    ReportRow *parentNode() const { return m_parentNode; }
    void setParentNode(ReportRow *parent) { m_parentNode = parent; }
    const QList<ReportRow *> &children() const { return m_children; }
    void setChildren(const QList<ReportRow *> &children) { m_children = children; }

private:
    Key m_key;
    std::optional<Key> m_parentKey;
    // Few entries per row: flat lists keep a row small (thousands of rows per report).
    std::vector<std::pair<QString, QVariant>> m_values;
    std::vector<std::pair<QString, Decimal>> m_figures;
    ReportRow *m_parentNode = nullptr;
    QList<ReportRow *> m_children;
};

inline size_t qHash(const ReportRow::Key &key, size_t seed = 0)
{
    return qHashMulti(seed, static_cast<int>(key.kind), key.table, key.id);
}
