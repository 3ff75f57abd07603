#pragma once

#include "StopSignal.h"

#include <QString>

#include <functional>
#include <future>
#include <thread>

// The whole-file check of a project: every page, and every index against its table, on a
// read-only connection of its own. `run` checks on the calling thread; an IntegrityCheck
// object runs a check on a worker thread of its own while the program goes on with the file,
// and is the only place the program reads a project off the main thread.
class IntegrityCheck
{
public:
    struct Verdict
    {
        // Failed: the check could not give a verdict (the file busy past the timeout, out of
        // memory, an I/O error, the file gone); a file SQLite finds corrupt is Damaged.
        enum class Outcome { Sound, Damaged, Failed };
        Outcome outcome = Outcome::Failed;
        int code = 0;    // SQLite's extended result code when the check could not run to its end
        QString message; // the first problem found, or SQLite's message for the failure
    };
    // The check to run; it gives up soon after a stop is requested, at once while it waits for
    // another program's lock.
    using Run = std::function<Verdict(const StopSignal &stop)>;

    static Verdict run(const QString &path, int busyTimeout, const StopSignal &stop);

    // Starts `check` on a worker thread; `finished` is called on that thread once its verdict
    // is in.
    IntegrityCheck(Run check, std::function<void()> finished);
    // Stops a check that still runs and waits for its thread.
    ~IntegrityCheck();
    IntegrityCheck(const IntegrityCheck &) = delete;
    IntegrityCheck &operator=(const IntegrityCheck &) = delete;

    bool isFinished() const;
    // The verdict, waited for while the check runs; once.
    Verdict verdict();

private:
    StopSignal m_stop;
    std::promise<Verdict> m_promise;
    std::future<Verdict> m_future = m_promise.get_future();
    std::thread m_thread; // last: it starts once everything it uses is made
};
