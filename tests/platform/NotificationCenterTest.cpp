#include "NotificationCenter.h"
#include "CenterLog.h"

#include <QObject>

#include <gtest/gtest.h>

#include <new>
#include <optional>

namespace {

using namespace centerlog;

using NotificationCenterTest = CenterLog;

TEST_F(NotificationCenterTest, DeliversToObserversOfTheNameInRegistrationOrder)
{
    const Subscription b = center.observe(Changed, logAs("b"));
    const Subscription a = center.observe(Changed, logAs("a"));
    const Subscription c = center.observe(Other, logAs("c"));
    const Subscription aAgain = center.observe(Changed, logAs("a again"));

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
    const Subscription a = center.observe(Changed, [&received](const Notification &n) { received = n; });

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
    const Subscription a = center.observe(Changed, &first, logAs("first only"));
    const Subscription b = center.observe(Changed, logAs("any"));

    center.post(Changed, &first);
    center.post(Changed, &second);
    center.post(Changed);
    EXPECT_EQ(calls, QStringList({"first only", "any", "any", "any"}));
}

TEST_F(NotificationCenterTest, DestroyedSenderMatchesNothingEvenAtTheSameAddress)
{
    alignas(QObject) unsigned char storage[sizeof(QObject)];
    auto *sender = new (storage) QObject;
    const Subscription a = center.observe(Changed, sender, logAs("a"));
    center.post(Changed, sender);
    sender->~QObject();

    auto *successor = new (storage) QObject;
    center.post(Changed, successor);
    center.post(Changed);
    successor->~QObject();
    EXPECT_EQ(calls, QStringList({"a"}));
}

TEST_F(NotificationCenterTest, EndingOneObservationLeavesTheOthers)
{
    Subscription aChanged = center.observe(Changed, logAs("a changed"));
    const Subscription aOther = center.observe(Other, logAs("a other"));
    Subscription bChanged = center.observe(Changed, logAs("b changed"));
    Subscription bOther = center.observe(Other, logAs("b other"));

    aChanged.cancel();
    center.post(Changed);
    center.post(Other);
    EXPECT_EQ(calls, QStringList({"b changed", "a other", "b other"}));

    calls.clear();
    bChanged.cancel();
    bOther.cancel();
    center.post(Changed);
    center.post(Other);
    EXPECT_EQ(calls, QStringList({"a other"}));
}

TEST_F(NotificationCenterTest, ObserverEndingItselfDuringDeliveryIsCalledOnce)
{
    const QString label = QStringLiteral("a, captured");
    std::optional<Subscription> a;
    a = center.observe(Changed, [&a, this, label](const Notification &) {
        a.reset();
        calls << label; // the running handler outlives its registration
    });
    const Subscription b = center.observe(Changed, logAs("b"));

    center.post(Changed);
    center.post(Changed);
    EXPECT_EQ(calls, QStringList({"a, captured", "b", "b"}));
}

TEST_F(NotificationCenterTest, ObserverEndedDuringDeliveryIsNotCalledAfterwards)
{
    Subscription b;
    Subscription c;
    const Subscription a = center.observe(Changed, [&](const Notification &) {
        calls << "a";
        b.cancel();
        c.cancel();
    });
    b = center.observe(Changed, logAs("b"));
    c = center.observe(Changed, logAs("c"));
    const Subscription d = center.observe(Changed, logAs("d"));

    center.post(Changed);
    EXPECT_EQ(calls, QStringList({"a", "d"}));
}

TEST_F(NotificationCenterTest, ObserverAddedDuringDeliveryHearsTheNextPost)
{
    Subscription a;
    Subscription d;
    a = center.observe(Changed, [&](const Notification &) {
        calls << "a";
        a.cancel();
        d = center.observe(Changed, logAs("d"));
    });
    const Subscription b = center.observe(Changed, logAs("b"));

    center.post(Changed);
    EXPECT_EQ(calls, QStringList({"a", "b"}));
    center.post(Changed);
    EXPECT_EQ(calls, QStringList({"a", "b", "b", "d"}));
}

TEST_F(NotificationCenterTest, PostDuringDeliveryIsDeliveredAtOnce)
{
    const Subscription a = center.observe(Changed, [this](const Notification &) {
        calls << "a";
        center.post(Other);
    });
    const Subscription b = center.observe(Changed, logAs("b"));
    const Subscription c = center.observe(Other, logAs("c"));

    center.post(Changed);
    EXPECT_EQ(calls, QStringList({"a", "c", "b"}));
}

TEST_F(NotificationCenterTest, EmptyHandlerIsNotRegistered)
{
    const Subscription a = center.observe(Changed, {});
    EXPECT_FALSE(a.isActive());
    EXPECT_NO_THROW(center.post(Changed));
}

TEST_F(NotificationCenterTest, DefaultCenterIsOneAndApartFromFreshCentres)
{
    NotificationCenter &shared = NotificationCenter::defaultCenter();
    EXPECT_EQ(&shared, &NotificationCenter::defaultCenter());

    int heardByDefault = 0;
    int heardByFresh = 0;
    Subscription byDefault = shared.observe(Changed, [&](const Notification &) { ++heardByDefault; });
    const Subscription byFresh = center.observe(Changed, [&](const Notification &) { ++heardByFresh; });

    center.post(Changed);
    shared.post(Changed);
    shared.post(Changed);
    byDefault.cancel();
    EXPECT_EQ(heardByFresh, 1);
    EXPECT_EQ(heardByDefault, 2);
}

} // namespace
