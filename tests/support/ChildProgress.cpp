#include "ChildProgress.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>

namespace {

// The processor time the process and the children it waited for have spent, in clock ticks; -1
// once it is gone.
qint64 processorTicks(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the name, which may hold spaces, from the third (state) on.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    qint64 ticks = 0;
    for (qsizetype field = 11; field <= 14 && field < fields.size(); ++field) // utime to cstime
        ticks += fields.at(field).toLongLong();
    return ticks;
}

// What it has written that is not read yet, on both channels.
qint64 unreadOutput(QProcess &child)
{
    const QProcess::ProcessChannel channel = child.readChannel();
    child.setReadChannel(QProcess::StandardOutput);
    qint64 bytes = child.bytesAvailable();
    child.setReadChannel(QProcess::StandardError);
    bytes += child.bytesAvailable();
    child.setReadChannel(channel);
    return bytes;
}

} // namespace

namespace ChildProgress {

bool waitForFinished(QProcess &child, int quietMilliseconds)
{
    constexpr int lookEvery = 500;
    qint64 said = -1;
    qint64 worked = -1;
    QElapsedTimer quiet;
    quiet.start();
    while (child.state() != QProcess::NotRunning) {
        if (child.waitForFinished(lookEvery))
            break;
        const qint64 saying = unreadOutput(child);
        const qint64 working = processorTicks(child.processId());
        if (saying != said || working != worked) {
            said = saying;
            worked = working;
            quiet.restart();
        } else if (quiet.elapsed() >= quietMilliseconds) {
            child.kill();
            child.waitForFinished();
            return false;
        }
    }
    return child.error() != QProcess::FailedToStart;
}

} // namespace ChildProgress
