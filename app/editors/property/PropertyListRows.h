#pragma once

#include <Decimal.h>
#include <Property.h>

#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

// The rows of the fixed-asset list: the assets still held, in the order the page shows them.
// Four values of a row are edited in memory (depreciating, description, period, residual
// value) and wait there until the list's controller stores them all. No widgets, no storage.
class PropertyListRows
{
public:
    PropertyListRows();
    ~PropertyListRows();
    PropertyListRows(const PropertyListRows &) = delete;
    PropertyListRows &operator=(const PropertyListRows &) = delete;

    // Takes the rows in the order given; the previous rows are handed back so that a view
    // can let go of them before they are deleted.
    std::vector<std::unique_ptr<Property>> replace(std::vector<std::unique_ptr<Property>> rows);
    QList<Property *> properties() const { return m_order; }
    QList<const Property *> constProperties() const;
    int count() const { return static_cast<int>(m_order.size()); }
    // The row's position in the current order, from 0; -1 for a record not listed.
    int positionOf(const QObject *record) const;

    // Whether a column takes edits ("isAmortized", "description", "period", "currentCost").
    static bool isEditable(const QString &identifier);
    // Writes a typed value into the row: a check state, a text, or a number (a text gives the
    // number it begins with, else 0). A period must be a whole number of months above 0 once
    // its fraction is cut off; anything else is refused and the row keeps its value. False
    // when nothing was taken.
    static bool setValue(Property &row, const QString &identifier, const QVariant &value);
    // The same, remembering which stored field of the row the edit changed.
    bool edit(Property &row, const QString &identifier, const QVariant &value);
    // The stored fields edited on the row since the rows were taken or last stored: Apply
    // writes only these, so what posting or another process stored meanwhile stays.
    QStringList editedFields(const Property &row) const { return m_edited.value(&row); }
    void editsStored() { m_edited.clear(); }

    // Orders the rows by "name" (the program's name order), "date", "cost" or "currentCost";
    // any other key keeps the order. Rows with equal keys keep theirs.
    void sort(const QString &key, bool ascending);
    // The sum of the residual values, in list order.
    Decimal totalCurrentCost() const;

    // The export cells of the row at `position` (from 0): number, name, date and time, cost,
    // residual value, "yes"/"no", period, description.
    static QStringList exportCells(int position, const Property &row);

private:
    std::vector<std::unique_ptr<Property>> m_rows;
    QList<Property *> m_order;
    QHash<const Property *, QStringList> m_edited;
};
