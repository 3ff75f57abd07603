#pragma once

#include <functional>

class Connector;

// Guards one write to the project: begins a transaction level on construction ("BEGIN", a
// savepoint inside an open transaction), and rolls it back when it goes out of scope unless
// commit() succeeded. The reload hook runs once whenever the write ends unstored (rolled
// back, a failed COMMIT, or a BEGIN that never opened), so the caller can read its records
// back and never shows what was not stored; a failing commit() runs it before it answers. An
// inner level that committed leaves the reload to its outer guard, whose rollback undoes it.
// Neither copied nor moved: it lives in one scope.
class StoreTransaction
{
public:
    using Reload = std::function<void()>;

    explicit StoreTransaction(Connector &connector, Reload reloadAfterRollback = {});
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction &) = delete;
    StoreTransaction &operator=(const StoreTransaction &) = delete;

    // True while the level is open: it began and has neither committed nor rolled back.
    bool isOpen() const { return m_state == State::Open; }
    // True when the level was stored (for an inner level: released into its parent). A failed
    // outermost COMMIT has rolled everything back and answers false.
    [[nodiscard]] bool commit();
    // Rolls the level back now (the hook runs); false when it was not open.
    bool rollback();
    void setReloadAfterRollback(Reload reload) { m_reload = std::move(reload); }

private:
    enum class State { NotBegun, Open, Committed, RolledBack };

    bool rollBackOpenLevels();
    bool endIfNeverBegun();
    void endUnstored();

    Connector &m_connector;
    Reload m_reload;
    int m_level = 0;
    State m_state = State::NotBegun;
};
