/*
 * Plays tweens and timelines on a stage for a known number of fixed steps and compares values and
 * callbacks at chosen moments. Play moves time on, and Note makes callbacks that append to events,
 * so the order of that list tells what ran and when. The tweens act on nodes of the fixture's
 * stage or on a local value, which must last until its tween is over.
 */
#include <gmock/gmock.h>

#include "engine/assets/asset_library.h"
#include "engine/scene/stage.h"
#include "engine/tween/animate.h"

namespace plinth::engine {
namespace {

using testing::ElementsAre;

class TweenTest : public testing::Test {
protected:
    /// In frames of one fixed step.
    void Play(float seconds) {
        // Rounded, because a quotient just under a whole number would otherwise lose a step.
        for (long left = std::lround(seconds / Stage::kFixedStep); left > 0; --left) stage.Advance(Stage::kFixedStep);
    }
    auto Note(std::string event) {
        return [this, event] { events.push_back(event); };
    }

    AssetLibrary assets{""};
    Stage stage{assets};
    Node& node = stage.Root().AddChild("node");
    std::vector<std::string> events;
};

TEST(Ease, HasItsStandardShapeAndNumber) {
    const std::tuple<const char*, int, float, float> cases[] = {
        {"Linear", 1, 0.3f, 0.3f},      {"OutSine", 3, 1 / 3.f, 0.5f},       {"OutQuad", 6, 0.5f, 0.75f},
        {"InCubic", 8, 0.5f, 0.125f},   {"InOutQuart", 13, 0.75f, 0.96875f}, {"InQuint", 14, 0.5f, 0.03125f},
        {"OutExpo", 18, 0.2f, 0.75f},   {"InCirc", 20, 0.6f, 0.2f},          {"OutElastic", 24, 0.15f, 1.35355f},
        {"OutBack", 27, 0.5f, 1.0877f}, {"OutBounce", 30, 6 / 11.f, 0.75f},  {"InOutBounce", 31, 0.5f, 0.5f},
    };
    for (const auto& [name, number, time, expected] : cases) {
        EXPECT_EQ(ParseEase(name), Ease(number));
        EXPECT_NEAR(Eased(Ease(number), time), expected, 1e-4f) << name;
    }
    EXPECT_EQ(ParseEase("32"), std::nullopt);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
    const Tween tween = Animate::MoveX(node, 0.1f, 1).Delay(0.5f).OnStart(Note("start")).OnDone(Note("done"));
    Play(0.25f);
    node.position.x = 100.1f;
    EXPECT_TRUE(events.empty());

    Play(0.75f);
    // Half a second into the move, the default ease is three quarters through: from 100.1, read
    // after the delay, towards 0.1 that makes 25.1.
    EXPECT_NEAR(node.position.x, 25.1f, 1e-3f);
    tween.SetPaused(true);
    Play(5);
    tween.SetPaused(false);
    Play(0.5f);
    EXPECT_EQ(node.position.x, 0.1f);
    EXPECT_THAT(events, ElementsAre("start", "done"));
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, RepeatsInThreeWays) {
    // A quarter into the second lap, Restart is at 25 again, Bounce has come back from 100 to 75,
    // and Onward has gone on from 100 to 125.
    const std::tuple<Lap, int, int> cases[] = {{Lap::Restart, 25, 100}, {Lap::Bounce, 75, 0}, {Lap::Onward, 125, 200}};
    for (const auto& [kind, inSecondLap, atEnd] : cases) {
        int value = 0;
        Animate::Value(node, value, 100, 1, Ease::Linear).Repeat(2, kind).InFixedSteps();
        Play(1.25f);
        EXPECT_EQ(value, inSecondLap);
        Play(2);
        EXPECT_EQ(value, atEnd);
    }
}

TEST_F(TweenTest, ATimelinePlaysItsStepsInOrderInEveryLap) {
    Timeline(node)
        .Call(Note("begin"))
        .Then(Animate::MoveX(node, 10, 1, Ease::Linear).OnDone(Note("out")))
        .With(Animate::MoveY(node, 20, 2, Ease::Linear))
        .Wait(1)
        .Then(Animate::MoveX(node, 6, 1, Ease::Linear))
        .Repeat(2)
        .OnDone(Note("done"));
    // A lap takes 4 s: 2 for the longer of the paired moves, 1 of waiting and 1 for the last move.
    // Finding x at 5 in the second lap too shows that it starts from 0 again, not from the 6 where
    // the first ended.
    for (int lap = 0; lap < 2; ++lap) {
        Play(0.5f);
        EXPECT_NEAR(node.position.x, 5, 1e-3f);
        EXPECT_NEAR(node.position.y, 5, 1e-3f);
        Play(3);
        EXPECT_NEAR(node.position.x, 8, 1e-3f);
        Play(0.5f);
    }
    EXPECT_THAT(events, ElementsAre("begin", "out", "begin", "out", "done"));

    Timeline(node).OnDone(Note("empty"));
    Play(Stage::kFixedStep);
    EXPECT_EQ(events.back(), "empty");
}

TEST_F(TweenTest, EndsWithItsOwnerEvenFromItsOwnCallback) {
    Node& pooled = node.AddChild("pooled");
    Node& doomed = node.AddChild("doomed");
    Animate::Scale(pooled, 2, 1).OnDone(Note("pooled"));
    Animate::Scale(node, 2, 1).EndWith(doomed).OnDone(Note("borrowed"));
    // Destroying doomed ends this timeline from within its own callback, so the next Call is not
    // made. The timeline below belongs to node and goes on although its target is gone.
    Timeline(doomed).Then(Animate::Scale(doomed, 2, 0.5f)).Call([&] { doomed.Destroy(); }).Call(Note("doomed"));
    Timeline(node).Then(Animate::MoveX(doomed, 1, 1)).Call(Note("survivor"));
    pooled.EndLeases();

    Play(2);
    EXPECT_THAT(events, ElementsAre("survivor"));
    EXPECT_EQ(pooled.scale.x, 1);
}

TEST_F(TweenTest, OverlappingShakesComeToRestWhereTheyBegan) {
    node.position = {7, 9};
    Animate::Shake(node, {80, 0}, 1, {.scatter = 0});
    Play(0.1f);
    EXPECT_NEAR(node.position.x, 87, 1e-2f);
    // Begins while the first shake holds the node 80 off its place, so it must not take 87 for the
    // point of rest.
    Animate::Shake(node, {80, 0}, 1);
    Play(1);
    EXPECT_NEAR((node.position - Vec2{7, 9}).Length(), 0, 1e-2f);
}

}  // namespace
}  // namespace plinth::engine
