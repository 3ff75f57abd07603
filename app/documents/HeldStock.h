#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

class Connector;

// What the warehouses hold of some products, as stored now: read inside a posting's transaction
// to say where an older file's product marked intangible is held, and whether any of it can leave.
class HeldStock
{
public:
    // One read for all `productIDs`; nothing when it failed (the connector has the cause).
    static std::optional<HeldStock> read(Connector &connector, const QList<qint64> &productIDs);

    bool holds(qint64 productID) const { return m_levels.contains(productID); }
    // "8.0 on 'Main', 2.0 on the deleted warehouse #7", a reserve said beside ("3.0 reserved on
    // 'Shop'"): the levels of the product in the order of the warehouses.
    QString where(qint64 productID) const;
    // Whether a warehouse still stored holds more than nothing of it, so that some can be sold,
    // moved or written off from there.
    bool canLeave(qint64 productID) const;

private:
    struct Level
    {
        QString text;
        bool canLeave = false;
    };
    QHash<qint64, QList<Level>> m_levels;
};
