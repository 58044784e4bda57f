/*
 * Plays battles on the road scene by tapping as a player would, and compares the screen with the
 * state that the battle and the profile share. A typical match waits for the prompt, taps to
 * start, forces the outcome by emptying one side's deciding unit, waits for the result and goes
 * home; the helpers of OnTheRoad cover these steps and are called in that order. Further tests
 * compare a watched battle with the simulator's trace, look at single troop views, or make saving
 * fail in mid-match.
 */
#include <fmt/core.h>

#include "apps/sim/headless_battle.h"
#include "apps/sim/trace_recorder.h"
#include "base/text.h"
#include "battle/core/battle_clock.h"
#include "battle/core/battle_core.h"
#include "battle/core/battle_object.h"
#include "battle/core/battle_queue.h"
#include "battle/core/battle_statistics.h"
#include "battle/core/launch.h"
#include "core/settings/switches.h"
#include "core/tables/economy_rows.h"
#include "core/tables/local_text.h"
#include "data/model/access_key.h"
#include "data/rules/streak_rules.h"
#include "engine/ui/image.h"
#include "play/fixture/menu_test.h"
#include "play/fixture/parade.h"
#include "screen/battle/hud_floating_text.h"
#include "screen/battle/mono_troop.h"
#include "screen/effects/sprite_particle_system.h"
#include "support/full_disk.h"
#include "support/read_only_folder.h"

namespace plinth {
namespace {

using engine::Vec2;
using testing::Contains;

/// A spot of the road with no control over it.
constexpr Vec2 kOpenRoad{0, 300};

BattleCoreState State() { return BattleCore::Instance().State(); }
const LadderTableData& Grade() { return GetRow<LadderTableData>(TheProfile().Grade); }

// Takes its base as a parameter so that the same steps serve the plain and the per-language
// fixture. Names from such a base are not found by themselves, hence the using line for game and
// the this-> before Open.
template <class Base>
class OnTheRoad : public Base {
protected:
    using Base::game;

    void AwaitPrompt() {
        game->WaitForScene(SceneName::Road);
        game->WaitUntil([&] { return game->Sees("PromptPanel"); });
    }

    void TapToStart() {
        AwaitPrompt();
        game->TapAt(kOpenRoad);
        ASSERT_EQ(State(), BattleCoreState::Fighting);
    }

    /// Lets the troops trade some blows, then settles the round, whatever the tables make of the two sides.
    void Decide(kAlliance winner) {
        const auto hasStruck = [](kOracleID side) { return !BattleStatistics::Instance().GetDamage(side).empty(); };
        // Both sides must have damage on record, so the statistics that a test reads afterwards
        // are not empty.
        game->WaitUntil([&] { return hasStruck(kOracleID::Oracle1) && hasStruck(kOracleID::Oracle2); }, 30);
        ASSERT_EQ(State(), BattleCoreState::Fighting);
        // Units 0 and 1 decide the round, the first for Blue and the second for Red, so for a Blue
        // win unit 1 drops to no health. What follows depends on the mode, as a series goes on to
        // Formating, so the wait is only for Fighting to end.
        BattleObject::Instance().Units()[winner == kAlliance::Blue ? 1 : 0]->SetHealth(0);
        game->WaitUntil([] { return State() != BattleCoreState::Fighting; });
    }

    void AwaitResult() {
        game->WaitUntil([&] { return game->Sees("WinOrLose"); }, 120);
        game->Wait(1);
    }

    void ExitToHome() {
        game->Tap("ExitButton");
        game->WaitForScene(SceneName::Home);
        EXPECT_EQ(game->TheStage().timeScale, 1);
    }

    // Climbs from the current grade, so a row with three keepers must exist at or above it.
    void OpenLadderOfThreeKeepers() {
        while (Grade().KeeperNumber != 3) ++TheProfile().Grade;
        this->Open("GameModesPanel/Ladder");
    }

    template <class T>
    std::vector<T*> Showing() {
        auto found = game->TheStage().Root().template FindAll<T>();
        std::erase_if(found, [](const T* component) { return !component->IsRunning(); });
        return found;
    }

