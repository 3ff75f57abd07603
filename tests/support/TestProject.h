#pragma once

#include <QList>
#include <QString>

class Connector;
struct QMetaObject;

// Project files for tests. Each opens the file on the connector given; false when it failed
// (the connector's getError() tells why).
namespace TestProject {

// `fileName` in a fresh folder of the test run.
QString freshPath(const QString &fileName = QStringLiteral("project.pdb"));
// The tables of the record classes.
bool createTables(Connector &connector, const QList<const QMetaObject *> &recordClasses);
// A new project as the program seeds it (every table, the parameters row, the seed rows) at
// `path`, replacing a file there. Seeding runs once per test process; each call opens a copy.
bool openSeeded(Connector &connector, const QString &path);

} // namespace TestProject
