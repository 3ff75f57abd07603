#pragma once

#include <Subscription.h>

#include <QFileSystemWatcher>
#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class Connector;
class QWidget;

// Tells when another process of the program (or any other connection) wrote to the open
// project file. Checked when the watched window becomes active and when the file changes on
// disk, through the file's data version, which only another connection's writes change: so
// `changed` is emitted only when the file really changed, never for this program's own writes.
class ProjectFileWatch : public QObject
{
    Q_OBJECT

public:
    explicit ProjectFileWatch(Connector &connector, QObject *parent = nullptr);

    // Checks whenever the window becomes the active one.
    void watchActivation(QWidget *window);
    // Compares the file's data version with the one last seen; true (and `changed` emitted) when
    // another connection wrote since. A file opened since is watched from its present version.
    bool check();

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The checks a burst of file changes asks for run once, in the next turn of the event loop.
    void checkSoon();
    QString openPath() const;
    std::optional<qint64> dataVersion() const;
    void follow(const QString &path);

    Connector &m_connector;
    QFileSystemWatcher m_watcher;
    QPointer<QWidget> m_window;
    QString m_path;
    std::optional<qint64> m_version;
    bool m_checkPending = false;
    Subscription m_projectChanged;
};
