#pragma once

#include <Decimal.h>

#include <QList>
#include <QString>

// What the stock report reads before it builds its rows: the warehouses that take part (in
// name order, the order of every row's figures), the product groups (in storage order) and
// the products holding a positive quantity on at least one of those warehouses (in name order).
struct StockFigures
{
    struct Warehouse
    {
        qint64 id = 0;
        QString name;
    };

    struct Group
    {
        qint64 id = 0;
        QString name;
        qint64 parentID = 0;
    };

    struct Product
    {
        qint64 id = 0;
        QString name;
        qint64 parentID = 0;
        QString unit;
        Decimal cost;
        // One entry per warehouse, in the order of `warehouses`: quantity, and its value at
        // the base cost rounded to the cent.
        QList<Decimal> amounts;
        QList<Decimal> sums;
    };

    QList<Warehouse> warehouses;
    QList<Group> groups;
    QList<Product> products;
};

// Moved in memory as they are when a list grows (a product carries its lists of figures).
Q_DECLARE_TYPEINFO(StockFigures::Warehouse, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(StockFigures::Group, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(StockFigures::Product, Q_RELOCATABLE_TYPE);
