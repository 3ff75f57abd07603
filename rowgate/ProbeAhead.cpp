#include "ProbeAhead.h"

ProbeAhead::ProbeAhead(ProjectProbe probe, QString path)
    : m_probe(std::move(probe)), m_path(std::move(path)), m_thread([this] { runAhead(); })
{}

ProbeAhead::~ProbeAhead()
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_state == State::Waiting)
            m_state = State::Taken;
    }
    m_thread.join();
}

void ProbeAhead::runAhead()
{
    {
        const std::lock_guard lock(m_mutex);
        if (m_state != State::Waiting)
            return;
        m_state = State::Running;
    }
    ProjectProbe::Result result = m_probe.open(m_path);
    {
        const std::lock_guard lock(m_mutex);
        m_result = std::move(result);
        m_state = State::Done;
    }
    m_done.notify_all();
}

std::optional<ProjectProbe::Result> ProbeAhead::takeFor(const QString &path)
{
    if (path != m_path)
        return std::nullopt;
    std::unique_lock lock(m_mutex);
    if (m_state == State::Taken)
        return std::nullopt;
    if (m_state == State::Waiting) {
        m_state = State::Taken;
        lock.unlock();
        return m_probe.open(path);
    }
    m_done.wait(lock, [this] { return m_state == State::Done; });
    m_state = State::Taken;
    return std::move(m_result);
}
