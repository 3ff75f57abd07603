#include "HttpConnection.h"

#include <QTcpSocket>
#include <QTimer>

#include <sys/socket.h>

namespace {

const QByteArray headEnd = QByteArrayLiteral("\r\n\r\n");

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 411:
        return "Length Required";
    case 413:
        return "Payload Too Large";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    case 507:
        return "Insufficient Storage";
    default:
        return "Status";
    }
}

QByteArray response(int status, const QByteArray &json)
{
    QByteArray bytes = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    if (!json.isEmpty())
        bytes += "Content-Type: application/json\r\n";
    bytes += "Content-Length: " + QByteArray::number(json.size()) + "\r\nConnection: close\r\n\r\n";
    return bytes + json;
}

} // namespace

HttpConnection::HttpConnection(QTcpSocket *socket, HeadHandler onHead, Deadlines deadlines, QObject *parent)
    : QObject(parent), m_socket(socket), m_onHead(std::move(onHead)), m_deadlines(deadlines),
      m_deadline(new QTimer(this)), m_stallCheck(new QTimer(this))
{
    m_socket->setParent(this);
    m_deadline->setSingleShot(true);
    connect(m_deadline, &QTimer::timeout, this, &HttpConnection::checkDeadline);
    m_stallCheck->setSingleShot(true);
    connect(m_stallCheck, &QTimer::timeout, this, &HttpConnection::checkStall);
    m_opened.start();
    m_since.start();
    m_sinceByte.start();
    restartRecentBytes(m_deadlines.headGrace);
    m_deadline->start(m_deadlines.head);
    m_socket->setReadBufferSize(socketBufferBytes);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::readAvailable);
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    readAvailable();
}

void HttpConnection::readAvailable()
{
    if (m_inHandler)
        return;
    if (m_state == State::Head)
        readHead();
    else if (m_state == State::Body && m_chunk)
        streamWantedBody();
    else if (m_state == State::Body && m_then)
        readWantedBody();
    else if (m_state == State::Answered)
        discardInput();
}

void HttpConnection::readHead()
{
    const QByteArray more = m_socket->read(maxHeadBytes + headEnd.size() - m_buffer.size());
    countBytes(more.size());
    m_buffer += more;
    const qsizetype end = m_buffer.indexOf(headEnd);
    if (end < 0) {
        if (m_buffer.size() >= maxHeadBytes)
            answer(431);
        return;
    }
    const QByteArray head = m_buffer.left(end);
    m_buffer.remove(0, end + headEnd.size());
    takeHead(head);
}

void HttpConnection::takeHead(const QByteArray &bytes)
{
    const std::optional<HttpRequestHead> head = HttpRequestHead::parse(bytes);
    if (!head)
        return answer(400);
    if (head->chunked)
        return answer(411);
    m_state = State::Body;
    m_bodyLeft = head->contentLength;
    m_buffer.truncate(m_bodyLeft); // bytes past the body belong to no request this connection serves
    m_bytes = m_buffer.size();
    m_since.start();
    m_sinceByte.start();
    restartRecentBytes(m_deadlines.headGrace);
    m_recent.add(m_bytes, m_opened.elapsed());
    m_deadline->start(m_deadlines.head);
    m_stallCheck->start(m_deadlines.bodyTimeout);
    m_inHandler = true;
    m_onHead(*this, *head);
    m_inHandler = false;
    readAvailable();
}

void HttpConnection::readBody(qint64 bytes, BodyHandler then)
{
    m_wanted = qMin(bytes, m_bodyLeft);
    m_then = std::move(then);
    if (!m_inHandler)
        readWantedBody();
}

void HttpConnection::streamBody(qint64 bytes, ChunkHandler chunk, BodyHandler then)
{
    m_wanted = qMin(bytes, m_bodyLeft);
    m_chunk = std::move(chunk);
    m_then = std::move(then);
    restartRecentBytes(m_deadlines.bodyStall);
    if (!m_inHandler)
        streamWantedBody();
}

void HttpConnection::streamWantedBody()
{
    while (m_wanted > 0) {
        QByteArray piece = m_buffer.left(m_wanted);
        m_buffer.remove(0, piece.size());
        if (piece.isEmpty()) {
            piece = m_socket->read(qMin(m_wanted, socketBufferBytes));
            countBytes(piece.size());
        }
        if (piece.isEmpty())
            return;
        m_wanted -= piece.size();
        m_bodyLeft -= piece.size();
        if (!m_chunk(piece))
            return answer(500);
    }
    m_chunk = {};
    const BodyHandler then = std::exchange(m_then, {});
    m_inHandler = true;
    then(*this, {});
    m_inHandler = false;
    readAvailable();
}

void HttpConnection::readWantedBody()
{
    if (m_buffer.size() < m_wanted) {
        const QByteArray more = m_socket->read(m_wanted - m_buffer.size());
        countBytes(more.size());
        m_buffer += more;
    }
    if (m_buffer.size() < m_wanted)
        return;
    const QByteArray part = m_buffer.left(m_wanted);
    m_buffer.remove(0, m_wanted);
    m_bodyLeft -= m_wanted;
    m_wanted = 0;
    const BodyHandler then = std::exchange(m_then, {});
    m_inHandler = true;
    then(*this, part);
    m_inHandler = false;
    readAvailable();
}

