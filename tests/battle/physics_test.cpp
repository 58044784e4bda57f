/*
 * Checks the battle physics from the bottom up: contact and push between two bodies, the quadtree
 * that narrows down which bodies may meet, and the world that moves bodies and reports to a
 * listener. Tree and world are given bodies by reference, so the tests keep these in place for as
 * long.
 */
#include <deque>

#include <gmock/gmock.h>

#include "battle/physics/lite_solver.h"
#include "battle/physics/wc3_world.h"

namespace plinth {
namespace {

/// A cylinder of radius 1 and height 2 that meets all others.
LiteRigidbody BodyAt(Vec3 position, Vec3 velocity = {}) {
    LiteRigidbody body;
    body.Group = body.InterestedGroup = 1;
    body.SetBoundExtents(Vec3::one);
    body.SetPosition(position);
    body.Velocity = velocity;
    return body;
}

TEST(LiteSolver, CountsTouchingAsIntersecting) {
    // Two cylinders of radius 1 touch when their centres are exactly 2 apart. At (1.5, 0, 1.5) the
    // distance is 2.12, so they miss although their boxes overlap.
    const std::pair<Vec3, bool> cases[] = {{{2, 0, 0}, true},
                                           {{2.01f, 0, 0}, false},
                                           {{1.5f, 0, 1.5f}, false},
                                           {{0, 2, 0}, true},
                                           {{0, -2.01f, 0}, false}};
    for (const auto& [position, touching] : cases) {
        EXPECT_EQ(LiteSolver::TestIntersection(BodyAt({}), BodyAt(position)), touching) << position.ToString();
    }
}

TEST(LiteSolver, PartsBodiesByMassAndTurnsHeadOnPushesAside) {
    // The push ends up in Velocity. With centres 1 apart the overlap is 1, shared against the
    // masses 1 and 3 as 0.75 and 0.25. A body moving at the other gets its share sideways, in z,
    // and keeps its speed; a static other takes no share, so the full push of 1 cancels the speed
    // of 1.
    const struct {
        const char* what;
        Vec3 otherAt;
        Vec3 velocity;
        bool otherIsStatic;
        Vec3 expected;
        Vec3 otherExpected;
    } cases[] = {
        {"by mass", {1, 0, 0}, {}, false, {-0.75f, 0, 0}, {0.25f, 0, 0}},
        {"head-on", {1, 0, 0}, {1, 0, 0}, false, {1, 0, 0.75f}, {0.25f, 0, 0}},
        {"against a wall", {1, 0, 0}, {1, 0, 0}, true, {}, {}},
        {"on one spot", {}, {}, false, {-0.01f, 0, 0}, {0.01f, 0, 0}},
        {"inside a wall", {}, {}, true, {0, 0, -0.01f}, {}},
        {"just touching", {2, 0, 0}, {}, false, {}, {}},
    };
    for (const auto& test : cases) {
        LiteRigidbody body = BodyAt({}, test.velocity);
        LiteRigidbody other = BodyAt(test.otherAt);
        other.Mass = 3;
        other.Static = test.otherIsStatic;
        LiteSolver::Repulsion(body, other);
        EXPECT_EQ(body.Velocity, test.expected) << test.what;
        EXPECT_EQ(other.Velocity, test.otherExpected) << test.what;
    }
}

TEST(Bound3Quadtree, SplitsOnceFullAndListsTheDeepestNodeFirst) {
    LiteRigidbody onTheLine = BodyAt({1, 0, 5}), near = BodyAt({5, 0, 5}), far = BodyAt({-5, 0, 5}),
                  asker = BodyAt({6, 0, 6});
    Bound3Quadtree<LiteRigidbody> tree({{}, Vec3::one * 100});
    // Three bodies fit into the root, and the fourth, the asker, splits it. Then only its own
    // quarter and the root are listed: onTheLine reaches x = 0 and stays in the root, far drops
    // out, and the asker is not listed itself.
    tree.SetLimit(6, 3);
    const auto candidates = [&] {
        std::vector<LiteRigidbody*> found;
        tree.Retrieve(found, asker);
        return found;
    };

    // The second fill gives the same lists only if Clear also undoes the split.
    for (int fill = 0; fill < 2; ++fill) {
        for (LiteRigidbody* body : {&onTheLine, &near, &far}) tree.Insert(*body);
        EXPECT_THAT(candidates(), testing::ElementsAre(&onTheLine, &near, &far));
        tree.Insert(asker);
        EXPECT_THAT(candidates(), testing::ElementsAre(&near, &onTheLine));
        tree.Clear();
    }
}

class WorldTest : public testing::Test, public IWC3WorldListener {
protected:
    WorldTest() {
        world.AddListener(*this);
        world.SetBoundary({{}, Vec3::one * 20});
    }

    LiteRigidbody& Add(Vec3 position) {
        world.AddRigidbody(bodies.emplace_back(BodyAt(position)));
        return bodies.back();
    }

    void OverBoundary(const Bound3&, LiteRigidbody&, std::uint32_t sides) override { crossed |= sides; }
    void OnIntersection(LiteRigidbody&, LiteRigidbody&) override { ++contacts; }
    void OnLanding(LiteRigidbody&) override { ++landings; }

    // A deque leaves its elements in place when it grows, so the references held by the world and
    // the tests stay valid.
    std::deque<LiteRigidbody> bodies;
    WC3World world;
    std::uint32_t crossed = 0;
    int contacts = 0;
    int landings = 0;
};

TEST_F(WorldTest, ReportsEachInterestedPairOnceAndMovesNoSensor) {
    const LiteRigidbody& solid = Add({});
    Add({1, 0, 0}).Sensor = true;
    // The solid is interested in this body but not the other way round, and the pair is not
    // reported.
    Add({0, 0, 1}).InterestedGroup = 2;
    Add({-1, 0, 0}).Exist = false;
    Add({9.5f, 0, -9.5f});
    world.Update();

    EXPECT_EQ(contacts, 1);
    EXPECT_EQ(solid.Position(), Vec3::zero);
    EXPECT_EQ(crossed, kWC3WorldOrientation::Right | kWC3WorldOrientation::Backward);
}

TEST_F(WorldTest, AppliesForcesOnceAndBouncesOffTheGround) {
    LiteRigidbody& ball = Add({});
    ball.Gravity = true;
    ball.Mass = 4;
    ball.Friction = 0.5f;
    ball.Bounciness = 0.5f;
    ball.AddForce({8, 0, 0}, kForceMode::Force);
    world.Update();

    // A force of 8 on a mass of 4 gives 2, which friction halves to 1. The fall of 0.0125 comes
    // back as half of it upwards. In the next update friction alone acts on x, so it moves by 0.5.
    EXPECT_EQ(ball.Position(), (Vec3{1, -0.0125f, 0}));
    EXPECT_EQ(ball.Velocity, (Vec3{1, 0.00625f, 0}));
    EXPECT_EQ(landings, 1);
    world.Update();
    EXPECT_EQ(ball.Position().x, 1.5f);
}

}  // namespace

}  // namespace plinth
