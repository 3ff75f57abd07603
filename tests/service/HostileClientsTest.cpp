#include "HttpConnection.h"
#include "LoopbackExchange.h"
#include "RequestSignature.h"
#include "StreamedUpload.h"
#include "TarvikService.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpSocket>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString appKey = QStringLiteral("hostile-test-key");

// A client on a plain socket: it connects and sends its request at once, without the event loop,
// and never closes before it is destroyed, whatever the service does.
class RawClient
{
public:
    RawClient(const QString &from, quint16 port, const QByteArray &request)
        : m_socket(::socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in local = {};
        local.sin_family = AF_INET;
        local.sin_addr.s_addr = htonl(QHostAddress(from).toIPv4Address());
        sockaddr_in service = local;
        service.sin_port = htons(port);
        service.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::bind(m_socket, reinterpret_cast<sockaddr *>(&local), sizeof local), 0);
        EXPECT_EQ(::connect(m_socket, reinterpret_cast<sockaddr *>(&service), sizeof service), 0);
        EXPECT_EQ(::send(m_socket, request.constData(), size_t(request.size()), MSG_NOSIGNAL),
                  request.size());
    }
    ~RawClient() { ::close(m_socket); }
    RawClient(const RawClient &) = delete;
    RawClient &operator=(const RawClient &) = delete;

    // What came before the service closed or reset the connection.
    QByteArray answer()
    {
        waitUntil([this] {
            char piece[4096];
            ssize_t got = 0;
            while (!m_ended && (got = ::recv(m_socket, piece, sizeof piece, MSG_DONTWAIT)) > 0)
                m_answer.append(piece, got);
            m_reset = m_reset || (got < 0 && errno == ECONNRESET);
            m_ended = m_ended || got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
            return m_ended;
        });
        return m_answer;
    }

    // Whether the answer ended with a reset rather than a close: a client may lose it to that.
    bool wasReset()
    {
        answer();
        return m_reset;
    }

private:
    int m_socket;
    QByteArray m_answer;
    bool m_ended = false;
    bool m_reset = false;
};

// A client that keeps sending at its own pace, `piece` bytes every `milliseconds`, until `bytes` are
// sent or the connection ends; on a timer, so it goes on while the test waits for the service (a
// probe, a newcomer's upload) as a real client would. It shares the test's thread, which a busy
// machine may hold: then it sends what its pace owes at once when it gets the thread back, never
// sooner than its pace, and notes when each piece went, so that what it really sent over a window
// tells what the service must have seen.
class Drip
{
public:
    Drip(QTcpSocket &socket, QByteArray bytes, int piece, int milliseconds)
        : m_socket(socket), m_bytes(std::move(bytes)), m_piece(piece), m_milliseconds(milliseconds),
          m_began(now())
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { sendPieces(); });
        m_timer.start(milliseconds);
    }

    // Whether it has sent everything, or its connection ended first.
    bool isOver() const { return !m_timer.isActive(); }

    // Bytes it handed to the system after `from` and up to `to` (on `now()`).
    qint64 sentBetween(qint64 from, qint64 to) const
    {
        qint64 sent = 0;
        for (const auto &[at, bytes] : m_handed)
            sent += at > from && at <= to ? bytes : 0;
        return sent;
    }

    static qint64 now() { return QDeadlineTimer::current().deadline(); }

private:
    void sendPieces()
    {
        const qint64 at = now(); // before the bytes go, so none counts as later than it went
        const qint64 owed = qMin<qint64>(m_bytes.size(), (at - m_began) / m_milliseconds * m_piece);
        if (owed > m_sent && m_socket.state() == QAbstractSocket::ConnectedState) {
            m_sent += m_socket.write(m_bytes.mid(m_sent, owed - m_sent));
            m_socket.flush();
            const qint64 handed = m_sent - m_socket.bytesToWrite();
            m_handed.emplace_back(at, handed - std::exchange(m_handedInAll, handed));
        }
        if (m_sent >= m_bytes.size() || m_socket.state() != QAbstractSocket::ConnectedState)
            m_timer.stop();
    }

    QTcpSocket &m_socket;
    QByteArray m_bytes;
    int m_piece;
    int m_milliseconds;
    qint64 m_began;
    qsizetype m_sent = 0;
    qint64 m_handedInAll = 0;
    std::vector<std::pair<qint64, qint64>> m_handed; // when, how many bytes
    QTimer m_timer;
};

// The bounds a test's service runs with: short deadlines and small caps, so a test sees them pass
// without waiting long.
struct Limits
{
    int places = 512;
    int placesPerAddress = 512;
    int headMilliseconds = 300;
    int graceMilliseconds = ServiceConfig().headGraceMilliseconds;
    qint64 headMinBytesPerSecond = ServiceConfig().headMinBytesPerSecond;
    int stallMilliseconds = ServiceConfig().bodyStallMilliseconds;
    int bodyTimeoutMilliseconds = ServiceConfig().bodyTimeoutMilliseconds;
    qint64 crashFolderBytes = 1024LL * 1024 * 1024;
};

// The address `host` of the /24 network `network` of this machine; the probes come from network 0.
QString onNetwork(int network, int host = 1)
{
    return QStringLiteral("127.0.%1.%2").arg(network).arg(host);
}

class HostileClients : public testing::Test
{
protected:
    void start(const Limits &limits = {})
    {
        m_folder = TestEnvironment::freshFolder();
        ServiceConfig config;
        config.port = 0;
        config.appKey = appKey.toUtf8();
        config.ratesFile = m_folder + QStringLiteral("/rates.json");
        config.crashFolder = m_folder + QStringLiteral("/crash-logs");
        config.crashFolderLimitBytes = limits.crashFolderBytes;
        config.maxConnections = limits.places;
        config.maxConnectionsPerPeer = limits.placesPerAddress;
        config.headTimeoutMilliseconds = limits.headMilliseconds;
        config.bodyMinBytesPerSecond = 1024;
        config.headGraceMilliseconds = limits.graceMilliseconds;
        config.headMinBytesPerSecond = limits.headMinBytesPerSecond;
        config.bodyStallMilliseconds = limits.stallMilliseconds;
        config.bodyTimeoutMilliseconds = limits.bodyTimeoutMilliseconds;
        QFile rates(config.ratesFile);
        rates.open(QIODevice::WriteOnly);
        rates.write(R"({"2": 1, "3": 1.25})");
        m_crashFolder = config.crashFolder;
        m_service = std::make_unique<TarvikService>(config);
        m_port = m_service->start();
        ASSERT_NE(m_port, 0);
    }

