#include "NotificationCenter.h"
#include "CenterLog.h"

#include <QObject>

#include <gtest/gtest.h>

#include <new>

namespace {

using namespace centerlog;

class NotificationCenterTest : public CenterLog
{
protected:
    // Observer identities; only their addresses matter.
    const int a = 0, b = 0, c = 0, d = 0;
};

TEST_F(NotificationCenterTest, DeliversToObserversOfTheNameInRegistrationOrder)
{
    center.addObserver(&b, Changed, nullptr, logAs("b"));
    center.addObserver(&a, Changed, nullptr, logAs("a"));
    center.addObserver(&c, Other, nullptr, logAs("c"));
    center.addObserver(&a, Changed, nullptr, logAs("a again"));

    center.post(Changed);
    EXPECT_EQ(calls, QStringList({"b", "a", "a again"}));
    calls.clear();
    center.post(QStringLiteral("Unobserved"));
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(NotificationCenterTest, HandsOverNameSenderAndDetails)
{
    QObject sender;
    Notification received;
    center.addObserver(&a, Changed, nullptr, [&received](const Notification &n) { received = n; });

    center.post(Changed, &sender, {{"amount", 12.5}});
    EXPECT_EQ(received.name, Changed);
    EXPECT_EQ(received.object, &sender);
    EXPECT_EQ(received.userInfo, QVariantMap({{"amount", 12.5}}));

    center.post(Changed);
    EXPECT_EQ(received.object, nullptr);
    EXPECT_TRUE(received.userInfo.isEmpty());
}

TEST_F(NotificationCenterTest, SenderFilterLetsOnlyThatSenderThrough)
{
    QObject first;
    QObject second;
    center.addObserver(&a, Changed, &first, logAs("first only"));
    center.addObserver(&b, Changed, nullptr, logAs("any"));

    center.post(Changed, &first);
    center.post(Changed, &second);
    center.post(Changed);
    EXPECT_EQ(calls, QStringList({"first only", "any", "any", "any"}));
}

TEST_F(NotificationCenterTest, DestroyedSenderMatchesNothingEvenAtTheSameAddress)
{
    alignas(QObject) unsigned char storage[sizeof(QObject)];
    auto *sender = new (storage) QObject;
    center.addObserver(&a, Changed, sender, logAs("a"));
    center.post(Changed, sender);
    sender->~QObject();

    auto *successor = new (storage) QObject;
    center.post(Changed, successor);
    center.post(Changed);
    successor->~QObject();
    EXPECT_EQ(calls, QStringList({"a"}));
}

TEST_F(NotificationCenterTest, RemovesAllOfAnObserverOrOneName)
{
    center.addObserver(&a, Changed, nullptr, logAs("a changed"));
    center.addObserver(&a, Other, nullptr, logAs("a other"));
    center.addObserver(&b, Changed, nullptr, logAs("b changed"));
    center.addObserver(&b, Other, nullptr, logAs("b other"));

    center.removeObserver(&a, Changed);
    center.post(Changed);
    center.post(Other);
    EXPECT_EQ(calls, QStringList({"b changed", "a other", "b other"}));

    calls.clear();
    center.removeObserver(&b);
    center.removeObserver(&c); // never registered
    center.post(Changed);
    center.post(Other);
    EXPECT_EQ(calls, QStringList({"a other"}));
}

TEST_F(NotificationCenterTest, ObserverRemovingItselfDuringDeliveryIsCalledOnce)
{
    const QString label = QStringLiteral("a, captured");
    center.addObserver(&a, Changed, nullptr, [this, label](const Notification &) {
        center.removeObserver(&a);
        calls << label; // the running handler outlives its registration
    });
    center.addObserver(&b, Changed, nullptr, logAs("b"));

    center.post(Changed);
    center.post(Changed);
    EXPECT_EQ(calls, QStringList({"a, captured", "b", "b"}));
}

TEST_F(NotificationCenterTest, ObserverRemovedDuringDeliveryIsNotCalledAfterwards)
{
    center.addObserver(&a, Changed, nullptr, [this](const Notification &) {
        calls << "a";
        center.removeObserver(&b);
        center.removeObserver(&c, Changed);
    });
    center.addObserver(&b, Changed, nullptr, logAs("b"));
    center.addObserver(&c, Changed, nullptr, logAs("c"));
    center.addObserver(&d, Changed, nullptr, logAs("d"));

    center.post(Changed);
    EXPECT_EQ(calls, QStringList({"a", "d"}));
}

TEST_F(NotificationCenterTest, ObserverAddedDuringDeliveryHearsTheNextPost)
{
    center.addObserver(&a, Changed, nullptr, [this](const Notification &) {
        calls << "a";
        center.removeObserver(&a);
        center.addObserver(&d, Changed, nullptr, logAs("d"));
    });
    center.addObserver(&b, Changed, nullptr, logAs("b"));

    center.post(Changed);
    EXPECT_EQ(calls, QStringList({"a", "b"}));
    center.post(Changed);
    EXPECT_EQ(calls, QStringList({"a", "b", "b", "d"}));
}

TEST_F(NotificationCenterTest, PostDuringDeliveryIsDeliveredAtOnce)
{
    center.addObserver(&a, Changed, nullptr, [this](const Notification &) {
        calls << "a";
        center.post(Other);
    });
    center.addObserver(&b, Changed, nullptr, logAs("b"));
    center.addObserver(&c, Other, nullptr, logAs("c"));

    center.post(Changed);
    EXPECT_EQ(calls, QStringList({"a", "c", "b"}));
}

TEST_F(NotificationCenterTest, EmptyHandlerIsNotRegistered)
{
    center.addObserver(&a, Changed, nullptr, {});
    EXPECT_NO_THROW(center.post(Changed));
}

TEST_F(NotificationCenterTest, DefaultCenterIsOneAndApartFromFreshCentres)
{
    NotificationCenter &shared = NotificationCenter::defaultCenter();
    EXPECT_EQ(&shared, &NotificationCenter::defaultCenter());

    int heardByDefault = 0;
    int heardByFresh = 0;
    shared.addObserver(&heardByDefault, Changed, nullptr, [&](const Notification &) { ++heardByDefault; });
    center.addObserver(&heardByFresh, Changed, nullptr, [&](const Notification &) { ++heardByFresh; });

    center.post(Changed);
    shared.post(Changed);
    shared.post(Changed);
    shared.removeObserver(&heardByDefault);
    EXPECT_EQ(heardByFresh, 1);
    EXPECT_EQ(heardByDefault, 2);
}

} // namespace
