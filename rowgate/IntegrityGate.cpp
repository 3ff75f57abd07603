#include "IntegrityGate.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <utility>

namespace {

// A lock another program holds passes: a check it kept from running is run again.
IntegrityCheck::Run retried(IntegrityCheck::Run check)
{
    return [check = std::move(check)](const StopSignal &stop) {
        IntegrityCheck::Verdict verdict = check(stop);
        for (int tried = 1; tried < IntegrityGate::attempts && !stop.requested() &&
                            verdict.outcome == IntegrityCheck::Verdict::Outcome::Failed;
             ++tried)
            verdict = check(stop);
        return verdict;
    };
}

} // namespace

IntegrityGate::IntegrityGate(Take take) : m_take(std::move(take)) {}

IntegrityGate::~IntegrityGate() = default;

void IntegrityGate::start(IntegrityCheck::Run check)
{
    stop();
    if (!m_deferred) {
        const StopSignal neverStop;
        m_take(retried(std::move(check))(neverStop));
        return;
    }
    queue(retried(std::move(check)));
}

void IntegrityGate::queue(IntegrityCheck::Run check)
{
    if (!m_receiver)
        m_receiver = std::make_unique<QObject>();
    const quint64 generation = ++m_generation;
    QObject *receiver = m_receiver.get();
    m_check = std::make_unique<IntegrityCheck>(std::move(check), [this, receiver, generation] {
        // The verdict of a file since closed, or already taken by a write, is not taken again; a
        // write that waits takes it itself, once it has said that it waits no more.
        QMetaObject::invokeMethod(
            receiver,
            [this, generation] {
                if (generation == m_generation && m_waiting == 0)
                    takeFinished();
            },
            Qt::QueuedConnection);
    });
}

void IntegrityGate::stop()
{
    ++m_generation;
    m_check.reset();
}

bool IntegrityGate::wait()
{
    if (!m_check)
        return true;
    const quint64 generation = m_generation;
    waitForVerdict();
    if (generation != m_generation)
        return false;
    take();
    return true;
}

// The window goes on painting while a write waits, and the user's input waits with the write.
// Without an event loop on this thread the verdict is waited for where it is taken.
void IntegrityGate::waitForVerdict()
{
    if (m_check->isFinished() || !QAbstractEventDispatcher::instance())
        return;
    const quint64 generation = m_generation;
    if (++m_waiting == 1 && m_waitNotice) {
        m_noticeShown = true;
        m_waitNotice(true);
    }
    // The worker's queued call wakes the loop when the verdict is in.
    while (generation == m_generation && m_check && !m_check->isFinished())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
    --m_waiting;
    // The first wait to end (a write made meanwhile ends first) says so for all of them.
    if (std::exchange(m_noticeShown, false) && m_waitNotice)
        m_waitNotice(false);
}

void IntegrityGate::take()
{
    if (!m_check)
        return;
    const std::unique_ptr<IntegrityCheck> check = std::move(m_check);
    m_take(check->verdict());
}

void IntegrityGate::takeFinished()
{
    if (m_check && m_check->isFinished())
        take();
}
