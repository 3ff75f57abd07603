#pragma once

#include <QHostAddress>

// The network a client's address belongs to, as far as the service counts clients: an IPv4 /24 or
// an IPv6 /48. One holder of such a network can open connections from as many of its addresses as
// it likes (an IPv6 client is commonly given a whole /48, 65,536 /64s), so the standing compared
// when a newcomer swaps out a connection and the memory of pushed-out connections count by network,
// not by address; the cap on places stays per address, since many honest clients may share one
// network.
namespace ClientNetwork {

// The network's first address: the host part cleared. An IPv4 address mapped into IPv6 counts as
// the IPv4 address it carries.
QHostAddress of(const QHostAddress &address);

} // namespace ClientNetwork
