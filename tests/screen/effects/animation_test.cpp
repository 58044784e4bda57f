/*
 * Steps effects and sprite animations by hand and checks the frames they show, where they stand
 * and when they end. Effects are spawned from templates and held by references that turn false
 * once the effect is gone, which is how the tests see an end. The battle and the animation library
 * are shared by the whole program, so the fixture resets both after each test.
 */
#include "apps/sim/headless_battle.h"
#include "battle/arena/arena.h"
#include "battle/core/battle_core.h"
#include "battle/core/battle_object.h"
#include "core/assets/asset_loader.h"
#include "core/tables/table_data_manager.h"
#include "screen/effects/effects_stage.h"
#include "screen/effects/frames_animation.h"
#include "screen/effects/fx_creator.h"
#include "screen/effects/sprite_animator.h"

namespace plinth {
namespace {

using engine::Ref;
using engine::SpriteView;
using testing::ElementsAre;

class Effects : public test::EffectsStage {
protected:
    ~Effects() override {
        ResetBattle();
        SpriteAnimationLibrary::Clear();
    }

    static FramesAnimation& Spawn(std::string_view name) {
        return AssetLoader::Spawn<FramesAnimation>({AssetInfoKey::FXTemplates, name});
    }
    static void LoadTables() { sim::LoadTables(PLINTH_BUILD "/alltables.bytes"); }
};

TEST_F(Effects, ShowEachFrameForItsShareOfThePassAndThenEnd) {
    const Ref<FramesAnimation> hit = Spawn("HitFA");
    hit->SetStartRenderFrame(3);
    hit->SetStartRenderFrame(5);
    hit->Play();
    std::vector<std::string> shown;
    // Steps once before each look, and stops as soon as the effect has removed itself.
    for (Steps(); hit; Steps()) shown.push_back(hit->Object().FindBelow<SpriteView>()->sprite->name);
    EXPECT_THAT(shown, ElementsAre("Hit_3", "Hit_3", "Hit_4", "Hit_4"));
}

TEST_F(Effects, RideOnTheirTargetAndEndWithItOnlyWhenToldTo) {
    std::optional<test::Arena> arena(std::in_place, std::vector{test::Fighter()},
                                     std::vector{test::Fighter().At(0, 5)});
    const Ref<FramesAnimation> leaving = Spawn("StunFA");
    const Ref<FramesAnimation> staying = Spawn("StunFA");
    leaving->GoneWith = true;
    for (const auto& effect : {leaving, staying}) {
        effect->Target = arena->Blue();
        effect->Follow = true;
        effect->Altitude = 2;
        effect->Play();
    }
    arena->Blue().SetPosition({3, 0, 5});
    // The effects have to catch up with the new position before the arena goes, because the one
    // that stays keeps the last place it took.
    Steps();
    arena.reset();
    Steps();
    EXPECT_FALSE(leaving);
    EXPECT_FLOAT_EQ(staying->Object().position.x, 3);
    // The target's depth of 5 becomes the height on the screen, and the altitude of 2 adds a tenth
    // of itself: 5 + 0.2.
    EXPECT_FLOAT_EQ(staying->Object().position.y, 5.2f);
}

TEST_F(Effects, OfTheWholeTablePlayAndLeaveNothingBehind) {
    LoadTables();
    RandomX random(1);
    // Fought only to fill the battle with units; one must be left alive to serve as the target.
    sim::FightPractice(test::RandomFormation(random), test::RandomFormation(random), 1);
    const Unit& target = **std::ranges::find_if(BattleObject::Instance().Units(), &Unit::Alive);

    EXPECT_THAT(FXCreator::CreateStandardFX(0, target, {}), testing::IsEmpty());
    for (const auto& [entry, rows] : TableDataManager::GetRawDataArrayTable<FXTableData>()) {
        EXPECT_THAT(FXCreator::CreateStandardFX(entry, target, {}), testing::Not(testing::IsEmpty())) << entry;
    }
    Steps(10);
    // The battle goes after ten steps, and whatever effects are still playing must come to their
    // end without it.
    ResetBattle();
    Steps(200);
    EXPECT_THAT(Running<engine::Component>(), testing::IsEmpty());
}

TEST_F(Effects, AnimatorEndsAPassAsItsWrapModeSays) {
    Download("wolf");
    const auto framesShown = [this](SpriteAnimatorWrapMode mode) {
        std::string frames;
        // The callback adds a digit when the frame changes, not at each update, so 40 updates
        // leave ten digits at most.
        SpriteAnimator animator("Wolf", "wolf.png", Make<SpriteView>("{}"),
                                [&](int frame) { frames += std::to_string(frame); });
        animator.Duration = 0.79f;
        animator.WrapMode = mode;
        animator.Play("Move");
        for (int step = 0; step < 40; ++step) animator.Update();
        return frames;
    };
    // After frame 7, Once goes back to frame 0 and stops, ClampForever stays on 7, and Loop gets
    // as far as frame 1 of its second pass.
    EXPECT_EQ(framesShown(SpriteAnimatorWrapMode::Once), "012345670");
    EXPECT_EQ(framesShown(SpriteAnimatorWrapMode::ClampForever), "01234567");
    EXPECT_EQ(framesShown(SpriteAnimatorWrapMode::Loop), "0123456701");
}

TEST_F(Effects, LibraryKeepsTheAtlasesOfTheComingRoundAndAsksForTheRestOnce) {
    using namespace SpriteAnimationLibrary;
    constexpr int kOgre = 1001, kWolf = 1008, kBat = 1017;
    LoadTables();
    for (const std::string key : {"ogre", "wolf"}) {
        Download(key);
        GetSpriteAnimation(key, key + ".png");
    }
    // The wolf is loaded already and the bat, though named twice, is asked for once. The ogre is
    // not named, so its atlas is dropped.
    EXPECT_THAT(KeepOnly({kBat, kWolf, kBat}), ElementsAre(Atlas{"bat", "bat.png"}));
    // The ogre has to be asked for again, while the wolf was kept through both calls.
    EXPECT_THAT(KeepOnly({kWolf, kOgre}), ElementsAre(Atlas{"ogre", "ogre.png"}));
}

}  // namespace
}  // namespace plinth
