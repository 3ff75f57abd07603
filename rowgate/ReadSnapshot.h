#pragma once

#include <QtGlobal>

class Connector;

// Reads that must agree with each other (a report's statements) see one state of the project:
// the guard opens a deferred read transaction when none is open and ends it when it goes out of
// scope. It never takes the write lock, so another process waits for it only to commit; inside
// a writer's transaction or another snapshot it does nothing, and never ends what it did not
// begin. A write of this connection while the guard lives ends the snapshot first (a read
// transaction cannot take the write lock safely); `stayedWhole()` then answers false and what was
// read may mix the states before and after that write.
//
//     ReadSnapshot snapshot(connector);
//     readCash(connector);
//     readParties(connector); // the same state as the cash
class ReadSnapshot
{
public:
    explicit ReadSnapshot(Connector &connector);
    ~ReadSnapshot();
    ReadSnapshot(const ReadSnapshot &) = delete;
    ReadSnapshot &operator=(const ReadSnapshot &) = delete;

    // True when this guard opened the snapshot (false inside a transaction or with no file).
    bool began() const { return m_serial != 0; }
    // False once a write or a close of the connection ended a snapshot while the guard lived.
    bool stayedWhole() const;
    // True once a read of the connection failed while the guard lived: the reads after it may
    // have given rows, but together they are not what the file holds.
    bool readFailed() const;

private:
    Connector &m_connector;
    quint64 m_serial = 0;
    quint64 m_breaks = 0;
    quint64 m_readFailures = 0;
};
