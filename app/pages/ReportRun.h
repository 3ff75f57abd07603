#pragma once

#include <ReportPeriod.h>
#include <ReportTable.h>
#include <Subscription.h>

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class NotificationCenter;

// One report's builds, held by its controller as a member. `run(period)` builds the table
// (never while a build runs: a second request is refused) inside one read snapshot of the
// shell's connector, so its statements agree, shows the busy indicator meanwhile
// and keeps the last built table and period, which print, export, the tab title and a double
// click use (never controls changed since). Notifications named in `rebuildOn` are coalesced
// into one rebuild per event-loop turn; a change of project clears the table. A build during
// which a read failed is not shown, whatever rows the other reads gave: the last table stays (or,
// when the build let its rows go itself, its empty table shows) and `readFailed` says why. A long
// build calls `keepResponsive()` now and then: the window stays live, and it answers false after
// `stop()`.
//
//     m_run.setBuild([this](const ReportPeriod &period, ReportRun &run) { return readTable(period, run); });
//     m_run.setPeriodSource([this] { return view()->periodBar()->period(); });
//     m_run.rebuildOn({MoneyDocChangedNotification, ProductDocChangedNotification});
//     view()->follow(m_run);
//     m_run.run(view()->periodBar()->period());
class ReportRun : public QObject
{
    Q_OBJECT

public:
    using Build = std::function<std::unique_ptr<ReportTable>(const ReportPeriod &period, ReportRun &run)>;

    explicit ReportRun(QObject *parent = nullptr);
    ~ReportRun() override;

    void setBuild(Build build) { m_build = std::move(build); }
    // The period a rebuild after a notification uses; unset: the last built period.
    void setPeriodSource(std::function<ReportPeriod()> source) { m_periodSource = std::move(source); }
    // Shown while a build runs (the period bar's progress).
    void setBusyIndicator(QWidget *indicator) { m_busyIndicator = indicator; }

    // Builds the table for the period; false when a build is running, no build is set, the
    // period is reversed, a read failed or the build gave nothing (the last table stays).
    bool run(const ReportPeriod &period);
    bool isRunning() const { return m_running; }
    // Rebuild after these notifications (once per event-loop turn however many arrive). Also
    // clears the table when the project changes.
    void rebuildOn(const QStringList &notifications);
    void rebuildOn(const QStringList &notifications, NotificationCenter &center);
    void scheduleRebuild();
    bool isRebuildPending() const { return m_rebuildPending; }

    // Inside a build: lets the window draw and take clicks now and then; false once stopped.
    bool keepResponsive();
    void stop() { m_stopRequested = true; }

    // The last built table and its period (nullptr and an invalid period before the first build).
    const ReportTable *table() const { return m_table.get(); }
    // The same to reorder its rows in place (a header click); nullptr before the first build.
    ReportTable *table() { return m_table.get(); }
    const ReportPeriod &period() const { return m_period; }
    // Forgets the table (the page lets its rows go first, on `cleared`).
    void clear();

signals:
    void started();
    // A new table is built; the previous one is deleted after this signal.
    void finished();
    // A read of the build failed, so its rows are not shown; the connector's words for it.
    void readFailed(const QString &text);
    void cleared();

private:
    std::unique_ptr<ReportTable> buildInOneSnapshot(const ReportPeriod &period, QString &readFailure);
    void rebuildNow();

    Build m_build;
    std::function<ReportPeriod()> m_periodSource;
    QPointer<QWidget> m_busyIndicator;
    std::unique_ptr<ReportTable> m_table;
    ReportPeriod m_period;
    bool m_running = false;
    bool m_rebuildPending = false;
    bool m_rebuildAfterRun = false;
    bool m_stopRequested = false;
    quint64 m_generation = 0;
    QElapsedTimer m_sinceEvents;
    std::vector<Subscription> m_subscriptions;
};
