#include "CenterLog.h"
#include "NotificationCenter.h"

#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

namespace {

using namespace centerlog;

using SubscriptionTest = CenterLog;

} // namespace

TEST_F(SubscriptionTest, ObservesWhileTheHandleLives)
{
    {
        const Subscription changed = center.observe(Changed, logAs("changed"));
        const Subscription other = center.observe(Other, logAs("other"));
        EXPECT_TRUE(changed.isActive());
        center.post(Changed);
        center.post(Other);
        EXPECT_EQ(calls, QStringList({"changed", "other"}));
    }
    calls.clear();
    center.post(Changed);
    center.post(Other);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(SubscriptionTest, SenderFilterAndADestroyedSender)
{
    auto sender = std::make_unique<QObject>();
    QObject stranger;
    const Subscription fromSender = center.observe(Changed, sender.get(), logAs("sender"));
    const Subscription fromAny = center.observe(Changed, logAs("any"));
    center.post(Changed, &stranger);
    center.post(Changed, sender.get());
    EXPECT_EQ(calls, QStringList({"any", "sender", "any"}));

    calls.clear();
    sender.reset();
    center.post(Changed);
    EXPECT_EQ(calls, QStringList({"any"}));
}

TEST_F(SubscriptionTest, MovingHandsTheObservationOnOnce)
{
    Subscription first = center.observe(Changed, logAs("a"));
    Subscription moved = std::move(first);
    EXPECT_FALSE(first.isActive()); // NOLINT(bugprone-use-after-move): a moved-from handle is empty
    EXPECT_TRUE(moved.isActive());
    first = Subscription(); // ending an empty handle touches nothing
    center.post(Changed);
    EXPECT_EQ(calls, QStringList({"a"}));

    std::vector<Subscription> kept;
    kept.push_back(std::move(moved));
    kept.push_back(center.observe(Changed, logAs("b")));
    calls.clear();
    center.post(Changed);
    EXPECT_EQ(calls, QStringList({"a", "b"}));
}

TEST_F(SubscriptionTest, AssigningOverAHandleEndsWhatItHeld)
{
    Subscription handle = center.observe(Changed, logAs("old"));
    handle = center.observe(Changed, logAs("new"));
    center.post(Changed);
    EXPECT_EQ(calls, QStringList({"new"}));

    calls.clear();
    handle.cancel();
    EXPECT_FALSE(handle.isActive());
    handle.cancel();
    center.post(Changed);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(SubscriptionTest, EndingDuringADeliveryStopsOnlyWhatEnded)
{
    std::optional<Subscription> self;
    Subscription later;
    self = center.observe(Changed, [&](const Notification &) {
        calls << "self";
        self.reset(); // ends itself from inside its own handler
        later.cancel();
    });
    later = center.observe(Changed, logAs("later"));
    const Subscription kept = center.observe(Changed, logAs("kept"));

    center.post(Changed);
    center.post(Changed);
    EXPECT_EQ(calls, QStringList({"self", "kept", "kept"}));
}

TEST(Subscription, OutlivesItsCentreAndAnEmptyHandlerObservesNothing)
{
    int calls = 0;
    Subscription handle;
    {
        NotificationCenter center;
        handle = center.observe(Changed, [&calls](const Notification &) { ++calls; });
        EXPECT_FALSE(center.observe(Changed, {}).isActive());
        center.post(Changed);
    }
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle.isActive());
    handle.cancel();
}
