#include "TarvikService.h"
#include "ClientNetwork.h"
#include "HttpConnection.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>

namespace {

enum Status {
    Ok = 200,
    BadRequest = 400,
    Forbidden = 403,
    NotFound = 404,
    MethodNotAllowed = 405,
    PayloadTooLarge = 413,
    InternalServerError = 500,
    ServiceUnavailable = 503,
    InsufficientStorage = 507,
};

// Answered connections still closing (reading the rest of a request) hold a descriptor each; past
// this many beyond the places the service stops accepting until some end.
constexpr int refusalsBeyondCap = 64;
constexpr int acceptPauseMilliseconds = 500;
constexpr int acceptBatch = 32;
// Connections the system completes while the event loop is busy wait here; with the usual 50, a
// crowd connecting at once fills it and other clients' handshakes are dropped and retried a
// second later.
constexpr int listenBacklog = 511;

const QByteArray crashLogSignatureField = QByteArrayLiteral("app_key=");
const QByteArray crashLogDescriptionField = QByteArrayLiteral("&description=");
constexpr qsizetype signatureLength = 64;
const qsizetype crashLogPrefixLength =
    crashLogSignatureField.size() + signatureLength + crashLogDescriptionField.size();

QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

QByteArray queryValue(const HttpRequestHead &head, const QString &name)
{
    return QUrlQuery(head.url).queryItemValue(name, QUrl::FullyEncoded).toLatin1();
}

void leavePlaceOf(QHash<QHostAddress, int> &places, const QHostAddress &holder)
{
    if (--places[holder] <= 0)
        places.remove(holder);
}

int statusOf(CrashLogStore::Result result)
{
    switch (result) {
    case CrashLogStore::Result::Stored:
        return Ok;
    case CrashLogStore::Result::Empty:
        return BadRequest;
    case CrashLogStore::Result::TooLarge:
        return PayloadTooLarge;
    case CrashLogStore::Result::FolderFull:
        return InsufficientStorage;
    case CrashLogStore::Result::Failed:
        break;
    }
    return InternalServerError;
}

int statusOf(RatesTable::Outcome outcome)
{
    switch (outcome) {
    case RatesTable::Outcome::Listed:
        return Ok;
    case RatesTable::Outcome::NotListed:
        return NotFound;
    case RatesTable::Outcome::Unreadable:
        return ServiceUnavailable;
    case RatesTable::Outcome::NotFinite:
        break;
    }
    return InternalServerError;
}

} // namespace

TarvikService::TarvikService(const ServiceConfig &config, QObject *parent)
    : QObject(parent), m_config(config),
      m_signatures(config.appKey, SignatureCheck::hourStartResiduesInUse()), m_rates(config.ratesFile),
      m_crashLogs(config.crashFolder, config.crashFolderLimitBytes, config.crashLogLimitBytes),
      m_clock([] { return QDateTime::currentSecsSinceEpoch(); }),
      m_pushedOutPeers(config.maxConnections, config.headTimeoutMilliseconds),
      m_pushedOutNetworks(config.maxConnections, config.headTimeoutMilliseconds),
      m_progressingPeers(config.maxConnections, config.headTimeoutMilliseconds)
{
    m_uptime.start();
    // Taken on the next turn of the event loop: the server then accepts no more than a batch at a
    // time, so a crowd connecting without pause cannot keep other clients' requests waiting.
    m_server.setMaxPendingConnections(acceptBatch);
    connect(&m_server, &QTcpServer::newConnection, this, &TarvikService::takeConnections,
            Qt::QueuedConnection);
    connect(&m_server, &QTcpServer::acceptError, this, &TarvikService::pauseAfterAcceptError);
}

quint16 TarvikService::start()
{
    m_server.setListenBacklogSize(listenBacklog);
    return m_server.listen(m_config.address, m_config.port) ? m_server.serverPort() : 0;
}

void TarvikService::takeConnections()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection())
        takeConnection(socket);
    // Only now: taking a pending connection lets the server accept again.
    if (openCount() >= m_config.maxConnections + refusalsBeyondCap)
        m_server.pauseAccepting();
}

