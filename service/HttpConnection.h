#pragma once

#include "HttpRequestHead.h"
#include "RecentBytes.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>

#include <functional>

class QTcpSocket;
class QTimer;

// One client connection of the service: reads a request head of bounded size, lets the service
// decide on it, then reads only as much of the body as the service asks for. Whatever the service
// does not ask for is never held in memory: the socket's buffer is bounded and, once answered, the
// rest of the body is discarded as it comes. Every answer closes the connection.
// A client has `Deadlines::head` to send its whole head, and then must keep its body coming at
// `Deadlines::minBodyBytesPerSecond` on average since the body began, checked every
// `Deadlines::head`, with no pause of `Deadlines::bodyTimeout` or more; otherwise it is answered
// 408 and closed, so idle, trickling and stalled clients cannot hold a connection for good.
// Whether it has stalled is judged by what came over a recent stretch (`RecentBytes`), never since
// it began: a fast start buys no later pause.
class HttpConnection : public QObject
{
    Q_OBJECT

public:
    using HeadHandler = std::function<void(HttpConnection &, const HttpRequestHead &)>;
    using BodyHandler = std::function<void(HttpConnection &, const QByteArray &)>;
    using ChunkHandler = std::function<bool(const QByteArray &)>;

    struct Deadlines
    {
        int head = 10000; // milliseconds
        qint64 minBodyBytesPerSecond = 1024;
        // A head, or the opening of a body the service judges a request by, counts as stalled when
        // over the last `headGrace` milliseconds it came slower than `headMinBytesPerSecond`: far
        // slower than any honest link sends, however slow, and so slow that even a short head
        // (160 bytes) would only just come whole within `head`.
        int headGrace = 2000;
        qint64 headMinBytesPerSecond = 16;
        // A body counts as stalled when over the last `bodyStall` milliseconds it brought less than
        // one second's worth at `minBodyBytesPerSecond`: a pause, trickle or not.
        int bodyStall = 10000;
        int bodyTimeout = 60000; // milliseconds a body may pause at all
    };

    static constexpr qsizetype maxHeadBytes = 16 * 1024;
    static constexpr qint64 socketBufferBytes = 64 * 1024;
    static constexpr int drainMilliseconds = 2000;

    // Takes over the socket; deletes itself when the connection ends.
    HttpConnection(QTcpSocket *socket, HeadHandler onHead, Deadlines deadlines, QObject *parent = nullptr);
    HttpConnection(QTcpSocket *socket, HeadHandler onHead, QObject *parent = nullptr)
        : HttpConnection(socket, std::move(onHead), Deadlines{}, parent)
    {}

    // The next `bytes` of the body (never past its declared length), handed over once all arrived.
    void readBody(qint64 bytes, BodyHandler then);

    // The next `bytes` of the body handed over piece by piece as they arrive, so none of it is held
    // here; `then` follows the last piece (with no bytes). A piece refused (`false`) answers 500.
    void streamBody(qint64 bytes, ChunkHandler chunk, BodyHandler then);

    // Sends the status (and a JSON body, if any) and closes; nothing more of the request is read.
    void answer(int status, const QByteArray &json = {});

    bool isAnswered() const { return m_state == State::Answered; }
    QHostAddress peerAddress() const;
    // Neither lagging nor stalled is a connection younger than `Deadlines::headGrace`: every
    // request takes some time to come, and one just opened has had none.
    // True while it keeps its place without making use of it: its head not yet whole, nor the part
    // of its body the service judges it by, or its body behind the minimum rate since it began or
    // stalled.
    bool isLagging() const { return !isYoung() && isLaggingWhateverItsAge(); }
    // As `isLagging`, even while it is younger than its grace.
    bool isLaggingWhateverItsAge() const;
    // True once it has stopped making progress (`Deadlines`): its head, or the part of its body the
    // service judges it by, over the last `Deadlines::headGrace`, or its body over the last
    // `Deadlines::bodyStall`.
    bool isStalled() const;
    // True while the service takes its body piece by piece (`streamBody`).
    bool isStreamingBody() const { return m_state == State::Body && m_chunk; }
    // Leaves its place to another client: answers 408 and closes at once, with no wait for the
    // rest of the request (the connection is gone when the event loop next runs). What the service
    // was given the body for is let go at once.
    void giveWay();

signals:
    // Sent once, when it has been answered: from then on it only closes.
    void answered();

private:
    enum class State { Head, Body, Answered };

    void readAvailable();
    void readHead();
    void readWantedBody();
    void takeHead(const QByteArray &head);
    void streamWantedBody();
    void closeAfterAnswer(bool requestRead);
    void discardInput();
    void checkDeadline();
    void checkStall();
    void countBytes(qint64 bytes);
    qint64 bytesSinceStart() const;
    bool isYoung() const;
    bool isJudgedPartStalled() const;
    bool isStreamedBodyStalled() const;
    bool isBodyBehindMinimumRate() const;
    qint64 recentBytes() const;
    void restartRecentBytes(int windowMilliseconds);
    bool isQuietFor(int milliseconds) const;
    bool awaitsBody() const { return m_state == State::Body && (m_then || m_chunk); }

    QTcpSocket *m_socket;
    HeadHandler m_onHead;
    Deadlines m_deadlines;
    QTimer *m_deadline;
    QTimer *m_stallCheck;
    QElapsedTimer m_opened;
    QElapsedTimer m_since; // since the head began, then since the body began
    qint64 m_bytes = 0;    // taken from the socket since then
    RecentBytes m_recent;  // on m_opened, over the stretch the part being read is judged by
    QElapsedTimer m_sinceByte;
    BodyHandler m_then;
    ChunkHandler m_chunk;
    State m_state = State::Head;
    QByteArray m_buffer;
    qint64 m_bodyLeft = 0; // declared body bytes not yet taken from the socket or m_buffer
    qint64 m_wanted = 0;
    bool m_inHandler = false;
};
