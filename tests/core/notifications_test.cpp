/*
 * Fixes what happens when subscribers come, go or disagree about the data type while a
 * notification is being delivered, and how the queue spaces out its entries. Post calls the
 * subscribers directly, before it returns, whereas a queued entry waits for Pop. The subscriptions
 * live in local objects, whose destruction ends them, so no test leaves a listener behind for the
 * next.
 */
#include <gtest/gtest.h>

#include "core/notifications/notification_queue.h"
#include "core/notifications/subscriptions.h"

namespace plinth {
namespace {

using enum NotificationName;

TEST(NotificationCenter, PassesOverTheSubscriberBehindOneWhoLeaves) {
    std::string calls;
    Subscriptions a, b, c;
    a.On(NotifyMusic, [&] {
        // The callback goes on to use its captures after dropping its own subscription, so it must
        // stay alive until it returns. The subscriber behind it misses this one delivery but stays
        // subscribed.
        a.Clear();
        calls += 'a';
    });
    b.On(NotifyMusic, [&] { calls += 'b'; });
    c.On(NotifyMusic, [&] { calls += 'c'; });

    Post(NotifyMusic);
    EXPECT_EQ(calls, "ac");
    Post(NotifyMusic);
    EXPECT_EQ(calls, "acbc");
}

TEST(NotificationCenter, ReachesALateJoinerInTheSameDeliveryAndEveryoneOnce) {
    int lateCalls = 0;
    Subscriptions early, late;
    // Each delivery subscribes again. Two calls in all mean that the newcomer hears the first Post
    // already and that the repeated On adds no second call.
    early.On(NotifyMusic, [&] { late.On(NotifyMusic, [&] { ++lateCalls; }); });

    Post(NotifyMusic);
    Post(NotifyMusic);
    EXPECT_EQ(lateCalls, 2);
}

TEST(NotificationCenter, ForgetsADestroyedSubscriber) {
    auto gone = std::make_unique<Subscriptions>();
    gone->On(NotifyMusic, [] { FAIL(); });
    gone.reset();
    Post(NotifyMusic);
}

TEST(NotificationCenter, HandsOverDataTypedAndChecked) {
    std::string scene;
    Subscriptions subscriptions;
    subscriptions.On<int>(NotifyBoxInfo, [](int& slot) { slot *= 2; });
    subscriptions.On<std::string>(NotifySceneLoad, [&](const std::string& name) { scene = name; });

    int slot = 3;
    // The subscriber gets a reference to this very variable, which is how the doubled value comes
    // back.
    Post(NotifyBoxInfo, slot);
    Post(NotifySceneLoad, "Road");
    EXPECT_EQ(slot, 6);
    EXPECT_EQ(scene, "Road");
    EXPECT_THROW(Post(NotifyBoxInfo, 1.0f), std::logic_error);
    EXPECT_THROW(Post(NotifyBoxInfo), std::logic_error);
}

TEST(NotificationQueue, HoldsTheRestBackUntilUnblocked) {
    NotificationQueue queue;
    int entry = 1007;
    queue.Push(NotifyUnlockedCard, entry);
    queue.Push(NotifyLadderUpgrade);
    // The queue holds its own copy of the data, so this change must not reach the entry already
    // pushed.
    entry = 0;

    EXPECT_EQ(queue.Pop()->Data<int>(), 1007);
    EXPECT_FALSE(queue.Running());
    queue.Unblock();
    EXPECT_TRUE(queue.Running());
    EXPECT_EQ(queue.Pop()->name, NotifyLadderUpgrade);

    EXPECT_FALSE(queue.Pop());
    queue.Push(NotifyLadderUpgrade);
    // No Unblock has followed the last successful Pop, so a new entry alone does not set the queue
    // running.
    EXPECT_FALSE(queue.Running());
}

}  // namespace
}  // namespace plinth