void HttpConnection::answer(int status, const QByteArray &json)
{
    if (m_state == State::Answered)
        return;
    const bool requestRead = m_state == State::Body && m_bodyLeft == 0;
    m_state = State::Answered;
    m_deadline->stop();
    m_stallCheck->stop();
    m_then = {};
    m_chunk = {};
    m_buffer.clear();
    m_socket->write(response(status, json));
    m_socket->flush();
    closeAfterAnswer(requestRead);
    emit answered();
}

QHostAddress HttpConnection::peerAddress() const
{
    return m_socket->peerAddress();
}

bool HttpConnection::isLaggingWhateverItsAge() const
{
    if (m_state == State::Head)
        return true;
    if (!awaitsBody())
        return false;
    if (!m_chunk)
        return true; // a part the service waits for whole before it judges the request
    return isBodyBehindMinimumRate() || isStreamedBodyStalled();
}

bool HttpConnection::isStalled() const
{
    if (isYoung())
        return false;
    if (m_state == State::Head || (awaitsBody() && !m_chunk))
        return isJudgedPartStalled();
    return awaitsBody() && isStreamedBodyStalled();
}

bool HttpConnection::isYoung() const
{
    return m_opened.elapsed() < m_deadlines.headGrace;
}

// Judged by its pace over the last grace, not by how long it has taken nor by what it sent at its
// start: an honest client on a slow link sends its head over seconds, but never stops, nor sends a
// byte a second.
bool HttpConnection::isJudgedPartStalled() const
{
    return m_recent.coversWindow(m_opened.elapsed()) &&
           recentBytes() * 1000 < m_deadlines.headMinBytesPerSecond * m_deadlines.headGrace;
}

// A burst at the start keeps a body's average above the minimum rate for long; what keeps it from
// being stalled is what it brought lately.
bool HttpConnection::isStreamedBodyStalled() const
{
    return m_recent.coversWindow(m_opened.elapsed()) && recentBytes() < m_deadlines.minBodyBytesPerSecond;
}

// What has come but is not read yet counts as come now, so a busy service does not blame the
// client for its own delay.
qint64 HttpConnection::recentBytes() const
{
    return m_recent.within(m_opened.elapsed()) + m_socket->bytesAvailable();
}

void HttpConnection::restartRecentBytes(int windowMilliseconds)
{
    m_recent.restart(windowMilliseconds, m_opened.elapsed());
}

void HttpConnection::giveWay()
{
    if (m_state == State::Answered)
        return;
    m_state = State::Answered;
    m_deadline->stop();
    m_stallCheck->stop();
    m_then = {};
    m_chunk = {};
    m_buffer.clear();
    m_socket->write(response(408, {}));
    m_socket->flush();
    m_socket->abort();
    deleteLater();
    emit answered();
}

// Closing with input unread, or before the rest of the request has come, would reset the
// connection, and the client might lose the answer; so the sending side is shut and the rest is
// read and dropped for a while.
void HttpConnection::closeAfterAnswer(bool requestRead)
{
    if (requestRead && m_socket->bytesAvailable() == 0) {
        m_socket->disconnectFromHost();
        return;
    }
    auto shutOutput = [this] {
        if (m_socket->bytesToWrite() == 0)
            ::shutdown(int(m_socket->socketDescriptor()), SHUT_WR);
    };
    connect(m_socket, &QTcpSocket::bytesWritten, this, shutOutput);
    shutOutput();
    QTimer::singleShot(drainMilliseconds, this, [this] {
        m_socket->abort();
        deleteLater();
    });
    discardInput();
}

void HttpConnection::discardInput()
{
    char scrap[16 * 1024];
    while (m_socket->read(scrap, sizeof scrap) > 0) {
    }
}

// A head must be whole by its deadline; a body must keep coming at the minimum rate. A handler
// that has not asked for more body (it is answering) is never timed out here.
void HttpConnection::checkDeadline()
{
    if (m_state == State::Head)
        return answer(408);
    if (!awaitsBody())
        return;
    if (isBodyBehindMinimumRate())
        return answer(408);
    m_deadline->start(m_deadlines.head);
}

// Judged over the whole time since the body began: counted afresh from some later moment, a body
// well above the rate would read as behind until its next piece came. What has come but is not
// read yet counts too, so a busy service does not blame the client for its own delay.
bool HttpConnection::isBodyBehindMinimumRate() const
{
    return bytesSinceStart() * 1000 < m_deadlines.minBodyBytesPerSecond * m_since.elapsed();
}

qint64 HttpConnection::bytesSinceStart() const
{
    return m_bytes + m_socket->bytesAvailable();
}

void HttpConnection::countBytes(qint64 bytes)
{
    m_bytes += bytes;
    if (bytes > 0) {
        m_sinceByte.start();
        m_recent.add(bytes, m_opened.elapsed());
    }
}

// However far ahead of the minimum rate, a body that stops coming holds its place and, for an
// upload, its declared size in the crash folder. A pause shorter than this gives them up only to a
// client that needs them (`isStalled`): an honest upload may stop for a while and go on.
void HttpConnection::checkStall()
{
    if (!awaitsBody())
        return;
    if (m_socket->bytesAvailable() > 0)
        m_sinceByte.start(); // it came, and is read when the service gets to it
    if (isQuietFor(m_deadlines.bodyTimeout))
        return answer(408);
    m_stallCheck->start(int(m_deadlines.bodyTimeout - m_sinceByte.elapsed()));
}

// What has come but is not read yet counts as a byte, as for the rate.
bool HttpConnection::isQuietFor(int milliseconds) const
{
    return m_socket->bytesAvailable() == 0 && m_sinceByte.elapsed() >= milliseconds;
}
