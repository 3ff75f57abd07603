#pragma once

#include "SqliteHandles.h"

#include <QString>
#include <QStringList>

// The open check of a project file on a connection of its own: the file opens read-write
// without being made, holds the first parameters row and every required table. It touches
// nothing but the file, so it may run on another thread.
class ProjectProbe
{
public:
    struct Result
    {
        DatabaseHandle handle; // the probed connection; null when the file is refused
        QString error;         // why it was refused
        qint64 version = 0;    // the parameters row's id, once it was read
    };

    ProjectProbe(QStringList requiredTables, int busyTimeout);

    // A missing path is refused before SQLite sees it.
    Result open(const QString &path) const;
    Result probe(const QString &path) const;
    const QStringList &requiredTables() const { return m_requiredTables; }

private:
    bool holdsProjectTables(sqlite3 *db, Result &result) const;
    bool holdsRequiredTables(sqlite3 *db) const;

    QStringList m_requiredTables;
    int m_busyTimeout;
};

// Opens a connection with SQLite's flags; null (and the code in `result`) when it fails.
DatabaseHandle openDatabase(const QString &path, int flags, int *result);
