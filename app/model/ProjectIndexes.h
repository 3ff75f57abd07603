#pragma once

#include <QStringList>

class Connector;

// The indexes a project needs to stay fast at any size: the look-ups of posting (document
// rows, dates, open debts, stock levels, snapshots) and of the reports. Created with IF NOT
// EXISTS whenever a project is created or opened; earlier builds read such files unchanged.
namespace ProjectIndexes {

QStringList statements();

// Creates every index on the connector's open project; true when all of them exist.
bool create(Connector &connector);

} // namespace ProjectIndexes
