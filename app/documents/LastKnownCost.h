#pragma once

#include <Decimal.h>

#include <QHash>
#include <QList>

class Connector;

// The base cost of products no longer stored (another program deleted their records): the
// cost went with the record, but the stock stays and keeps its value. The file keeps what the
// record held when it was deleted (`KeptProductCost`). For a product deleted before the file
// kept costs, what it still holds is the product's last confirmed document (documents post in
// date order): a row that moves stock carries the cost the product had when it was entered, and
// a purchase or a return changed the cost as posting does (`BaseCostStep`), from what it paid
// and the stock held before it; a row's cost from another moment, a typed price or a cost set by
// hand since is not kept anywhere.
class LastKnownCost
{
public:
    // The cost of each of the products, a kept one as the record held it; one with neither a
    // kept cost nor a confirmed document costs nothing. An empty answer when the read failed or
    // no id was given.
    static QHash<qint64, Decimal> of(Connector &connector, const QList<qint64> &productIDs);
};