    // Waits in the event loop, so the service takes each connection before the backlog fills.
    std::unique_ptr<QTcpSocket> connectClient() const
    {
        auto socket = std::make_unique<QTcpSocket>();
        socket->connectToHost(QStringLiteral("127.0.0.1"), m_port);
        EXPECT_TRUE(waitUntil([&] { return socket->state() == QAbstractSocket::ConnectedState; }));
        return socket;
    }

    // Connects from `address` (any 127.x.y.z is this machine) and sends `bytes` without running
    // the event loop, so the service finds them there when it takes the connection.
    std::unique_ptr<QTcpSocket> sendFrom(const QString &address, const QByteArray &bytes) const
    {
        auto socket = std::make_unique<QTcpSocket>();
        EXPECT_TRUE(socket->bind(QHostAddress(address)));
        socket->connectToHost(QStringLiteral("127.0.0.1"), m_port);
        EXPECT_TRUE(socket->waitForConnected());
        socket->write(bytes);
        EXPECT_TRUE(socket->waitForBytesWritten());
        return socket;
    }

    // Whether exactly `count` of the sockets stay connected, once the service has closed others.
    static bool comeToConnected(const std::vector<std::unique_ptr<QTcpSocket>> &sockets, int count)
    {
        return waitUntil([&] {
            return std::count_if(sockets.begin(), sockets.end(), [](const auto &s) {
                       return s->state() == QAbstractSocket::ConnectedState;
                   }) == count;
        });
    }

    static void runEventLoopFor(int milliseconds)
    {
        QDeadlineTimer pause(milliseconds);
        while (!pause.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 10);
    }

    // What the service answered before it closed the connection; empty when it stays open.
    static QByteArray answerBeforeClose(QTcpSocket &socket)
    {
        QByteArray answer;
        waitUntil([&] {
            answer += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        });
        return answer + socket.readAll();
    }

    // Runs a case over windows (a grace, a stall, a deadline: milliseconds) doubled after every run
    // in which the test's own client, held by a busy machine, did not keep to the pace the case is
    // about: `judged` answers whether its run judged the service, and checks the verdict only then.
    // A busy machine makes such a case slower, never its verdict different; one that never lets the
    // client keep its pace leaves it unjudged (skipped), never failed.
    static void judgeOverWindowsTheClientKeepsTo(int window, const std::function<bool(int window)> &judged)
    {
        constexpr int doublings = 4;
        for (int n = 0; n <= doublings; ++n, window *= 2) {
            if (judged(window))
                return;
        }
        GTEST_SKIP() << "the machine never let the client keep its pace, over windows up to " << window / 2
                     << " ms: nothing was judged";
    }

    // Whether the drip brought at least `bytes` over the last `window` before any moment the service
    // may have judged it at, from `from` (a newcomer about to come) to `to` (it was answered). What
    // was handed to the system before `from` the service has read by the time it takes the newcomer,
    // which comes in a later turn of the event loop.
    static bool broughtOverTheWindow(const Drip &drip, qint64 bytes, int window, qint64 from, qint64 to)
    {
        return drip.sentBetween(to - window, from) >= bytes;
    }

    LoopbackAnswer askRates() const
    {
        return exchange("GET", QUrl(QStringLiteral("http://127.0.0.1:%1/rates/?currency=3&appkey=%2")
                                        .arg(m_port)
                                        .arg(RequestSignature::signature(appKey))));
    }

    static QByteArray halfHead() { return "GET /rates/?currency=3 HTTP/1.1\r\nHost: 127.0.0.1\r\n"; }

    static QByteArray ratesRequest()
    {
        return "GET /rates/?currency=3&appkey=" + RequestSignature::signature(appKey).toLatin1() +
               " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
    }

    // An upload whose log trickles below the minimum rate: lagging once past its grace, never
    // stalled while a test runs.
    QByteArray uploadBehindTheMinimumRate() const { return crashLogHead(1024 * 1024) + "01234567"; }

    QByteArray crashLogHeadAlone(qint64 logBytes) const
    {
        const QByteArray upload = crashLogHead(logBytes);
        return upload.left(upload.indexOf("\r\n\r\n") + 4);
    }

    QByteArray crashLogHead(qint64 logBytes) const
    {
        const QByteArray prefix =
            ("app_key=" + RequestSignature::signature(appKey) + "&description=").toUtf8();
        return "POST /write_bug_report/ HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
               QByteArray::number(prefix.size() + logBytes) + "\r\n\r\n" + prefix;
    }

    QFileInfoList filesInCrashFolder() const
    {
        return QDir(m_crashFolder).entryInfoList(QDir::Files | QDir::Hidden);
    }

    // Bytes in the files this process holds open in the crash folder: an upload's temporary file
    // may have no name there until it is whole.
    qint64 bytesInOpenUploads() const
    {
        qint64 total = 0;
        const QFileInfoList descriptors = QDir(QStringLiteral("/proc/self/fd"))
                                              .entryInfoList(QDir::AllEntries | QDir::System | QDir::Hidden);
        for (const QFileInfo &descriptor : descriptors) {
            struct stat status = {};
            if (descriptor.symLinkTarget().startsWith(m_crashFolder + QLatin1Char('/')) &&
                ::stat(QFile::encodeName(descriptor.absoluteFilePath()).constData(), &status) == 0)
                total += status.st_size;
        }
        return total;
    }

