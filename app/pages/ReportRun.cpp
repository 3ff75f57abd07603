#include "ReportRun.h"

#include "ShellActions.h"

#include <Connector.h>
#include <Constants.h>
#include <NotificationCenter.h>
#include <ReadSnapshot.h>

#include <QCoreApplication>
#include <QWidget>

namespace {
// How often a long build lets the event loop run.
constexpr qint64 responsiveIntervalMs = 50;
// Builds begun again when a write of this program ended their snapshot; the last one stands.
constexpr int maxBuildAttempts = 3;
} // namespace

ReportRun::ReportRun(QObject *parent) : QObject(parent) {}

ReportRun::~ReportRun() = default;

bool ReportRun::run(const ReportPeriod &period)
{
    if (m_running || !m_build || (period.isValid() && period.isReversed() && !(period.from() == period.to())))
        return false;
    m_running = true;
    m_stopRequested = false;
    m_sinceEvents.start();
    if (m_busyIndicator)
        m_busyIndicator->show();
    emit started();
    const quint64 generation = m_generation;
    QString readFailure;
    std::unique_ptr<ReportTable> built = buildInOneSnapshot(period, readFailure);
    // A change of project during the build: its figures belong to the project closed.
    if (generation != m_generation) {
        built.reset();
        readFailure.clear();
    }
    if (m_busyIndicator)
        m_busyIndicator->hide();
    m_running = false;
    const bool shown = built != nullptr;
    if (shown) {
        std::unique_ptr<ReportTable> old = std::exchange(m_table, std::move(built));
        m_period = period;
        emit finished();
    }
    if (!readFailure.isEmpty())
        emit readFailed(readFailure);
    if (std::exchange(m_rebuildAfterRun, false))
        scheduleRebuild();
    return shown && readFailure.isEmpty();
}

// Every statement of a build reads one state of the project: another process's commit between
// two of them would show a state that never existed. A write of this program taken while the
// build kept the window live ends the snapshot, and the build begins again. A read that failed
// (the file busy past the timeout, say) leaves out what it should have given, so the build's rows
// are never shown, even when the reads after the failure gave some.
std::unique_ptr<ReportTable> ReportRun::buildInOneSnapshot(const ReportPeriod &period, QString &readFailure)
{
    const quint64 generation = m_generation;
    Connector &connector = ShellActions::current().connector();
    for (int attempt = 1;; ++attempt) {
        const ReadSnapshot snapshot(connector);
        std::unique_ptr<ReportTable> built = m_build(period, *this);
        if (!snapshot.stayedWhole() && attempt < maxBuildAttempts && generation == m_generation &&
            !m_stopRequested)
            continue;
        if (!snapshot.readFailed())
            return built;
        readFailure = connector.readFailureText();
        // A build that let its rows go on the failure itself shows nothing read from the file.
        if (built && built->rows().rows().isEmpty())
            return built;
        return nullptr;
    }
}

void ReportRun::rebuildOn(const QStringList &notifications)
{
    rebuildOn(notifications, NotificationCenter::defaultCenter());
}

void ReportRun::rebuildOn(const QStringList &notifications, NotificationCenter &center)
{
    for (const QString &name : notifications)
        m_subscriptions.push_back(center.observe(name, [this](const Notification &) { scheduleRebuild(); }));
    m_subscriptions.push_back(
        center.observe(ProjectChangedNotification, [this](const Notification &) { clear(); }));
}

void ReportRun::scheduleRebuild()
{
    if (m_running) {
        m_rebuildAfterRun = true;
        return;
    }
    if (std::exchange(m_rebuildPending, true))
        return;
    QMetaObject::invokeMethod(this, &ReportRun::rebuildNow, Qt::QueuedConnection);
}

void ReportRun::rebuildNow()
{
    if (!std::exchange(m_rebuildPending, false))
        return;
    // Nothing was built yet: there is nothing to bring up to date.
    if (!m_table && !m_periodSource)
        return;
    run(m_periodSource ? m_periodSource() : m_period);
}

bool ReportRun::keepResponsive()
{
    if (m_running && m_sinceEvents.elapsed() >= responsiveIntervalMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, responsiveIntervalMs);
        m_sinceEvents.restart();
    }
    return !m_stopRequested;
}

void ReportRun::clear()
{
    m_rebuildPending = false;
    m_rebuildAfterRun = false;
    ++m_generation;
    if (!m_table && !m_period.isValid())
        return;
    emit cleared();
    m_table.reset();
    m_period = ReportPeriod();
}
