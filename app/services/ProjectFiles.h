#pragma once

#include <ProjectSeed.h>

#include <QString>
#include <QStringList>

class Connector;

// Project files as the program makes and recognises them.
namespace ProjectFiles {

// The record classes of the document layer whose tables a project holds.
ProjectSeed::DocumentRecordClasses documentClasses();

// The tables of a project, in creation order, as their mapping lists name them; kept as a list
// so that start-up need not parse every mapping list before the first window.
const QStringList &projectTables();

// Makes the connector's open check require every table of a project, so that another SQLite
// file with a parameters row is refused as "DB has incorrect format".
void requireProjectTables(Connector &connector);

// "table.column" for every column of the project's records that the open project's tables lack
// (an older file, one another program changed): their values read as 0 or empty.
QStringList missingColumns(Connector &connector);

// Creates a seeded project at `path` and opens it on the connector. The project is seeded into
// a temporary file of the same folder (a `ProjectPart`) and renamed into place only when
// complete, so a failure or a crash never leaves a half-made file under the project's name, and
// a file already there (which the user agreed to replace) stays as it was until the new one is
// whole. Parts killed creations left in that folder are removed first, and the folder is noted
// for the next start. On failure `failure` tells what went wrong.
bool create(Connector &connector, const QString &path, QString *failure);

// At start: removes the parts that killed creations left in the folders of creations since the
// last start, keeping those another running creation still holds.
void removeLeftoversOfEarlierCreations();

} // namespace ProjectFiles