    // Every one of `places` held by a half-open head of network 1 past its grace, and one of them
    // pushed out by a newcomer of network 5: network 1 had a stalled connection pushed out lately.
    struct StalledNetwork
    {
        std::vector<std::unique_ptr<QTcpSocket>> holders;
        std::unique_ptr<QTcpSocket> newcomer;
    };
    StalledNetwork startWithAStalledNetworkPushedOut(int places)
    {
        start({.places = places, .headMilliseconds = 60000, .graceMilliseconds = 1000});
        StalledNetwork stalled;
        for (int i = 0; i < places; ++i)
            stalled.holders.push_back(sendFrom(onNetwork(1), halfHead()));
        runEventLoopFor(1300); // the service takes them, and the grace passes
        stalled.newcomer = sendFrom(onNetwork(5), halfHead());
        EXPECT_TRUE(answerBeforeClose(*stalled.holders.front()).startsWith("HTTP/1.1 408"));
        return stalled;
    }

    QString m_folder;
    QString m_crashFolder;
    std::unique_ptr<TarvikService> m_service;
    quint16 m_port = 0;
};

} // namespace

TEST_F(HostileClients, IdleAndTricklingConnectionsAreClosedAtTheirDeadline)
{
    start();
    auto idle = connectClient();
    auto trickledHead = connectClient();
    auto trickledBody = connectClient();
    trickledBody->write(crashLogHead(1024 * 1024));
    const QByteArray head = "GET /rates/?currency=3 HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    QByteArray headAnswer, bodyAnswer;
    // A byte every 50 ms: far below a head's deadline and a body's minimum rate.
    for (qsizetype at = 0; at < 300; ++at) {
        for (auto [socket, answer] :
             {std::pair{trickledHead.get(), &headAnswer}, {trickledBody.get(), &bodyAnswer}}) {
            if (socket->state() == QAbstractSocket::ConnectedState)
                socket->write(socket == trickledHead.get() ? head.mid(at % head.size(), 1) : QByteArray("x"));
            *answer += socket->readAll();
        }
        if (trickledHead->state() != QAbstractSocket::ConnectedState &&
            trickledBody->state() != QAbstractSocket::ConnectedState)
            break;
        runEventLoopFor(50);
    }
    EXPECT_TRUE(answerBeforeClose(*idle).startsWith("HTTP/1.1 408"));
    EXPECT_TRUE((headAnswer + answerBeforeClose(*trickledHead)).startsWith("HTTP/1.1 408"));
    EXPECT_TRUE((bodyAnswer + answerBeforeClose(*trickledBody)).startsWith("HTTP/1.1 408"));
    // The unfinished upload's file went with its connection.
    EXPECT_TRUE(waitUntil([this] { return bytesInOpenUploads() == 0 && filesInCrashFolder().isEmpty(); }));
}

TEST_F(HostileClients, AtACapAValidClientIsRefusedFastAndServedOnceIdleOnesAreClosed)
{
    struct Caps
    {
        int total;
        int perPeer;
    };
    for (const Caps caps : {Caps{4, 100}, Caps{100, 4}}) {
        // Judged only where the probe was answered before the idle ones could reach their deadline
        // (a coarse timer may end up to a twentieth early).
        judgeOverWindowsTheClientKeepsTo(2000, [&](int deadline) {
            start({.places = caps.total, .placesPerAddress = caps.perPeer, .headMilliseconds = deadline});
            const qint64 connecting = Drip::now();
            std::vector<std::unique_ptr<QTcpSocket>> idle;
            for (int i = 0; i < 4; ++i)
                idle.push_back(connectClient());
            QCoreApplication::processEvents(); // the service takes them
            const int probeStatus = askRates().status;
            if (Drip::now() - connecting >= deadline * 9 / 10)
                return false;
            EXPECT_EQ(probeStatus, 503);
            for (const auto &socket : idle)
                EXPECT_TRUE(answerBeforeClose(*socket).startsWith("HTTP/1.1 408"));
            EXPECT_TRUE(waitUntil([this] { return askRates().status == 200; }));
            return true;
        });
    }
}

TEST_F(HostileClients, UnfinishedSignedUploadsHoldNoMemoryAndLeaveNoFiles)
{
    start({.headMilliseconds = 10000}); // deadlines as in use: this test is about memory, not time
    constexpr int uploads = 200;
    constexpr qint64 logBytes = 512 * 1024;
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    std::vector<qint64> sent(uploads, 0);
    for (int i = 0; i < uploads; ++i) {
        clients.push_back(connectClient());
        clients.back()->write(crashLogHead(logBytes));
    }
    // What the connections themselves cost is not the question: only what their bodies add.
    ASSERT_TRUE(waitUntil([&] {
        return std::all_of(clients.begin(), clients.end(),
                           [](const auto &c) { return c->bytesToWrite() == 0; });
    }));
    QCoreApplication::processEvents();
    const qint64 before = StreamedUpload::residentBytes();
    // Every upload stops one byte short of its declared size.
    const QByteArray chunk(16 * 1024, 'x');
    const auto allSent = [&] {
        bool done = true;
        for (int i = 0; i < uploads; ++i) {
            const qint64 left = logBytes - 1 - sent[i];
            if (left > 0 && clients[i]->bytesToWrite() < chunk.size())
                sent[i] += qMax<qint64>(0, clients[i]->write(chunk.left(qMin<qint64>(left, chunk.size()))));
            done = done && sent[i] == logBytes - 1 && clients[i]->bytesToWrite() == 0;
        }
        return done;
    };
    ASSERT_TRUE(waitUntil(allSent));
    ASSERT_TRUE(waitUntil([&] { return bytesInOpenUploads() == uploads * (logBytes - 1); }))
        << bytesInOpenUploads() << " bytes in uploads";
    const qint64 growth = StreamedUpload::residentBytes() - before;
    // Held in memory, the bodies would add 100 MB; what may stay is a socket buffer per connection.
    EXPECT_LT(growth, uploads * HttpConnection::socketBufferBytes) << "grew by " << growth << " bytes";
    clients.clear();
    EXPECT_TRUE(waitUntil([this] { return bytesInOpenUploads() == 0 && filesInCrashFolder().isEmpty(); }));
}

