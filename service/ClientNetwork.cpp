#include "ClientNetwork.h"

namespace {

constexpr quint32 ipv4NetworkMask = 0xffffff00u; // a /24
constexpr int ipv6NetworkBytes = 6;              // a /48

} // namespace

QHostAddress ClientNetwork::of(const QHostAddress &address)
{
    bool isIpv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIpv4);
    if (isIpv4)
        return QHostAddress(ipv4 & ipv4NetworkMask);
    if (address.protocol() != QAbstractSocket::IPv6Protocol)
        return address;
    Q_IPV6ADDR ipv6 = address.toIPv6Address();
    for (int byte = ipv6NetworkBytes; byte < 16; ++byte)
        ipv6[byte] = 0;
    return QHostAddress(ipv6);
}
