#pragma once

#include <QVector>
#include <QtGlobal>

// Which result column of one prepared statement fills which mapped field of one record class,
// found by the columns' names (RecordColumns::placed) and kept with the statement, so a read
// looks names up once per statement rather than once per row. It is found again when SQLite
// prepared the statement anew (the table changed under it) or another reader uses it.
struct ColumnPlacement
{
    struct Place
    {
        int position = 0; // the result column
        int slot = 0;     // 0 the id, i + 1 the mapping list's field i
    };

    quint64 reader = 0; // the RecordColumns it was found for; 0 before the first read
    bool wholeStatement = false;
    int prepares = -1; // SQLite's re-preparations of the statement when it was found
    bool hasId = false;
    QVector<Place> places;
};