// Ten networks each hold heads open and open another as soon as one is closed, more than the
// service has places for; a client on another network is still answered, every time.
TEST_F(HostileClients, NetworksHoldingHalfOpenHeadsLockNoOtherClientOut)
{
    constexpr int networks = 10;
    constexpr int headsEach = 6;
    // 60 heads for 50 places, none timed out while the test runs
    start({.places = 50, .placesPerAddress = 64, .headMilliseconds = 60000, .graceMilliseconds = 100});
    std::vector<std::pair<QString, std::unique_ptr<QTcpSocket>>> holders;
    for (int network = 1; network <= networks; ++network) {
        for (int head = 0; head < headsEach; ++head)
            holders.emplace_back(onNetwork(network), nullptr);
    }
    // A connection refused at once (503) may be closed before it is seen open: the holder tries
    // again next round.
    const auto reopenClosed = [&] {
        for (auto &[from, socket] : holders) {
            if (socket && socket->state() == QAbstractSocket::ConnectedState)
                continue;
            socket = std::make_unique<QTcpSocket>();
            ASSERT_TRUE(socket->bind(QHostAddress(from)));
            socket->connectToHost(QStringLiteral("127.0.0.1"), m_port);
            waitUntil([&] {
                return socket->state() == QAbstractSocket::ConnectedState ||
                       socket->state() == QAbstractSocket::UnconnectedState;
            });
            socket->write(halfHead());
            socket->flush();
        }
        runEventLoopFor(200); // the service takes them, and those left open pass their grace
    };
    int answered = 0;
    for (int probe = 0; probe < 8; ++probe) {
        reopenClosed();
        if (askRates().status == 200)
            ++answered;
    }
    EXPECT_EQ(answered, 8);
}

// One network holds every place; a client from another takes the place of one that does not keep
// its request coming, whatever part of the request it is stuck in.
TEST_F(HostileClients, AConnectionLaggingAnywhereInItsRequestGivesWayToAnotherNetwork)
{
    constexpr qint64 logBytes = 1024 * 1024;
    struct Case
    {
        const char *holding;
        QByteArray sent;
        int probeStatus;
    };
    const QByteArray upload = crashLogHead(logBytes);
    const QByteArray uploadHead = crashLogHeadAlone(logBytes);
    const Case cases[] = {
        {"half a head", halfHead(), 200},
        {"a whole head, no body", uploadHead, 200},
        {"a whole head and the start of its signature", uploadHead + "app_", 200},
        {"a signed log trickling below the minimum rate", uploadBehindTheMinimumRate(), 200},
        // 64 KiB at 1 KiB/s keep a body in time for a minute.
        {"a signed log keeping to the minimum rate", upload + QByteArray(64 * 1024, 'x'), 503},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.holding);
        start({.places = 4, .headMilliseconds = 60000, .graceMilliseconds = 100});
        std::vector<std::unique_ptr<QTcpSocket>> holders;
        for (int i = 0; i < 4; ++i)
            holders.push_back(sendFrom(onNetwork(1), c.sent));
        runEventLoopFor(200); // the service takes them, they pass their grace, a trickle falls behind
        EXPECT_EQ(askRates().status, c.probeStatus);
        const int staying = c.probeStatus == 200 ? 3 : 4;
        EXPECT_TRUE(comeToConnected(holders, staying));
    }
}

// Every place is held by an upload well ahead of the minimum rate (a minute's worth of log sent at
// once); after their pace has been checked they are still not lagging, so a newcomer is refused
// and none of them is cut (counted from nothing at each check, they would read as lagging at once).
TEST_F(HostileClients, UploadsAheadOfTheMinimumRateKeepTheirPlacesAfterTheirPaceIsChecked)
{
    start({.places = 4, .graceMilliseconds = 100}); // the pace of a body is checked every 300 ms
    const QByteArray ahead = crashLogHead(1024 * 1024) + QByteArray(64 * 1024, 'x');
    std::vector<std::unique_ptr<QTcpSocket>> uploads;
    for (int i = 0; i < 4; ++i)
        uploads.push_back(sendFrom(onNetwork(1), ahead));
    runEventLoopFor(700); // checked twice
    EXPECT_EQ(askRates().status, 503);
    for (const auto &upload : uploads) {
        EXPECT_EQ(upload->state(), QAbstractSocket::ConnectedState);
        const QByteArray answer = upload->readAll();
        EXPECT_TRUE(answer.isEmpty()) << answer.constData();
    }
}

// Uploads trickling below the minimum rate hold every place: lagging, not stalled. A newcomer takes
// a place only from a network that would still hold more places than the newcomer's own after the
// swap; between networks of about equal standing a swap would only reverse who is left out, so the
// newcomer is refused at once. The addresses of one network count as one.
TEST_F(HostileClients, ANewcomerTakesAPlaceOnlyFromANetworkThatWouldStillHoldMore)
{
    struct Case
    {
        const char *holding;
        QStringList holders; // the probe comes from network 0
        int probeStatus;
    };
    const Case cases[] = {
        {"four networks, one place each", {onNetwork(1), onNetwork(2), onNetwork(3), onNetwork(4)}, 503},
        {"two networks, two places each", {onNetwork(1), onNetwork(1), onNetwork(2), onNetwork(2)}, 503},
        {"a network with three places, the newcomer's with one",
         {onNetwork(1), onNetwork(1), onNetwork(1), onNetwork(0, 2)},
         503},
        {"a network with three places, another with one",
         {onNetwork(1), onNetwork(1), onNetwork(1), onNetwork(2)},
         200},
        {"four addresses of one network",
         {onNetwork(1, 1), onNetwork(1, 2), onNetwork(1, 3), onNetwork(1, 4)},
         200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.holding);
        start({.places = 4, .headMilliseconds = 60000, .graceMilliseconds = 100});
        std::vector<std::unique_ptr<QTcpSocket>> holders;
        for (const QString &holder : c.holders)
            holders.push_back(sendFrom(holder, uploadBehindTheMinimumRate()));
        runEventLoopFor(200); // the service takes them, and they pass their grace
        EXPECT_EQ(askRates().status, c.probeStatus);
        const int staying = c.probeStatus == 200 ? 3 : 4;
        EXPECT_TRUE(comeToConnected(holders, staying));
    }
}

