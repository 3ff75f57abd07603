#pragma once

#include "HttpRequestHead.h"

#include <QByteArray>
#include <QObject>

#include <functional>

class QTcpSocket;

// One client connection of the service: reads a request head of bounded size, lets the service
// decide on it, then reads only as much of the body as the service asks for. Whatever the service
// does not ask for is never held in memory: the socket's buffer is bounded and, once answered, the
// rest of the body is discarded as it comes. Every answer closes the connection.
class HttpConnection : public QObject
{
    Q_OBJECT

public:
    using HeadHandler = std::function<void(HttpConnection &, const HttpRequestHead &)>;
    using BodyHandler = std::function<void(HttpConnection &, const QByteArray &)>;

    static constexpr qsizetype maxHeadBytes = 16 * 1024;
    static constexpr qint64 socketBufferBytes = 64 * 1024;
    static constexpr int drainMilliseconds = 2000;

    // Takes over the socket; deletes itself when the connection ends.
    HttpConnection(QTcpSocket *socket, HeadHandler onHead, QObject *parent = nullptr);

    // The next `bytes` of the body (never past its declared length), handed over once all arrived.
    void readBody(qint64 bytes, BodyHandler then);

    // Sends the status (and a JSON body, if any) and closes; nothing more of the request is read.
    void answer(int status, const QByteArray &json = {});

private:
    enum class State { Head, Body, Answered };

    void readAvailable();
    void readHead();
    void readWantedBody();
    void takeHead(const QByteArray &head);
    void closeAfterAnswer();
    void discardInput();

    QTcpSocket *m_socket;
    HeadHandler m_onHead;
    BodyHandler m_then;
    State m_state = State::Head;
    QByteArray m_buffer;
    qint64 m_bodyLeft = 0; // declared body bytes not yet taken from the socket or m_buffer
    qint64 m_wanted = 0;
    bool m_inHandler = false;
};
