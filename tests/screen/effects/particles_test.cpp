/*
 * Plays particle emitters in an empty scene and checks how many particles run, where they are and
 * when they go. A test writes an emitter's settings as text, plays it, advances the engine by
 * fixed steps and reads the running particles from the scene. The expected numbers rest on a step
 * of 0.025 seconds, so another step length would shift them.
 */
#include "screen/effects/effects_stage.h"
#include "screen/effects/particle_collector.h"
#include "screen/effects/sprite_particle_system.h"

namespace plinth {
namespace {

class Particles : public test::EffectsStage {
protected:
    SpriteParticleSystem& Play(const std::string& settings, const std::string& particle = "MoteParticle") {
        auto& emitter = Make<SpriteParticleSystem>("{TemplateName: " + particle + ", " + settings + "}");
        emitter.Play();
        return emitter;
    }
    std::vector<SpriteParticle*> Alive() { return Running<SpriteParticle>(); }
};

TEST_F(Particles, ComeAtOnceAndThenAtEveryIntervalUpToTheLimitOfARun) {
    auto& emitter = Play("EmissionInterval: 0.1, EmitQuantify: 3");
    std::vector<std::size_t> counts;
    for (int step = 0; step < 13; ++step) {
        Steps();
        counts.push_back(Alive().size());
    }
    // An interval of 0.1 is four steps, so particles come on steps 1, 5 and 9, and then the limit
    // of 3 holds.
    EXPECT_THAT(counts, testing::ElementsAre(1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3));

    // A second Play counts afresh while the three earlier particles fly on: 3 + 1 = 4, with the
    // next due one step later.
    emitter.Play();
    Steps(4);
    EXPECT_EQ(Alive().size(), 4);
}

TEST_F(Particles, BurstOnlyOnAStepAndOnlyIntoFreeSlots) {
    Play("MaxParticles: 2, EmissionBursts: [[0, 5, 5]]");
    // 0.0125 lies between two steps, so this burst adds nothing to the 2 that fit above.
    Play("EmissionBursts: [[0.0125, 5, 5]]");
    Steps(3);
    EXPECT_EQ(Alive().size(), 2);
}

TEST_F(Particles, FlyOutwardFromASphereAndFollowTheEmitterOnlyInLocalSpace) {
    const std::string sphere = "EmissionBursts: [[0, 1, 1]], SpaceShape: Sphere, StartX: 2, StartY: 90, VelocityX: 4";
    auto& world = Play(sphere);
    auto& local = Play(sphere + ", SpaceSimulation: Local");
    Steps();
    world.EmitterPosition = local.EmitterPosition = {10, 0, 0};
    Steps();
    // Both start at x = 2 and one step at speed 4 adds 0.1; only the local one also takes the
    // emitter's move of 10.
    EXPECT_NEAR(Alive().at(0)->Position().x, 2.1, 1e-5);
    EXPECT_NEAR(Alive().at(0)->Position().y, 0, 1e-5);
    EXPECT_NEAR(Alive().at(1)->Position().x, 12.1, 1e-5);
}

TEST_F(Particles, OutliveAStoppedEmitterButNotADestroyedOne) {
    Play("EmissionBursts: [[0, 2, 2]], Lifetime: 5, Duration: 1, AutoDestroy: false");
    const engine::Ref<SpriteParticleSystem> destroyed = Play("EmissionBursts: [[0, 3, 3]], Lifetime: 5, Duration: 1");
    // Duration 1 is 40 steps, so the checks fall just before and just after the end of the run.
    Steps(39);
    EXPECT_EQ(Alive().size(), 5);
    Steps(3);
    EXPECT_EQ(Alive().size(), 2);
    EXPECT_FALSE(destroyed);
}

TEST_F(Particles, BelongToTheEmitterThatTookThemLast) {
    auto& first = Play("EmissionBursts: [[0, 1, 1]], Lifetime: 0.05, SpaceSimulation: Local");
    Steps();
    const SpriteParticle* particle = Alive().at(0);
    first.SetEnabled(false);
    Steps(2);
    Play("EmissionBursts: [[0, 1, 1]], SpaceSimulation: Local");
    Steps();
    ASSERT_THAT(Alive(), testing::ElementsAre(particle));

    // The particle has passed to the second emitter, so neither a move nor a Stop of the first may
    // touch it.
    first.EmitterPosition = {9, 9, 9};
    first.SetEnabled(true);
    Steps();
    EXPECT_EQ(particle->Position().x, 0);
    first.Stop(true);
    EXPECT_THAT(Alive(), testing::ElementsAre(particle));
}

TEST_F(Particles, OfBloodLieAsStainsForThreeSeconds) {
    Play("EmissionBursts: [[0, 1, 1]], Lifetime: 1, VelocityY: -1", "BloodParticle");
    Steps(2);
    const auto& view = Alive().at(0)->Object().Get<engine::SpriteView>();
    EXPECT_THAT(view.sprite->name, testing::StartsWith("BloodStain"));
    EXPECT_EQ(view.layer, engine::SortingLayer::Named("Surface"));
    // Three seconds are 120 steps from the landing, whatever the Lifetime of 1; this halts one
    // step short.
    Steps(119);
    EXPECT_NEAR(Alive().at(0)->Object().scale.x, 0.12, 0.01);
    Steps();
    EXPECT_THAT(Alive(), testing::IsEmpty());
}

TEST_F(Particles, AreCollectedOnceEachAndNoSoonerThanPromised) {
    auto& collector = Make<ParticleCollector>("{TemplateName: GemSpark}");
    int arrivals = 0;
    collector.OnCollected = [&] { ++arrivals; };
    collector.Launch({0, -500}, 7);
    driver.Wait(collector.FirstCollectedDelay() - 0.05f);
    EXPECT_EQ(arrivals, 0);
    driver.Wait(1);
    EXPECT_EQ(arrivals, 7);
    EXPECT_FALSE(driver.Sees("GemSpark"));
}

}  // namespace
}  // namespace plinth