// Two networks would each still hold more places than the newcomer's after a swap: the place is
// taken from the one holding the most, though the modest one's connections are older, so a few
// honest clients of a modest network are spared while a crowd of many fills the places.
TEST_F(HostileClients, AStandingSwapTakesFromTheNetworkHoldingTheMost)
{
    start({.places = 8, .headMilliseconds = 60000, .graceMilliseconds = 100});
    std::vector<std::unique_ptr<QTcpSocket>> modest, most;
    for (int i = 0; i < 3; ++i)
        modest.push_back(sendFrom(onNetwork(2), uploadBehindTheMinimumRate()));
    runEventLoopFor(50); // the service takes them first
    for (int i = 0; i < 5; ++i)
        most.push_back(sendFrom(onNetwork(1), uploadBehindTheMinimumRate()));
    runEventLoopFor(200); // the service takes them, and they pass their grace
    EXPECT_EQ(askRates().status, 200);
    EXPECT_TRUE(comeToConnected(most, 4));
    EXPECT_TRUE(comeToConnected(modest, 3));
}

// A connection opened less than its grace ago has had no time to send anything, and gives way by
// standing only to a newcomer of a network holding no more places than one address may, while its
// own network holds more, from many of its addresses: else a crowd opening heads from ever new
// addresses faster than a grace passes would hold every place. Honest clients behind the addresses
// of two busy networks, all connecting at once, never cut one another.
TEST_F(HostileClients, AYoungConnectionGivesWayOnlyToAModestNetworkWhenItsOwnHoldsMore)
{
    struct Case
    {
        const char *holding;
        QByteArray sent;
        int hosts; // of network 1, the holders spread over them
        int newcomerNetworkHolds;
        int probeStatus;
    };
    const Case cases[] = {
        {"half a head, from one address", halfHead(), 1, 0, 503},
        {"a signed log trickling below the minimum rate, from one address", uploadBehindTheMinimumRate(), 1,
         0, 503},
        {"half a head, from eight addresses", halfHead(), 8, 0, 200},
        {"half a head, from six addresses, the newcomer's network busy too", halfHead(), 6, 2, 503},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.holding);
        start({.places = 8,
               .placesPerAddress = c.hosts == 1 ? 8 : 1,
               .headMilliseconds = 60000,
               .graceMilliseconds = 60000});
        std::vector<std::unique_ptr<QTcpSocket>> holders;
        for (int i = 0; i < 8 - c.newcomerNetworkHolds; ++i)
            holders.push_back(sendFrom(onNetwork(1, 1 + i % c.hosts), c.sent));
        for (int i = 0; i < c.newcomerNetworkHolds; ++i)
            holders.push_back(sendFrom(onNetwork(0, 10 + i), c.sent));
        runEventLoopFor(200); // the service takes them, and a trickle falls behind
        RawClient newcomer(onNetwork(0, 20), m_port, ratesRequest());
        EXPECT_TRUE(newcomer.answer().startsWith("HTTP/1.1 " + QByteArray::number(c.probeStatus)))
            << newcomer.answer().constData();
        EXPECT_TRUE(comeToConnected(holders, c.probeStatus == 200 ? 7 : 8));
    }
}

// The cap on places is per address: another address of the same network is served past it. The
// standing compared in a swap is the network's, though: addresses each within their share of
// places, lagging, give way to a newcomer from a network with fewer.
TEST_F(HostileClients, TheCapIsPerAddressWhileStandingInASwapIsByNetwork)
{
    start({.places = 6, .placesPerAddress = 2, .headMilliseconds = 60000, .graceMilliseconds = 100});
    std::vector<std::unique_ptr<QTcpSocket>> holders;
    for (int i = 0; i < 2; ++i)
        holders.push_back(sendFrom(onNetwork(1, 1), uploadBehindTheMinimumRate()));
    const auto overCap = sendFrom(onNetwork(1, 1), halfHead());
    EXPECT_TRUE(answerBeforeClose(*overCap).startsWith("HTTP/1.1 503"));
    for (int host = 2; host <= 3; ++host) {
        for (int i = 0; i < 2; ++i)
            holders.push_back(sendFrom(onNetwork(1, host), uploadBehindTheMinimumRate()));
    }
    runEventLoopFor(200); // the service takes them, and they pass their grace
    EXPECT_TRUE(comeToConnected(holders, 6));
    EXPECT_EQ(askRates().status, 200);
    EXPECT_TRUE(comeToConnected(holders, 5));
}

// An office behind a few addresses of one network, more clients than one address may hold: with
// places free, every one is served.
TEST_F(HostileClients, ClientsBehindAddressesOfOneNetworkAreServedPastTheCapOfOneAddress)
{
    const ServiceConfig defaults;
    start({.places = defaults.maxConnections,
           .placesPerAddress = defaults.maxConnectionsPerPeer,
           .headMilliseconds = 60000});
    constexpr int addresses = 3;
    const int clients = defaults.maxConnectionsPerPeer + 6;
    std::vector<std::unique_ptr<QTcpSocket>> held;
    for (int client = 0; client < clients; ++client)
        held.push_back(sendFrom(onNetwork(1, 1 + client % addresses), halfHead()));
    runEventLoopFor(200); // the service takes them
    EXPECT_TRUE(comeToConnected(held, clients));
    RawClient asking(onNetwork(1, 1), m_port, ratesRequest());
    EXPECT_TRUE(asking.answer().startsWith("HTTP/1.1 200")) << asking.answer().constData();
}

// Two newcomers taken in one turn of the event loop while one network holds every place: the
// one from that network is refused, and its refusal, still closing, holds no place, so the one
// from another network is served. Each reads its answer, though the service took it before it had
// read a byte of the request.
TEST_F(HostileClients, ARefusalTakesNoPlaceAndIsReadByItsClient)
{
    start({.places = 4, .headMilliseconds = 60000, .graceMilliseconds = 100});
    std::vector<std::unique_ptr<QTcpSocket>> holders;
    for (int i = 0; i < 4; ++i)
        holders.push_back(sendFrom(onNetwork(1), uploadBehindTheMinimumRate()));
    runEventLoopFor(200); // they pass their grace
    RawClient refused(onNetwork(1, 2), m_port, ratesRequest());
    RawClient served(onNetwork(2), m_port, ratesRequest());
    EXPECT_TRUE(refused.answer().startsWith("HTTP/1.1 503")) << refused.answer().constData();
    EXPECT_FALSE(refused.wasReset());
    EXPECT_TRUE(served.answer().startsWith("HTTP/1.1 200")) << served.answer().constData();
    EXPECT_FALSE(served.wasReset());
}

