#include "IntegrityGate.h"

namespace {

// A lock another program holds passes: a check it kept from running is run again.
IntegrityCheck::Run retried(IntegrityCheck::Run check)
{
    return [check = std::move(check)](const std::atomic<bool> &stop) {
        IntegrityCheck::Verdict verdict = check(stop);
        for (int tried = 1; tried < IntegrityGate::attempts && !stop &&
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
        const std::atomic<bool> neverStop{false};
        m_take(retried(std::move(check))(neverStop));
        return;
    }
    queue(retried(std::move(check)));
}

void IntegrityGate::queue(IntegrityCheck::Run check)
{
    if (!m_receiver)
        m_receiver = std::make_unique<QObject>();
    const quint64 number = ++m_started;
    QObject *receiver = m_receiver.get();
    m_check = std::make_unique<IntegrityCheck>(std::move(check), [this, receiver, number] {
        // The verdict of a file since closed, or already taken by a write, is not taken again.
        QMetaObject::invokeMethod(
            receiver,
            [this, number] {
                if (number == m_started)
                    takeFinished();
            },
            Qt::QueuedConnection);
    });
}

void IntegrityGate::stop()
{
    m_check.reset();
}

void IntegrityGate::wait()
{
    if (!m_check)
        return;
    const std::unique_ptr<IntegrityCheck> check = std::move(m_check);
    m_take(check->verdict());
}

void IntegrityGate::takeFinished()
{
    if (m_check && m_check->isFinished())
        wait();
}
