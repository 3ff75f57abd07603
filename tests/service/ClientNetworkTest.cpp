#include "ClientNetwork.h"
#include "RecentAddresses.h"

#include <gtest/gtest.h>

TEST(ClientNetwork, AnAddressCountsAsItsIpv4Slash24OrIpv6Slash48)
{
    struct Case
    {
        const char *address;
        const char *network;
    };
    const Case cases[] = {
        {"127.0.0.1", "127.0.0.0"},
        {"127.1.2.250", "127.1.2.0"},
        {"192.0.2.255", "192.0.2.0"},
        {"::ffff:198.51.100.7", "198.51.100.0"}, // as a dual-stack socket reports an IPv4 client
        {"::1", "::"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1::"},
        {"2001:db8:1:2::1", "2001:db8:1::"},
        {"2001:db8:1:ffff::1", "2001:db8:1::"},
        {"2001:db8:2:2::1", "2001:db8:2::"},
        {"fe80::1:2:3:4", "fe80::"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(ClientNetwork::of(QHostAddress(QString::fromLatin1(c.address))),
                  QHostAddress(QString::fromLatin1(c.network)));
    }
}

TEST(RecentAddresses, RemembersAnAddressForAWhile)
{
    RecentAddresses memory(4, 1000);
    const QHostAddress network(QStringLiteral("192.0.2.0"));
    memory.remember(network, 5000);
    EXPECT_TRUE(memory.holds(network, 5999));
    EXPECT_FALSE(memory.holds(network, 6000));
    EXPECT_FALSE(memory.holds(QHostAddress(QStringLiteral("198.51.100.0")), 5500));
    memory.remember(network, 5800); // pushed out again: remembered from then on
    EXPECT_TRUE(memory.holds(network, 6500));
}

// A crowd over ever more networks, each pushed out once within the time remembered, leaves no more
// networks remembered than the capacity; those remembered last are kept.
TEST(RecentAddresses, HoldsNoMoreThanItsCapacity)
{
    constexpr int capacity = 8;
    RecentAddresses memory(capacity, 10000);
    for (quint32 n = 0; n < 1000; ++n) {
        memory.remember(QHostAddress((n + 1) << 8), n);
        EXPECT_LE(memory.size(), capacity);
    }
    EXPECT_TRUE(memory.holds(QHostAddress(1000u << 8), 999));
    EXPECT_FALSE(memory.holds(QHostAddress(1u << 8), 999));
    memory.remember(QHostAddress(5000u << 8), 20000); // the others long past
    EXPECT_EQ(memory.size(), 1);
}