// Every place is held by a network of the same standing as the newcomer's, so no swap would be
// due by standing. A head with no byte for its grace gives way, whatever its network holds, and
// so does an upload whose signed opening has stopped coming. One that keeps its body coming keeps
// its place.
TEST_F(HostileClients, AHeadStalledPastItsGraceGivesWayWhateverItsNetworkHolds)
{
    struct Case
    {
        const char *holding;
        QStringList holders; // the probe comes from network 0
        QByteArray sent;
        int probeStatus;
    };
    const QByteArray uploadHead = crashLogHeadAlone(1024 * 1024);
    const QStringList fourNetworks = {onNetwork(1), onNetwork(2), onNetwork(3), onNetwork(4)};
    const Case cases[] = {
        {"four networks, a half-open head each", fourNetworks, halfHead(), 200},
        {"two networks, two half-open heads each",
         {onNetwork(1), onNetwork(1), onNetwork(2), onNetwork(2)},
         halfHead(),
         200},
        {"the newcomer's own network among them",
         {onNetwork(0, 2), onNetwork(1), onNetwork(2), onNetwork(3)},
         halfHead(),
         200},
        {"four networks, an upload's head and part of its opening each", fourNetworks, uploadHead + "app_",
         200},
        {"four networks, an upload keeping to the minimum rate each", fourNetworks,
         crashLogHead(1024 * 1024) + QByteArray(64 * 1024, 'x'), 503},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.holding);
        start({.places = 4, .headMilliseconds = 60000, .graceMilliseconds = 100});
        std::vector<std::unique_ptr<QTcpSocket>> holders;
        for (const QString &holder : c.holders)
            holders.push_back(sendFrom(holder, c.sent));
        runEventLoopFor(200); // the service takes them, and the grace passes
        EXPECT_EQ(askRates().status, c.probeStatus);
        const int staying = c.probeStatus == 200 ? 3 : 4;
        EXPECT_TRUE(comeToConnected(holders, staying));
    }
}

// A client on a slow link sends its head over longer than the grace, a few bytes at a time, and
// keeps its place while heads that stopped coming give way to a newcomer. One that keeps coming,
// but far slower than any honest link sends, gives way as a stopped one does.
TEST_F(HostileClients, AHeadIsJudgedByItsPausesAndPaceNotByItsAge)
{
    struct Case
    {
        const char *sending;
        int bytesAtATime;
        qint64 floor; // bytes a second
        bool keepsItsPlace;
    };
    const Case cases[] = {
        {"two bytes every 30 ms", 2, 10, true},
        {"a byte every 30 ms, below a floor of 1000 bytes a second", 1, 1000, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sending);
        // A grace many times the pace, so the slow link looks stopped only where it was.
        judgeOverWindowsTheClientKeepsTo(1000, [&](int grace) {
            start({.places = 4,
                   .headMilliseconds = 60000,
                   .graceMilliseconds = grace,
                   .headMinBytesPerSecond = c.floor});
            // Still coming when every head is past its grace: at its fastest it takes over two and a
            // half graces.
            const QByteArray request =
                ratesRequest().replace("\r\n\r\n", "\r\nX-Pad: " + QByteArray(grace / 6, 'z') + "\r\n\r\n");
            const auto slow = sendFrom(onNetwork(1), request.left(c.bytesAtATime));
            std::vector<std::unique_ptr<QTcpSocket>> stopped;
            for (int network = 2; network <= 4; ++network)
                stopped.push_back(sendFrom(onNetwork(network), halfHead()));
            const Drip drip(*slow, request.mid(c.bytesAtATime), c.bytesAtATime, 30);
            const qint64 sending = Drip::now();
            int probeStatus = 0;
            qint64 probeFrom = 0, probeTo = 0;
            QByteArray slowAnswer;
            while (!drip.isOver()) {
                runEventLoopFor(30);
                slowAnswer += slow->readAll();
                if (probeStatus == 0 && Drip::now() - sending > 2 * grace) { // every head past its grace
                    probeFrom = Drip::now();
                    probeStatus = askRates().status;
                    probeTo = Drip::now();
                }
            }
            slowAnswer += answerBeforeClose(*slow);
            if (c.keepsItsPlace &&
                !broughtOverTheWindow(drip, c.floor * grace / 1000, grace, probeFrom, probeTo))
                return false;
            EXPECT_EQ(probeStatus, 200);
            EXPECT_TRUE(slowAnswer.startsWith(c.keepsItsPlace ? "HTTP/1.1 200" : "HTTP/1.1 408"))
                << slowAnswer.constData();
            EXPECT_TRUE(comeToConnected(stopped, c.keepsItsPlace ? 2 : 3));
            return true;
        });
    }
}

