#pragma once

#include <functional>
#include <map>

class Connector;

// Plays another process that commits while this connection reads: `write` runs once, just
// before the reading connection starts its `nth` SELECT (counting from 1). It counts the
// SELECTs it saw, so a test can try every gap between the statements of one computation.
// Stops watching when it goes out of scope.
class WriteBetweenReads
{
public:
    WriteBetweenReads(Connector &reader, int nth, std::function<void()> write);
    ~WriteBetweenReads();
    WriteBetweenReads(const WriteBetweenReads &) = delete;
    WriteBetweenReads &operator=(const WriteBetweenReads &) = delete;

    // Runs `action` too, once, just before the reader's `nth` SELECT (a lock given up again).
    void alsoBefore(int nth, std::function<void()> action) { m_actions.emplace(nth, std::move(action)); }

    int selects() const { return m_selects; }
    // The SELECTs the reader starts while `read` runs: the gaps a write can fall into.
    static int selectsOf(Connector &reader, const std::function<void()> &read);

private:
    static int onStatement(unsigned event, void *context, void *statement, void *);

    Connector &m_reader;
    std::map<int, std::function<void()>> m_actions;
    int m_selects = 0;
};