void TarvikService::takeConnection(QTcpSocket *socket)
{
    const QHostAddress peer = socket->peerAddress();
    const QHostAddress network = ClientNetwork::of(peer);
    const bool overPeerCap = m_placesPerPeer.value(peer) >= m_config.maxConnectionsPerPeer;
    bool onLane = false;
    if (!overPeerCap && m_placesTaken >= m_config.maxConnections)
        onLane = makeRoomFor(peer, network);
    const bool overCap = overPeerCap || m_placesTaken >= m_config.maxConnections;
    const HttpConnection::Deadlines deadlines{.head = m_config.headTimeoutMilliseconds,
                                              .minBodyBytesPerSecond = m_config.bodyMinBytesPerSecond,
                                              .headGrace = m_config.headGraceMilliseconds,
                                              .headMinBytesPerSecond = m_config.headMinBytesPerSecond,
                                              .bodyStall = m_config.bodyStallMilliseconds,
                                              .bodyTimeout = m_config.bodyTimeoutMilliseconds};
    auto *connection = new HttpConnection(
        socket, [this](HttpConnection &c, const HttpRequestHead &head) { route(c, head); }, deadlines, this);
    const auto open = m_connections.insert(m_connections.end(), {connection, peer, network, false, onLane});
    connect(connection, &QObject::destroyed, this, [this, open] { forget(open); });
    if (!connection->isAnswered()) {
        open->holdsPlace = true;
        ++m_placesPerPeer[peer];
        ++m_placesPerNetwork[network];
        ++m_placesTaken;
        connect(connection, &HttpConnection::answered, this, [this, open] { leavePlace(open); });
    }
    if (overCap)
        connection->answer(ServiceUnavailable);
}

// The oldest stalled head gives way (`HttpConnection::isStalled`: a head, or a body's opening the
// service judges it by, that stopped making progress), or else the oldest lagging connection of the
// network holding the most places (`standingSwapFor`), or else the oldest stalled body: an upload
// that paused after real progress is the last to go. A crowd that opens again at once whatever gave
// way would push out its own stalled places one after another and keep every place fresh; so an
// address pushed out lately pushes out no stalled one, and other addresses of its network only
// through a few places (`stalledPlacesFor`). Answers whether the newcomer takes its place so.
bool TarvikService::makeRoomFor(const QHostAddress &peer, const QHostAddress &network)
{
    const StalledPlaces stalledPlaces = stalledPlacesFor(peer, network);
    auto stalledBody = m_connections.end();
    for (auto open = m_connections.begin(); open != m_connections.end(); ++open) {
        if (stalledPlaces == StalledPlaces::None || !open->holdsPlace || !open->connection->isStalled())
            continue;
        if (!open->connection->isStreamingBody()) {
            pushOutStalled(open, network);
            return stalledPlaces == StalledPlaces::OnLane;
        }
        if (stalledBody == m_connections.end())
            stalledBody = open;
    }
    if (const auto ofTheMost = standingSwapFor(network); ofTheMost != m_connections.end()) {
        pushOut(ofTheMost);
        return false;
    }
    if (stalledBody == m_connections.end())
        return false;
    pushOutStalled(stalledBody, network);
    return stalledPlaces == StalledPlaces::OnLane;
}

// The oldest lagging connection of the network holding the most places among those with one
// lagging, if it would still hold more than the newcomer's after the swap. A newcomer never pushes
// out one of its own network's so, nor one that keeps its body coming, nor one of a network about as
// modest as its own (between such networks a swap only reverses who is left out, and honest clients
// would cut one another). Taking from the network that holds the most spares modest ones, such as a
// few slow honest heads, while a crowd of many fills the places. A connection younger than its grace
// gives way so only to a newcomer of a network holding no more than one address may, and only while
// its own holds more: honest clients behind a network's many addresses connect at once and do not
// cut one another, while a crowd opening heads from ever-new addresses of a few networks faster than
// a grace passes cannot shut out a modest client.
TarvikService::OpenConnections::iterator TarvikService::standingSwapFor(const QHostAddress &network)
{
    auto ofTheMost = m_connections.end();
    int placesOfTheMost = placesOf(network) + 2; // what a network must hold past to give way
    const bool isModest = placesOf(network) <= m_config.maxConnectionsPerPeer;
    for (auto open = m_connections.begin(); open != m_connections.end(); ++open) {
        const int places = placesOf(open->network);
        const bool lagging = isModest && places > m_config.maxConnectionsPerPeer
                                 ? open->connection->isLaggingWhateverItsAge()
                                 : open->connection->isLagging();
        if (open->holdsPlace && places > placesOfTheMost && lagging) {
            ofTheMost = open;
            placesOfTheMost = places;
        }
    }
    return ofTheMost;
}