// Heads that send a large start at once and then drip: their pace since they began stays far above
// the floor, but over the last grace they have stopped making progress, and one gives way to a
// newcomer. Heads that keep coming keep their places.
TEST_F(HostileClients, AHeadThatStoppedMakingProgressGivesWayWhateverItSentAtItsStart)
{
    struct Case
    {
        const char *sending;
        int bytesEvery100Ms;
        int probeStatus;
    };
    const Case cases[] = {
        {"a byte every 100 ms", 1, 200},
        {"thirty bytes every 100 ms", 30, 503},
    };
    // over any grace, the floor asks for 100 bytes a second: ten times the pace of a byte every
    // 100 ms, a third of thirty bytes every 100 ms
    constexpr qint64 floor = 100;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sending);
        judgeOverWindowsTheClientKeepsTo(1000, [&](int grace) {
            start({.places = 4,
                   .headMilliseconds = 60000,
                   .graceMilliseconds = grace,
                   .headMinBytesPerSecond = floor});
            const QByteArray start = halfHead() + "X-Pad: " + QByteArray(4000, 'z');
            std::vector<std::unique_ptr<QTcpSocket>> heads;
            std::vector<std::unique_ptr<Drip>> drips;
            for (int network = 1; network <= 4; ++network) {
                heads.push_back(sendFrom(onNetwork(network), start));
                drips.push_back(
                    std::make_unique<Drip>(*heads.back(), QByteArray(8000, 'z'), c.bytesEvery100Ms, 100));
            }
            runEventLoopFor(grace * 3 / 2); // past their grace, judged over a whole one
            const qint64 probeFrom = Drip::now();
            const int probeStatus = askRates().status;
            const qint64 probeTo = Drip::now();
            const bool keptComing = std::all_of(drips.begin(), drips.end(), [&](const auto &drip) {
                return broughtOverTheWindow(*drip, floor * grace / 1000, grace, probeFrom, probeTo);
            });
            if (c.probeStatus == 503 && !keptComing)
                return false;
            EXPECT_EQ(probeStatus, c.probeStatus);
            EXPECT_TRUE(comeToConnected(heads, c.probeStatus == 200 ? 3 : 4));
            return true;
        });
    }
}

// Every place is taken, one by an upload that paused after sending half its log and one by a head
// that stopped coming, the upload first: the newcomer takes the head's place, and the upload, which
// made real progress before its pause, goes on and is stored.
TEST_F(HostileClients, AStalledHeadGivesWayBeforeAnUploadThatPaused)
{
    constexpr qint64 logBytes = 64 * 1024;
    start({.places = 2, .headMilliseconds = 60000, .graceMilliseconds = 100, .stallMilliseconds = 100});
    const auto upload = sendFrom(onNetwork(1), crashLogHead(logBytes) + QByteArray(logBytes / 2, 'x'));
    runEventLoopFor(50); // the service takes it first
    const auto head = sendFrom(onNetwork(2), halfHead());
    runEventLoopFor(400); // both stall
    EXPECT_EQ(askRates().status, 200);
    EXPECT_TRUE(answerBeforeClose(*head).startsWith("HTTP/1.1 408"));
    upload->write(QByteArray(logBytes - logBytes / 2, 'x'));
    EXPECT_TRUE(answerBeforeClose(*upload).startsWith("HTTP/1.1 200"));
}

// Uploads that send half their log at once and then a byte at a time are never quiet for a stall,
// and stay far ahead of the minimum rate on average; but they have stopped making real progress, and
// the oldest gives its share of the crash folder to an upload that needs it. One whose log keeps
// coming keeps its share.
TEST_F(HostileClients, AnUploadThatStoppedMakingRealProgressGivesItsShareOfTheFolder)
{
    struct Case
    {
        const char *sending;
        int bytesEvery50Ms; // under a second's worth of the minimum rate over a stall, or well over
        bool givesWay;
    };
    const Case cases[] = {
        {"a byte every 50 ms", 1, true},
        {"four hundred bytes every 50 ms", 400, false},
    };
    constexpr qint64 minimumRate = 1024; // bytes a second, as the fixture's service has it
    for (const Case &c : cases) {
        SCOPED_TRACE(c.sending);
        // A stall many times the pace, so the steady one looks stalled only where it was.
        judgeOverWindowsTheClientKeepsTo(1000, [&](int stall) {
            // the steady one's second half takes four stalls
            const qint64 logBytes = 64 * qint64(stall);
            start({.headMilliseconds = 60000,
                   .graceMilliseconds = 100,
                   .stallMilliseconds = stall,
                   .crashFolderBytes = logBytes * 3 / 2});
            const auto trickling =
                sendFrom(onNetwork(1), crashLogHead(logBytes) + QByteArray(logBytes / 2, 'x'));
            // never the whole log: it keeps coming while the newcomer uploads
            const Drip drip(*trickling, QByteArray(logBytes / 2 - 1, 'x'), c.bytesEvery50Ms, 50);
            runEventLoopFor(stall * 3 / 2); // judged over a whole stall
            const qint64 newcomerFrom = Drip::now();
            const QByteArray newcomerAnswer =
                StreamedUpload::send(m_port, crashLogHead(logBytes), logBytes).answer;
            const qint64 newcomerTo = Drip::now();
            if (!c.givesWay && !broughtOverTheWindow(drip, minimumRate, stall, newcomerFrom, newcomerTo))
                return false;
            EXPECT_TRUE(newcomerAnswer.startsWith(c.givesWay ? "HTTP/1.1 200" : "HTTP/1.1 507"))
                << newcomerAnswer.constData();
            EXPECT_EQ(trickling->state() == QAbstractSocket::ConnectedState, !c.givesWay);
            if (c.givesWay) {
                EXPECT_TRUE(answerBeforeClose(*trickling).startsWith("HTTP/1.1 408"));
            }
            return true;
        });
    }
}

// Uploads from networks of equal standing send a minute's worth of log at once and then nothing.
// However far ahead of the minimum rate, each ends with 408 once it has paused for the body
// time-out, and its file goes with it, so its declared size no longer counts against the folder.
TEST_F(HostileClients, AQuietBodyEndsAtTheBodyTimeOutWhateverItsAverage)
{
    // checked for pace only after a minute
    start({.places = 4,
           .headMilliseconds = 60000,
           .graceMilliseconds = 60000,
           .stallMilliseconds = 100,
           .bodyTimeoutMilliseconds = 200});
    std::vector<std::unique_ptr<QTcpSocket>> uploads;
    for (int network = 1; network <= 4; ++network)
        uploads.push_back(
            sendFrom(onNetwork(network), crashLogHead(1024 * 1024) + QByteArray(64 * 1024, 'x')));
    for (const auto &upload : uploads)
        EXPECT_TRUE(answerBeforeClose(*upload).startsWith("HTTP/1.1 408"));
    EXPECT_TRUE(waitUntil([this] { return bytesInOpenUploads() == 0 && filesInCrashFolder().isEmpty(); }));
    EXPECT_EQ(askRates().status, 200);
}

