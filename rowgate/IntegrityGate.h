#pragma once

#include "IntegrityCheck.h"

#include <QObject>

#include <functional>
#include <memory>

// The whole-file verdict every write of an opened project waits for: starts the file's check
// (at once, or deferred on a worker thread while the program reads the file), tries a check
// that could not run again, takes the verdict on this thread when it comes in (in a later turn
// of the event loop) or when a write asks for it, and hands it to the one who takes it (the
// connector). A check whose file was closed or replaced is stopped and its verdict never taken.
class IntegrityGate
{
public:
    using Take = std::function<void(const IntegrityCheck::Verdict &)>;
    // Called with true when a write starts to wait for a deferred check's verdict, and with
    // false when the wait ends, before the verdict is taken.
    using WaitNotice = std::function<void(bool waiting)>;

    // A check that could not run (another program held the file past the busy timeout, say) is
    // tried this many times in all before the verdict is left unknown.
    static constexpr int attempts = 3;

    explicit IntegrityGate(Take take);
    ~IntegrityGate();
    IntegrityGate(const IntegrityGate &) = delete;
    IntegrityGate &operator=(const IntegrityGate &) = delete;

    void setDeferred(bool deferred) { m_deferred = deferred; }
    void setWaitNotice(WaitNotice notice) { m_waitNotice = std::move(notice); }
    // Checks a newly opened file; a check of the file before is stopped first.
    void start(IntegrityCheck::Run check);
    // Stops a check that still runs; its verdict is never taken.
    void stop();
    // True while a deferred check has given no verdict, or its verdict is not taken yet.
    bool pending() const { return m_check != nullptr; }
    // Takes the verdict of a deferred check, waiting for it while it runs: the event loop goes
    // on meanwhile without the user's input. False when the file was closed or another opened
    // while it waited: the verdict it waited for is gone.
    bool wait();
    // Takes the verdict of a deferred check that has finished, without waiting for one that has not.
    void takeFinished();

private:
    void queue(IntegrityCheck::Run check);
    void waitForVerdict();
    void take();

    Take m_take;
    WaitNotice m_waitNotice;
    bool m_deferred = false;
    // Counts every start and stop, so that a verdict or a wait its file outlived is known.
    quint64 m_generation = 0;
    int m_waiting = 0;
    bool m_noticeShown = false;
    // A deferred check's verdict comes in through this object's thread (the gate's).
    std::unique_ptr<QObject> m_receiver;
    std::unique_ptr<IntegrityCheck> m_check; // after the receiver: its thread ends first
};
