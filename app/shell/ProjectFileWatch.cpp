#include "ProjectFileWatch.h"

#include <Connector.h>
#include <Constants.h>
#include <NotificationCenter.h>

#include <QEvent>
#include <QWidget>

ProjectFileWatch::ProjectFileWatch(Connector &connector, QObject *parent)
    : QObject(parent), m_connector(connector)
{
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &ProjectFileWatch::checkSoon);
    m_projectChanged = NotificationCenter::defaultCenter().observe(ProjectChangedNotification,
                                                                   [this](const Notification &) { check(); });
}

void ProjectFileWatch::watchActivation(QWidget *window)
{
    if (m_window)
        m_window->removeEventFilter(this);
    m_window = window;
    if (window)
        window->installEventFilter(this);
}

bool ProjectFileWatch::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::WindowActivate)
        check();
    return QObject::eventFilter(watched, event);
}

void ProjectFileWatch::checkSoon()
{
    if (std::exchange(m_checkPending, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_checkPending = false;
            check();
        },
        Qt::QueuedConnection);
}

bool ProjectFileWatch::check()
{
    const QString path = openPath();
    if (path != m_path) {
        follow(path);
        m_version = dataVersion();
        return false;
    }
    // A file written by replacing it leaves the watcher; it is watched again.
    if (!path.isEmpty() && !m_watcher.files().contains(path))
        m_watcher.addPath(path);
    const std::optional<qint64> version = dataVersion();
    if (!version)
        return false;
    const bool written = m_version && *version != *m_version;
    m_version = version;
    if (written)
        emit changed();
    return written;
}

void ProjectFileWatch::follow(const QString &path)
{
    if (!m_watcher.files().isEmpty())
        m_watcher.removePaths(m_watcher.files());
    m_path = path;
    if (!path.isEmpty())
        m_watcher.addPath(path);
}

// Nothing is opened for the check: no open file, no path.
QString ProjectFileWatch::openPath() const
{
    QString path;
    if (m_connector.db())
        m_connector.selectRows(QStringLiteral("PRAGMA database_list"), {}, [&path](const SqlRow &row) {
            if (row.text(1) == QLatin1String("main"))
                path = row.text(2);
        });
    return path;
}

std::optional<qint64> ProjectFileWatch::dataVersion() const
{
    std::optional<qint64> version;
    if (m_connector.db())
        m_connector.selectRows(QStringLiteral("PRAGMA data_version"), {},
                               [&version](const SqlRow &row) { version = row.integer(0); });
    return version;
}