    /// Whether a health bar is up over a unit that has no health left.
    bool ShowsAnEmptyBar() {
        return std::ranges::any_of(Showing<HudUnitBar>(), [](HudUnitBar* bar) {
            const auto& health = bar->Object().template Get<engine::Image>("HealthBar");
            return health.Object().IsShown() && health.fill == 0;
        });
    }
};

using RoadTest = OnTheRoad<MenuTest>;
using RoadInEachLanguage = OnTheRoad<MenuInEachLanguage>;
INSTANTIATE_TEST_SUITE_P(, RoadInEachLanguage, kBothLanguages);

TEST_P(RoadInEachLanguage, AMatchIsWonRepeatedAndFollowedByOneThatIsLost) {
    TheProfile().WinStreak = 2;
    // Prizes for wins that follow one another, whose markers stand side by side.
    GameData::Instance().CurrentStreakRewardDict = {{3, 1}, {4, 4}, {7, 13}, {10, 22}};
    game->Tap("GameModesPanel/Match");
    game->WaitForScene(SceneName::Road);
    game->Wait(0.5f);
    EXPECT_EQ(TextOf("Round"), LocalText::READY_TO_FIGHT());
    EXPECT_EQ(TextOf("WinLoseTip"), LocalText::WIN_STREAK_TIP(2));
    // A tap before the prompt must not start the battle, so the state stays Formating.
    game->TapAt(kOpenRoad);
    EXPECT_EQ(State(), BattleCoreState::Formating);

    AwaitPrompt();
    game->Wait(1.8f);
    Screenshot("match-ready");
    std::vector<engine::Rect> markers;
    // Only children that are shown and carry a prize count, one for each of the four rewards set
    // above. Their corners are turned into world space, because the bounds of each node are in its
    // own.
    for (engine::Node* node : game->Get("WinStreakLine").Children()) {
        if (!node->IsShown() || !node->Find("Prize")) continue;
        const engine::Rect bounds = node->Bounds();
        markers.push_back({node->ToWorld()(bounds.min), node->ToWorld()(bounds.max)});
    }
    ASSERT_EQ(markers.size(), 4U);
    // Streaks 3 and 4 are the tight pair: the right edge of one marker may touch the left edge of
    // the next but not pass it.
    for (std::size_t i = 1; i < markers.size(); ++i) EXPECT_LE(markers[i - 1].max.x, markers[i].min.x) << i;
    game->Press(game->Centre("WinStreakLine/Prize"));
    game->Wait(0.3f);
    EXPECT_THAT(TextOf("IconTips/Title"), testing::StartsWith("3"));
    Screenshot("match-prize");
    game->Release();
    EXPECT_FALSE(game->Sees("IconTips"));
    EXPECT_EQ(State(), BattleCoreState::Ready);

    TapToStart();
    EXPECT_FALSE(game->Sees("NextButton"));
    Decide(kAlliance::Blue);
    AwaitResult();
    EXPECT_EQ(TextOf("WinOrLose"), LocalText::WORD_VICTORY());
    // The streak grows from 2 to 3, and the report shows three times the grade's score for a win.
    EXPECT_EQ(TextOf("Report"), std::to_string(3 * Grade().WinScore));
    EXPECT_EQ(TextOf("WinStreakBonus"), LocalText::WIN_STREAK_BONUS(3));
    EXPECT_THAT(game->heard, Contains("ui_battle_win.wav"));
    Screenshot("match-won");

    game->Tap("RepeatButton");
    EXPECT_EQ(TextOf("WinLoseTip"), LocalText::WORD_REPLAY());
    EXPECT_FALSE(game->Sees("WinStreakLine"));
    TapToStart();
    Decide(kAlliance::Blue);
    AwaitResult();
    EXPECT_EQ(TextOf("Report"), LocalText::REPLAY_ENDS());
    EXPECT_FALSE(game->Sees("StreakBadge"));
    // The replay was won as well, yet the streak stays at 3.
    EXPECT_EQ(TheProfile().WinStreak, 3);

    game->Tap("PopupRoot/NextButton");
    TapToStart();
    Decide(kAlliance::Red);
    AwaitResult();
    EXPECT_EQ(TextOf("WinOrLose"), LocalText::WORD_DEFEAT());
    EXPECT_EQ(TextOf("Report"), std::to_string(-Grade().WinScore));
    game->Tap("RedTab");
    game->Wait(1);
    EXPECT_EQ(TextOf("Row0/Damage"),
              std::to_string(BattleStatistics::Instance().GetDamage(kOracleID::Oracle2)[0].Damage));
    Screenshot("match-lost");

    ExitToHome();
    // Three battles were fought, but the replay leaves no record.
    EXPECT_EQ(TheProfile().Records.size(), 2U);
}

TEST_F(RoadTest, ASkipIsPaidForAndSavedOrRefused) {
    game->Tap("GameModesPanel/Match");
    AwaitPrompt();
    const int price = Grade().SkipNeedGem;
    EXPECT_EQ(TextOf("SkipPrice"), std::to_string(price));

    TheProfile().SetGem(price - 1);
    game->Tap("NextButton");
    EXPECT_EQ(Hint(), LocalText::HINT_GEM_NOT_ENOUGH());
    EXPECT_EQ(State(), BattleCoreState::Ready);

    std::vector<std::string> saved;
    Subscriptions saves;
    saves.On<std::string>(NotificationName::NotifySaveProfile, [&](const std::string& part) { saved.push_back(part); });
    TheProfile().SetGem(price + 5);
    game->Tap("NextButton");
    EXPECT_THAT(saved, Contains(AccessKey::Base));
    EXPECT_EQ(State(), BattleCoreState::Formating);
    EXPECT_FALSE(game->Sees("PromptPanel"));

    // Not while the new opponent is still arriving.
    game->Tap("NextButton");
    // The skip took the price out of price + 5. A second charge would have changed the 5 that is
    // left.
    EXPECT_EQ(TheProfile().Gem(), 5);
    TapToStart();
}

TEST_F(RoadTest, AHeldFingerDoublesTheSpeed) {
    game->Tap("GameModesPanel/Match");
    TapToStart();
    const auto ticksInASecond = [&] {
        const int before = BattleClock::Tick();
        game->Wait(1);
        return BattleClock::Tick() - before;
    };
    game->Press(kOpenRoad);
    // Game time passes at 55 ticks a second, or 110 while the finger is down. The margin of 2
    // covers ticks that fall across the edges of the measured second.
    EXPECT_NEAR(ticksInASecond(), 110, 2);
    game->Release();
    EXPECT_NEAR(ticksInASecond(), 55, 2);
}

TEST_P(RoadInEachLanguage, TheBackButtonAsksBeforeItEndsAStreak) {
    TheProfile().WinStreak = 5;
    game->Tap("GameModesPanel/Match");
    TapToStart();

    game->Tap("BackButton");
    game->Wait(0.4f);
    EXPECT_EQ(TextOf("StandardHintPopup/Title"), LocalText::LEAVE_MATCH_TITLE());
    EXPECT_EQ(TextOf("StandardHintPopup/Content"), LocalText::LEAVE_MATCH_CONTENT(5));
    Screenshot("leave-question");
    game->Tap("StandardHintPopup/No");
    game->Wait(0.4f);
    EXPECT_FALSE(game->Sees("StandardHintPopup"));
    EXPECT_EQ(State(), BattleCoreState::Fighting);
    EXPECT_EQ(TheProfile().WinStreak, 5);

    game->Tap("BackButton");
    game->Tap("StandardHintPopup/Yes");
    game->WaitForScene(SceneName::Home);
    EXPECT_EQ(TheProfile().WinStreak, 0);
    EXPECT_EQ(State(), BattleCoreState::Idle);
}

TEST_F(RoadTest, TheBackButtonLeavesAtOnceWithNoStreakAtStake) {
    // Nothing is at stake without a streak, nor in a replay. In the second case the win before the
    // replay raises the streak from 3 to 4, which is why it is read again just before leaving.
    const struct {
        int streak;
        bool repeated;
    } cases[] = {{0, false}, {3, true}};
    for (const auto& [streak, repeated] : cases) {
        TheProfile().WinStreak = streak;
        game->Tap("GameModesPanel/Match");
        TapToStart();
        if (repeated) {
            Decide(kAlliance::Blue);
            AwaitResult();
            game->Tap("RepeatButton");
            TapToStart();
        }
        const int before = TheProfile().WinStreak;
        game->Tap("BackButton");
        EXPECT_FALSE(game->Sees("StandardHintPopup")) << streak;
        game->WaitForScene(SceneName::Home);
        EXPECT_EQ(TheProfile().WinStreak, before) << streak;
    }
}

TEST_F(RoadTest, TheQuestionGoesOnceTheMatchIsDecided) {
    TheProfile().WinStreak = 2;
    game->Tap("GameModesPanel/Match");
    TapToStart();
    game->Tap("BackButton");
    ASSERT_TRUE(game->Sees("StandardHintPopup"));

    Decide(kAlliance::Blue);
    // The question is out of date now: the win has counted, and the streak has grown from 2 to 3.
    EXPECT_FALSE(game->Sees("StandardHintPopup"));
    AwaitResult();
    EXPECT_EQ(TheProfile().WinStreak, 3);
    ExitToHome();
    EXPECT_EQ(TheProfile().WinStreak, 3);
}

TEST_P(RoadInEachLanguage, ALadderDuelPassesAGate) {
    OpenLadderOfThreeKeepers();
    game->Tap("Keeper1");
    game->Tap("SoloButton");
    TapToStart();
    EXPECT_EQ(TextOf("WinLoseTip"), LocalText::WORD_DUEL());
    EXPECT_FALSE(game->Sees("WinStreakLine"));

    Decide(kAlliance::Blue);
    game->Wait(0.8f);
    EXPECT_TRUE(game->Sees("BigStar"));
    // What is left of the keeper's nexus has no health to show.
    EXPECT_FALSE(ShowsAnEmptyBar());
    Screenshot("duel-star");
    AwaitResult();
    EXPECT_FALSE(game->Sees("ReportArea"));
    EXPECT_FALSE(game->Sees("RepeatButton"));
    Screenshot("duel-won");
    ExitToHome();
    // One bit for each keeper, counted from 0, so Keeper1 sets bit 1.
    EXPECT_EQ(TheProfile().GradeGates, 0b010);
}

TEST_P(RoadInEachLanguage, ALadderSeriesFightsOnByItselfAndEndsInATally) {
    OpenLadderOfThreeKeepers();
    game->Tap("BatchButton");
    TapToStart();
    Decide(kAlliance::Blue);

    // Only round 1 needed a tap. Each later round passes through Formating and reaches Fighting by
    // itself, and waiting for both in turn keeps Decide from acting on the round before.
    for (const auto& [round, winner] : {std::pair(2, kAlliance::Red), std::pair(3, kAlliance::Blue)}) {
        game->WaitUntil([] { return State() == BattleCoreState::Formating; });
        game->Wait(0.5f);
        EXPECT_EQ(TextOf("Round"), LocalText::ROUND_NUMBER(round));
        game->WaitUntil([&] { return State() == BattleCoreState::Fighting; });
        game->Wait(1.5f);
        Screenshot("series-round");
        Decide(winner);
    }
    AwaitResult();
    EXPECT_EQ(TextOf("Report"), LocalText::WIN_AND_LOSE(2, 1));
    EXPECT_FALSE(game->Sees("Statistics"));
    EXPECT_THAT(game->heard, Contains("ui_round_switch.wav").Times(2));
    Screenshot("series-tally");
    ExitToHome();
    // Rounds 1 and 3 were won, so bits 0 and 2 are set.
    EXPECT_EQ(TheProfile().GradeGates, 0b101);
}

TEST_P(RoadInEachLanguage, ALadderSeriesWithoutAWinLooksLikeADefeat) {
    OpenLadderOfThreeKeepers();
    game->Tap("BatchButton");
    TapToStart();
    for (int round = 1; round <= 3; ++round) {
        // Decide returns as soon as the round is over, so the next one must be awaited. Round 1 is
        // already being fought after TapToStart.
        if (round > 1) game->WaitUntil([] { return State() == BattleCoreState::Fighting; });
        Decide(kAlliance::Red);
    }
    AwaitResult();
    EXPECT_EQ(TextOf("WinOrLose"), LocalText::WORD_DEFEAT());
    EXPECT_EQ(TextOf("Report"), LocalText::WIN_AND_LOSE(0, 3));
    EXPECT_EQ(game->Get<engine::Image>("TopBg").sprite->name, SpriteName::BattleResultTopGray);
    EXPECT_FALSE(game->Sees("Rays/BgLight"));
    EXPECT_FALSE(game->Get<SpriteParticleSystem>("HaloStarSPS").Running());
    EXPECT_THAT(game->heard, Contains("ui_battle_lose.wav"));
    EXPECT_THAT(game->heard, testing::Not(Contains("ui_battle_win.wav")));
    Screenshot("series-lost");
    ExitToHome();
    EXPECT_EQ(TheProfile().GradeGates, 0);
}

TEST_F(RoadTest, PracticeRunsToItsEndWithoutNumbersAndChangesNothing) {
    // Switched off before the battle, so that no damage number may appear in it. The line after
    // this copies the contents of deck 0 into deck 1, not just the pointer.
    Switches::DamageFloating = false;
    *TheProfile().GetDeck(1) = *TheProfile().GetDeck(0);
    Open("TopPanel/Practices");
    game->Tap("StartButton");
    TapToStart();
    EXPECT_EQ(TextOf("RedSide/Name"), "Team Two");

    // The finger stays down to double the speed, and neither side is made to lose: this battle
    // runs until it ends by itself, within the limit of 120.
    game->Press(kOpenRoad);
    game->WaitUntil([] { return State() == BattleCoreState::End; }, 120);
    game->Release();
    EXPECT_THAT(Showing<HudFloatingText>(), testing::IsEmpty());
    AwaitResult();
    EXPECT_TRUE(game->Sees("Row0"));
    EXPECT_THAT(Showing<MonoTroop>(), testing::IsEmpty());
    ExitToHome();
    EXPECT_TRUE(TheProfile().Records.empty());
}

/// The simulator waits for no tap, so its last troops go from birth straight into the fight, at tick 202 of the parade.
/// On the screen they become Ready first, while the clock stands.
std::string WithoutTheWaitForTheTap(std::string_view trace) {
    std::string kept;
    for (const std::string_view line : Split(trace, '\n')) {
        // The space before the 8 keeps a number that merely ends in 8, such as 18, from matching.
        // Tick 202 belongs to this parade and has to follow when the parade changes.
        const bool becameReady = line.starts_with("202 state ") && line.ends_with(" 8");
        if (!line.empty() && !becameReady) kept += fmt::format("{}\n", line);
    }
    return kept;
}

TEST_F(RoadTest, WatchingChangesNothingAtAnySpeedOrFrameRate) {
    // The recorder has to exist before the simulated battle that it records. Take hands over what
    // was gathered and starts afresh, as each viewing below is compared on its own.
    sim::TraceRecorder trace;
    sim::FightPractice(BlueParade(), RedParade(), 0);
    const std::string unwatched = trace.Take();
    // The simulator used the same singleton, so its battle is cleared before the screen sets up
    // another.
    BattleCore::Instance().Clear();

    // At 7 frames a second with a held finger, 110 ticks a second make almost 16 ticks in one
    // frame; at 144 frames it is less than one. The trace must be the same for both.
    const struct {
        float framesASecond;
        bool held;
    } viewings[] = {{60, false}, {60, true}, {144, true}, {23, false}, {7, true}};
    for (int theme = 1; const auto& [framesASecond, held] : viewings) {
        LaunchParade(theme);
        AwaitPrompt();
        game->TapAt(kOpenRoad);
        if (held) game->Press(kOpenRoad);
        for (bool pictured = false; State() == BattleCoreState::Fighting;) {
            game->TheEngine().Advance(1 / framesASecond);
            // The exchange is reached only after tick 400 and returns false once, so each viewing
            // is pictured a single time at most.
            if (BattleClock::Tick() > 400 && !std::exchange(pictured, true)) Screenshot(fmt::format("field-{}", theme));
        }
        if (held) game->Release();
        AwaitResult();
        // Compares the old value and then counts up, so this picture is taken for the first
        // viewing only and the next viewing gets another theme.
        if (theme++ == 1) Screenshot("many-kinds");
        ExitToHome();

        EXPECT_EQ(WithoutTheWaitForTheTap(trace.Take()), unwatched) << framesASecond;
    }
}

TEST_F(RoadTest, ATroopShowsTheFacingThatIsDrawnOrItsMirrorImage) {
    LaunchParade(1);
    AwaitPrompt();
    Unit& troop = *BattleObject::Instance().Units()[2];
    const auto& body = Showing<MonoTroop>().front()->Object().Get<engine::SpriteView>();

    // The number after D grows by one for each 22.5 degrees away from +z: +x is at 90 degrees and
    // gives 4, and (-1, 0, -1) is at 135 and gives 6. Directions towards -x use the mirror image.
    // In the last case the turn is only about 17 degrees, which still counts as straight ahead,
    // unmirrored.
    const struct {
        Vec3 towards;
        const char* sector;
        bool mirrored;
    } cases[] = {{{0, 0, 1}, "_D0_", false},  {{1, 0, 0}, "_D4_", false}, {{0, 0, -1}, "_D8_", false},
                 {{-1, 0, -1}, "_D6_", true}, {{-1, 0, 0}, "_D4_", true}, {{-0.3f, 0, 1}, "_D0_", false}};
    for (const auto& [towards, sector, mirrored] : cases) {
        troop.SetTowards(towards);
        game->Frames(3);
        EXPECT_THAT(body.sprite->name, testing::HasSubstr(sector)) << towards.ToString();
        EXPECT_EQ(body.flipX, mirrored) << towards.ToString();
    }
}

TEST_F(RoadTest, AViewMixesItsTintsAndForgetsThemAndItsHealthInThePool) {
    LaunchParade(1);
    AwaitPrompt();
    const Unit& sturdy = *BattleObject::Instance().Units()[2];
    const Unit& frail = *BattleObject::Instance().Units()[9];
    // The second unit must have less health, so that health left over from the first could pass
    // for damage.
    ASSERT_GT(sturdy.Health(), frail.Health());

    const AssetAddress model(AssetInfoKey::UnitTemplates, sturdy.TableData().Model);
    auto& bar = RecycleCenter::Take<HudUnitBar>({AssetInfoKey::MiscTemplates, AssetName::HudUnitBarBlue});
    auto& view = RecycleCenter::Take<MonoTroop>(model);
    view.Attach(sturdy, bar, nullptr);
    view.TheBlendColor().AddColor(1, {1, 0, 0, 0.5f});
    view.TheBlendColor().AddColor(2, {0, 0, 1, 1});
    // Red and blue are averaged: (1 + 0) / 2 = 0.5. Opacity is not, since that would give 0.75
    // here.
    EXPECT_EQ(view.TheBlendColor().Mix(), (engine::Color{0.5f, 0, 0.5f, 0.5f}));

    RecycleCenter::Recycle(view.Object());
    // The pool must hand back this very view, or the check below would say nothing about reuse.
    ASSERT_EQ(&RecycleCenter::Take<MonoTroop>(model), &view);
    view.Attach(frail, bar, nullptr);
    EXPECT_EQ(view.TheBlendColor().Mix(), engine::kWhite);
}

TEST_P(RoadInEachLanguage, AnOpponentsNameIsOnlyTextAndCutShortWhenLong) {
    // Holds both a colour tag and a {0}, so it would come out changed if it were read as markup or
    // used as a format.
    const std::string name = "<color=#ff0000>{0} the Very Long-Winded Conqueror</color>";
    Agent opponent = RedParade();
    opponent.UserName = name;
    sim::SetUpPractice(BlueParade(), opponent, 1, 0);
    Post(NotificationName::NotifySceneLoad, SceneName::Road);
    AwaitPrompt();

    auto& text = game->Get<engine::Text>("RedSide/Name");
    EXPECT_EQ(text.String(), name);
    EXPECT_FALSE(text.tags);
    // Too long to be shrunk into its plate and still be read, so it is cut short.
    EXPECT_GE(text.Layout().size, 28);
    // The cut is made in the layout alone: String still returns the whole name, while the last
    // letter laid out is an ellipsis.
    EXPECT_EQ(text.Layout().letters.back().character, U'\u2026');
    Screenshot("long-name");
}

enum class Unwritable { FullDisk, ReadOnlyFolder };

/// The game cannot be saved from the middle of a match, for each reason that it tells apart, in each language.
class SaveFailingOnTheRoad : public OnTheRoad<MenuTest>,
                             public testing::WithParamInterface<std::tuple<Unwritable, kLanguage>> {
protected:
    void SetUp() override {
        // Before the game starts a thread.
        if (Cause() == Unwritable::ReadOnlyFolder && !ReadOnlyFolder::EnterPrivateMounts()) {
            GTEST_SKIP() << "No mount namespaces here.";
        }
        LaunchPastTheTutorial(std::get<kLanguage>(GetParam()));
    }

    Unwritable Cause() const { return std::get<Unwritable>(GetParam()); }

    // The condition lasts as long as the object in the optional: emplace begins it, and reset in
    // AllowWrites ends it.
    void StopWrites() {
        if (Cause() == Unwritable::FullDisk)
            full.emplace();
        else
            readOnly.emplace(folder.Path());
    }
    void AllowWrites() {
        full.reset();
        readOnly.reset();
    }

    /// What the dialog that tells it says, if it is up.
    std::optional<std::string> Told() {
        if (!game->Sees("StandardHintPopup")) return std::nullopt;
        EXPECT_EQ(TextOf("StandardHintPopup/Title"), LocalText::SAVE_FAILED_TITLE());
        return TextOf("StandardHintPopup/Content");
    }
    std::string Why() const {
        return Cause() == Unwritable::FullDisk ? LocalText::SAVE_FAILED_DISK_FULL()
                                               : LocalText::SAVE_FAILED_READ_ONLY(folder.Path().string());
    }
    /// Kept until the pictures can be written.
    void Look(std::string_view when) {
        const std::string_view cause = Cause() == Unwritable::FullDisk ? "full" : "read-only";
        const std::string_view language = TableDataManager::Language() == kLanguage::English ? "en" : "zh";
        // Gives names such as save-failed-in-battle-full-en, so no run overwrites the pictures of
        // another.
        seen.emplace_back(fmt::format("save-failed-{}-{}-{}", when, cause, language), game->Look());
    }
    void SaveWhatWasSeen() {
        const char* shots = std::getenv("PLINTH_SHOTS");
        for (const auto& [name, picture] : seen) {
            if (shots) engine::SavePng(picture, fmt::format("{}/{}.png", shots, name));
        }
    }

    // Members of a derived class are destroyed before those of its base, so writing is possible
    // again by the time the folder goes, even if a test stops early.
    std::optional<FullDisk> full;
    std::optional<ReadOnlyFolder> readOnly;
    std::vector<std::pair<std::string, engine::Picture>> seen;
};
INSTANTIATE_TEST_SUITE_P(, SaveFailingOnTheRoad,
                         testing::Combine(testing::Values(Unwritable::FullDisk, Unwritable::ReadOnlyFolder),
                                          kBothLanguages));

TEST_P(SaveFailingOnTheRoad, IsToldUntilThePlayerClosesTheDialogThoughTheMatchEndsFirst) {
    game->Tap("GameModesPanel/Match");
    TapToStart();
    StopWrites();
    Switches::DamageFloating = !Switches::DamageFloating;
    RequestSave({AccessKey::Options});
    game->Wait(0.5f);
    EXPECT_EQ(Told(), Why());
    Look("in-battle");

    // The fight goes on beneath the dialog, and its result is left unread for the home screen.
    Decide(kAlliance::Blue);
    AwaitResult();
    ExitToHome();
    game->Wait(0.5f);
    // The dialog was not answered during the battle, so it has to be up on the home screen too.
    EXPECT_EQ(Told(), Why());
    Look("after-battle");
    game->Tap("StandardHintPopup/Yes");

    // Still failing, and tried again every few seconds, but the player knows.
    game->Wait(5);
    EXPECT_EQ(Told(), std::nullopt);
    AllowWrites();
    SaveWhatWasSeen();
    // Leaves time for another attempt now that writing works. The errors are cleared last, because
    // attempts that failed before then may have logged some.
    game->Wait(3);
    log.errors.clear();
}

}  // namespace

}  // namespace plinth