// An address whose stalled connection was pushed out lately, or that holds a stalled one, is a crowd
// asking for more while it sits on what it has. Another address of its network may be an honest
// neighbour: one whose heads came whole lately makes progress and is served as anyone; but a crowd
// over ever-new addresses of that network must not hold the places by pushing out stalled ones in a
// chain, so the network's other newcomers take stalled places only while those it took so and that
// still make progress are fewer than `lanePlaces`, and only one at a time: an address still waiting
// on a request of its own is a crowd's, asking for more while its heads are young, and would fill
// the few places before a slow neighbour came.
TarvikService::StalledPlaces TarvikService::stalledPlacesFor(const QHostAddress &peer,
                                                             const QHostAddress &network) const
{
    const qint64 now = m_uptime.elapsed();
    if (m_pushedOutPeers.holds(peer, now))
        return StalledPlaces::None;
    int onLane = 0;
    bool waitsOnItsOwn = false;
    for (const OpenConnection &open : m_connections) {
        if (!open.holdsPlace || open.network != network)
            continue;
        const bool stalled = open.connection->isStalled();
        if (stalled && open.peer == peer)
            return StalledPlaces::None;
        onLane += open.tookStalledPlaceOnLane && !stalled;
        waitsOnItsOwn = waitsOnItsOwn || (open.peer == peer && open.connection->isLaggingWhateverItsAge());
    }
    if (m_progressingPeers.holds(peer, now) || !m_pushedOutNetworks.holds(network, now))
        return StalledPlaces::Any;
    return onLane < lanePlaces && !waitsOnItsOwn ? StalledPlaces::OnLane : StalledPlaces::None;
}

// An upload short of room in the crash folder takes that of the oldest stalled upload, on the
// terms a newcomer takes a stalled place on.
bool TarvikService::pushOutStalledUpload(const QHostAddress &peer, const QHostAddress &network)
{
    if (stalledPlacesFor(peer, network) == StalledPlaces::None)
        return false;
    for (auto open = m_connections.begin(); open != m_connections.end(); ++open) {
        if (open->holdsPlace && open->connection->isStreamingBody() && open->connection->isStalled()) {
            pushOutStalled(open, network);
            return true;
        }
    }
    return false;
}

void TarvikService::pushOut(OpenConnections::iterator open)
{
    HttpConnection *leaving = open->connection;
    leaving->disconnect(this);
    forget(open);
    leaving->giveWay();
}

// The network that took the place counts as a crowd's too: a crowd moving over ever-new addresses
// of its networks takes stalled places from other networks before any of its own gives way.
void TarvikService::pushOutStalled(OpenConnections::iterator open, const QHostAddress &takersNetwork)
{
    const qint64 now = m_uptime.elapsed();
    m_pushedOutPeers.remember(open->peer, now);
    m_pushedOutNetworks.remember(open->network, now);
    m_pushedOutNetworks.remember(takersNetwork, now);
    pushOut(open);
}

void TarvikService::leavePlace(OpenConnections::iterator open)
{
    if (!open->holdsPlace)
        return;
    open->holdsPlace = false;
    --m_placesTaken;
    leavePlaceOf(m_placesPerPeer, open->peer);
    leavePlaceOf(m_placesPerNetwork, open->network);
}

// The iterator stays valid until here: each connection is forgotten once, when it is destroyed or
// when it gives way (after which it reports nothing more).
void TarvikService::forget(OpenConnections::iterator open)
{
    leavePlace(open);
    m_connections.erase(open);
    if (openCount() < m_config.maxConnections + refusalsBeyondCap)
        m_server.resumeAccepting();
}

// Out of descriptors, a listening socket stays readable and a retry at once would spin.
void TarvikService::pauseAfterAcceptError()
{
    m_server.pauseAccepting();
    QTimer::singleShot(acceptPauseMilliseconds, this, [this] {
        if (openCount() < m_config.maxConnections + refusalsBeyondCap)
            m_server.resumeAccepting();
    });
}

