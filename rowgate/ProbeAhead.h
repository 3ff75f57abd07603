#pragma once

#include "ProjectProbe.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

// The open check of a project file started on a thread of its own, so that the file is read
// while the program builds its window. Whoever comes first does the work: when the thread has
// not begun by the time the result is wanted, the caller probes the file itself, so a thread
// the system is slow to run never makes the opening later.
class ProbeAhead
{
public:
    ProbeAhead(ProjectProbe probe, QString path);
    ~ProbeAhead();
    ProbeAhead(const ProbeAhead &) = delete;
    ProbeAhead &operator=(const ProbeAhead &) = delete;

    // The probe of `path`, once: nothing for another path or a second call.
    std::optional<ProjectProbe::Result> takeFor(const QString &path);

private:
    enum class State { Waiting, Running, Done, Taken };

    void runAhead();

    const ProjectProbe m_probe;
    const QString m_path;
    std::mutex m_mutex;
    std::condition_variable m_done;
    State m_state = State::Waiting;
    ProjectProbe::Result m_result;
    std::thread m_thread; // last: it starts once everything it uses is made
};
