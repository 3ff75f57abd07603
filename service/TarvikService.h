#pragma once

#include "CrashLogStore.h"
#include "HttpRequestHead.h"
#include "RatesTable.h"
#include "RecentAddresses.h"
#include "ServiceConfig.h"
#include "SignatureCheck.h"

#include <QElapsedTimer>
#include <QHash>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

#include <functional>
#include <list>

class HttpConnection;

// The program's web service: exchange rates ("/rates/"), the latest version ("/get_version/")
// and the intake of crash logs ("/write_bug_report/"). Every request must carry the signature of
// this hour or the one before; any other is answered 403 without a JSON object.
// Route, signature and declared size are judged before a body is read, so a large unsigned upload
// costs the service no memory, and a signed crash log goes to a file as it arrives.
// Places for connections are capped in all and per client address: one past a cap is answered 503
// at once; a connection leaves its place when it is answered, and while answered ones still
// closing would pile up the service stops accepting (without spinning) until some end; a failing
// accept (no descriptors left) pauses accepting for a moment. When all places are taken, a
// client's connection takes the place of the oldest stalled head (`HttpConnection::isStalled`), or
// of the oldest lagging connection (`HttpConnection::isLagging`) of the network holding the most
// places, if it would still hold more than the client's after the swap, or else of the oldest
// stalled body; so neither a few networks nor many holding connections open can lock out everyone
// else, whatever part of a request they stall in, while clients of equal standing that keep their
// requests coming never cut one another, and an upload that pauses gives way last. Standing is
// counted by client network (`ClientNetwork`), so a client cannot multiply it over its many
// addresses; the cap is not, so many honest clients behind the addresses of one network are all
// served. An address whose stalled connection gave way lately, or that holds a stalled one, pushes
// out no stalled one; nor does any other address of a network that had a stalled connection pushed
// out or took the place of one lately, unless a head of its own came whole lately, but through a few
// places at a time, each to an address waiting on no request of its own (`stalledPlacesFor`). An
// upload short of room in the crash folder takes that of the oldest stalled upload on the same
// terms.
class TarvikService : public QObject
{
    Q_OBJECT

public:
    using Clock = std::function<qint64()>; // whole seconds since 1970

    // Places a network pushed out lately may hold through stalled ones it took, while they make
    // progress: room for a few honest clients beside a hostile neighbour, too few for a crowd over
    // ever-new addresses of the network to keep the places fresh.
    static constexpr int lanePlaces = 8;

    explicit TarvikService(const ServiceConfig &config, QObject *parent = nullptr);

    // Listens on the configured address and port; the port taken, 0 on failure.
    quint16 start();

    void setClock(Clock clock) { m_clock = std::move(clock); }

private:
    struct OpenConnection
    {
        HttpConnection *connection;
        QHostAddress peer;
        QHostAddress network;
        bool holdsPlace = false;
        bool tookStalledPlaceOnLane = false; // of a network pushed out lately (`stalledPlacesFor`)
    };
    enum class StalledPlaces { Any, OnLane, None };
    using OpenConnections = std::list<OpenConnection>;

    void takeConnections();
    void takeConnection(QTcpSocket *socket);
    bool makeRoomFor(const QHostAddress &peer, const QHostAddress &network);
    OpenConnections::iterator standingSwapFor(const QHostAddress &network);
    StalledPlaces stalledPlacesFor(const QHostAddress &peer, const QHostAddress &network) const;
    bool pushOutStalledUpload(const QHostAddress &peer, const QHostAddress &network);
    void pushOut(OpenConnections::iterator open);
    void pushOutStalled(OpenConnections::iterator open, const QHostAddress &takersNetwork);
    void leavePlace(OpenConnections::iterator open);
    void forget(OpenConnections::iterator open);
    int openCount() const { return int(m_connections.size()); }
    int placesOf(const QHostAddress &network) const { return m_placesPerNetwork.value(network); }
    void pauseAfterAcceptError();
    void route(HttpConnection &connection, const HttpRequestHead &head);
    void answerRates(HttpConnection &connection, const HttpRequestHead &head);
    void answerVersion(HttpConnection &connection, const HttpRequestHead &head);
    void takeCrashLog(HttpConnection &connection, const HttpRequestHead &head);
    void takeCrashLogStart(HttpConnection &connection, const QByteArray &start, qint64 logBytes);
    bool isSigned(const QByteArray &signature) const;

    ServiceConfig m_config;
    SignatureCheck m_signatures;
    RatesTable m_rates;
    CrashLogStore m_crashLogs;
    Clock m_clock;
    QTcpServer m_server;
    OpenConnections m_connections; // in the order they were taken, answered ones until they close
    // Places held, by address for the cap and by network for standing in a swap.
    QHash<QHostAddress, int> m_placesPerPeer;
    QHash<QHostAddress, int> m_placesPerNetwork;
    int m_placesTaken = 0;
    QElapsedTimer m_uptime;
    // Of stalled connections pushed out (their addresses and networks, and the networks that took
    // their places), and of heads that came whole, on m_uptime, for as long as a head may take.
    RecentAddresses m_pushedOutPeers;
    RecentAddresses m_pushedOutNetworks;
    RecentAddresses m_progressingPeers;
};