bool TarvikService::isSigned(const QByteArray &signature) const
{
    return m_signatures.accepts(signature, m_clock());
}

void TarvikService::route(HttpConnection &connection, const HttpRequestHead &head)
{
    m_progressingPeers.remember(connection.peerAddress(), m_uptime.elapsed());
    using Handler = void (TarvikService::*)(HttpConnection &, const HttpRequestHead &);
    struct Route
    {
        const char *path;
        const char *method;
        Handler handler;
    };
    static const Route routes[] = {
        {"/rates/", "GET", &TarvikService::answerRates},
        {"/get_version/", "GET", &TarvikService::answerVersion},
        {"/write_bug_report/", "POST", &TarvikService::takeCrashLog},
    };
    const QString path = head.url.path();
    for (const Route &candidate : routes) {
        if (path != QLatin1String(candidate.path))
            continue;
        if (head.method != candidate.method)
            return connection.answer(MethodNotAllowed);
        return (this->*candidate.handler)(connection, head);
    }
    connection.answer(NotFound);
}

void TarvikService::answerRates(HttpConnection &connection, const HttpRequestHead &head)
{
    if (!isSigned(queryValue(head, QStringLiteral("appkey"))))
        return connection.answer(Forbidden);
    bool isNumber = false;
    const int currency = QUrlQuery(head.url).queryItemValue(QStringLiteral("currency")).toInt(&isNumber);
    if (!isNumber)
        return connection.answer(NotFound);
    const RatesTable::Answer rates = m_rates.ratesAgainst(currency);
    connection.answer(statusOf(rates.outcome),
                      rates.outcome == RatesTable::Outcome::Listed ? json(rates.rates) : QByteArray());
}

void TarvikService::answerVersion(HttpConnection &connection, const HttpRequestHead &head)
{
    if (!isSigned(queryValue(head, QStringLiteral("app_key"))))
        return connection.answer(Forbidden);
    connection.answer(Ok, json(QJsonObject{{QStringLiteral("version"), m_config.latestVersion}}));
}

// The body is "app_key=" + signature + "&description=" + the log, unescaped: the log may hold
// any "&" or "=", so the body is taken apart by position, not as a form. Its declared size is
// judged first, then the signature at its start; only a signed log of a size we keep is read.
void TarvikService::takeCrashLog(HttpConnection &connection, const HttpRequestHead &head)
{
    if (head.contentLength > crashLogPrefixLength + m_config.crashLogLimitBytes)
        return connection.answer(PayloadTooLarge);
    if (head.contentLength < crashLogPrefixLength)
        return connection.answer(Forbidden);
    const qint64 logBytes = head.contentLength - crashLogPrefixLength;
    connection.readBody(crashLogPrefixLength, [this, logBytes](HttpConnection &c, const QByteArray &start) {
        takeCrashLogStart(c, start, logBytes);
    });
}

void TarvikService::takeCrashLogStart(HttpConnection &connection, const QByteArray &start, qint64 logBytes)
{
    const bool wellFormed =
        start.startsWith(crashLogSignatureField) && start.endsWith(crashLogDescriptionField);
    if (!wellFormed || !isSigned(start.mid(crashLogSignatureField.size(), signatureLength)))
        return connection.answer(Forbidden);
    CrashLogStore::Result refusal = CrashLogStore::Result::Failed;
    std::shared_ptr<CrashLogUpload> upload = m_crashLogs.begin(logBytes, &refusal);
    const QHostAddress peer = connection.peerAddress();
    // Stalled uploads are pushed out only where room held by uploads could be enough.
    while (!upload && refusal == CrashLogStore::Result::FolderFull &&
           m_crashLogs.fitsOnceUploadsEnd(logBytes) && pushOutStalledUpload(peer, ClientNetwork::of(peer)))
        upload = m_crashLogs.begin(logBytes, &refusal);
    if (!upload)
        return connection.answer(statusOf(refusal));
    connection.streamBody(
        logBytes, [upload](const QByteArray &piece) { return upload->append(piece); },
        [upload](HttpConnection &c, const QByteArray &) {
            c.answer(statusOf(CrashLogStore::resultOf(upload->finish())));
        });
}