// An honest upload that stops for a while, longer than a body may stall, goes on and is stored
// when nobody needs its place meanwhile.
TEST_F(HostileClients, AnUploadThatPausesWhileNobodyNeedsItsPlaceIsStored)
{
    constexpr qint64 logBytes = 64 * 1024;
    start({.places = 1, .headMilliseconds = 60000, .graceMilliseconds = 100, .stallMilliseconds = 100});
    const auto upload = sendFrom(onNetwork(1), crashLogHead(logBytes) + QByteArray(logBytes / 2, 'x'));
    runEventLoopFor(400); // it stalls
    upload->write(QByteArray(logBytes - logBytes / 2, 'x'));
    EXPECT_TRUE(answerBeforeClose(*upload).startsWith("HTTP/1.1 200"));
    EXPECT_EQ(filesInCrashFolder().size(), 1);
}

// An upload stopped for longer than a body may stall keeps its place and its share of the crash
// folder until a client needs either, and then gives it up.
TEST_F(HostileClients, AQuietUploadGivesWayToAClientThatNeedsItsPlaceOrItsShareOfTheFolder)
{
    constexpr qint64 logBytes = 64 * 1024;
    struct Case
    {
        const char *needed;
        Limits limits;
        bool newcomerUploads; // else it asks for rates
    };
    const Case cases[] = {
        {"its place",
         {.places = 1, .headMilliseconds = 60000, .graceMilliseconds = 100, .stallMilliseconds = 100},
         false},
        {"its share of the crash folder",
         {.headMilliseconds = 60000,
          .graceMilliseconds = 100,
          .stallMilliseconds = 100,
          .crashFolderBytes = logBytes * 3 / 2},
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.needed);
        start(c.limits);
        const auto quiet = sendFrom(onNetwork(1), crashLogHead(logBytes) + QByteArray(logBytes / 2, 'x'));
        runEventLoopFor(400); // it stalls
        EXPECT_EQ(quiet->state(), QAbstractSocket::ConnectedState);
        const QByteArray newcomerAnswer =
            c.newcomerUploads ? StreamedUpload::send(m_port, crashLogHead(logBytes), logBytes).answer
                              : QByteArray("HTTP/1.1 ") + QByteArray::number(askRates().status);
        EXPECT_TRUE(newcomerAnswer.startsWith("HTTP/1.1 200")) << newcomerAnswer.constData();
        EXPECT_TRUE(answerBeforeClose(*quiet).startsWith("HTTP/1.1 408"));
    }
}

// Half-open heads hold every place and have stalled. A crowd that opens a connection again as soon
// as one gives way would push out its own stalled places one after another and keep every place
// fresh; so an address whose stalled connection was pushed out, or that holds one, pushes out no
// other stalled one. Another address of its network, an honest neighbour, is served; but ever-new
// addresses of that network take stalled places only through a few at a time, while other networks
// still take them.
TEST_F(HostileClients, ANeighbourOfAStalledCrowdIsServedWhileItsEverNewAddressesCannotHoldThePlaces)
{
    constexpr int places = TarvikService::lanePlaces + 4;
    const auto [holders, newcomer] = startWithAStalledNetworkPushedOut(places);
    const auto pushedOutAgain = sendFrom(onNetwork(1), halfHead());
    EXPECT_TRUE(answerBeforeClose(*pushedOutAgain).startsWith("HTTP/1.1 503"));

    RawClient neighbour(onNetwork(1, 2), m_port, ratesRequest());
    EXPECT_TRUE(neighbour.answer().startsWith("HTTP/1.1 200")) << neighbour.answer().constData();

    // Fresh addresses of the crowd's network, each a half-open head younger than its grace: the
    // first takes the place the neighbour left, the others push out stalled ones while they can.
    std::vector<std::unique_ptr<QTcpSocket>> everNew;
    for (int host = 10; host < 10 + 1 + TarvikService::lanePlaces + 1; ++host)
        everNew.push_back(sendFrom(onNetwork(1, host), halfHead()));
    EXPECT_TRUE(answerBeforeClose(*everNew.back()).startsWith("HTTP/1.1 503"));
    everNew.pop_back();
    EXPECT_TRUE(comeToConnected(everNew, 1 + TarvikService::lanePlaces));
    // The neighbour's head came whole: it makes progress and is served, though those few are held.
    RawClient neighbourAgain(onNetwork(1, 2), m_port, ratesRequest());
    EXPECT_TRUE(neighbourAgain.answer().startsWith("HTTP/1.1 200")) << neighbourAgain.answer().constData();
    EXPECT_EQ(askRates().status, 200);
    EXPECT_EQ(newcomer->state(), QAbstractSocket::ConnectedState);
}

// Early in a crowd, while its heads are still within their grace, an address of a network pushed out
// lately keeps opening more; were each to take a stalled place, it alone would fill the few places
// its network may keep fresh, and a slow neighbour coming next would be refused. It takes one at a
// time: the rest are left to the neighbour.
TEST_F(HostileClients, AnAddressWaitingOnAHeadOfItsOwnTakesNoMoreStalledPlacesOfItsNetworksFew)
{
    constexpr int places = TarvikService::lanePlaces + 4;
    const auto [holders, newcomer] = startWithAStalledNetworkPushedOut(places);

    std::vector<std::unique_ptr<QTcpSocket>> crowd;
    for (int i = 0; i < 1 + TarvikService::lanePlaces; ++i)
        crowd.push_back(sendFrom(onNetwork(1, 3), halfHead()));
    EXPECT_TRUE(comeToConnected(crowd, 1));
    EXPECT_TRUE(comeToConnected(holders, places - 2));

    const auto slowNeighbour = sendFrom(onNetwork(1, 4), halfHead().left(20));
    EXPECT_TRUE(comeToConnected(holders, places - 3));
    EXPECT_EQ(slowNeighbour->state(), QAbstractSocket::ConnectedState);
    EXPECT_EQ(newcomer->state(), QAbstractSocket::ConnectedState);
}
