#include "StreamedUpload.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QTcpSocket>

namespace {

constexpr qint64 chunkBytes = 1024 * 1024;
constexpr qint64 pendingLimit = 4 * chunkBytes;
constexpr int boundMilliseconds = 60000;

} // namespace

qint64 StreamedUpload::residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

namespace {

bool answered(const QByteArray &answer)
{
    return answer.contains("\r\n\r\n");
}

} // namespace

StreamedUpload StreamedUpload::send(quint16 port, const QByteArray &head, qint64 bodyBytes)
{
    StreamedUpload upload;
    const qint64 before = residentBytes();
    QTcpSocket socket;
    socket.connectToHost(QStringLiteral("127.0.0.1"), port);
    if (!socket.waitForConnected(5000))
        return upload;
    socket.write(head);
    const QByteArray chunk(chunkBytes, 'x');
    const QDeadlineTimer deadline(boundMilliseconds);
    while (!answered(upload.answer) && socket.state() == QAbstractSocket::ConnectedState &&
           !deadline.hasExpired()) {
        if (upload.bodyBytesSent < bodyBytes && socket.bytesToWrite() < pendingLimit) {
            const qint64 part = qMin(chunkBytes, bodyBytes - upload.bodyBytesSent);
            socket.write(chunk.left(part));
            upload.bodyBytesSent += part;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        upload.answer += socket.readAll();
        upload.peakGrowthBytes = qMax(upload.peakGrowthBytes, residentBytes() - before);
    }
    return upload;
}
