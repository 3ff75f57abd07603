#pragma once

#include <QHash>
#include <QList>
#include <QString>

class Connector;

// The base cost each product's record held when it was deleted, kept by the project file itself:
// a trigger copies it into a table of its own, so it is kept whatever program deletes the record
// (another process's SQL too) and the stock left behind keeps the value it had. Both are made
// with IF NOT EXISTS when a project is created or opened; earlier versions read such a file
// unchanged, and their deletions are kept too. A product stored again under the number wins.
namespace KeptProductCost {

// The table and the trigger, in one text: nothing is made where the product table holds no
// base cost (the trigger would refuse every deletion), nor where the table cannot be made.
QString statement();

// The kept cost of each of the products that has one, as the record held it; none from a file
// that has never kept costs (made and last opened by an earlier version, or read-only since).
QHash<qint64, double> of(Connector &connector, const QList<qint64> &productIDs);

} // namespace KeptProductCost
