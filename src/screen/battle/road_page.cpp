/*
 * Runs the page around the battle: names, prices, the intro of a round, the buttons and the way to
 * the result. The core's notifications lead it, from BattleStart, which sets up controls and
 * speed, through BattleRoundStart to BattleEnd, which ends in the result popup. Fight, Skip and
 * Exit go the other way and act on the core. The tweens held in members are those that later
 * events must be able to cancel.
 */
#include "screen/battle/road_page.h"

#include "battle/core/battle_core.h"
#include "battle/core/battle_queue.h"
#include "battle/core/launch.h"
#include "core/assets/audio_manager.h"
#include "core/notifications/notify_hint.h"
#include "core/settings/names.h"
#include "core/settings/switches.h"
#include "core/tables/economy_rows.h"
#include "core/tables/local_text.h"
#include "data/model/access_key.h"
#include "data/model/game_data.h"
#include "data/rules/card_rules.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/tween/animate.h"
#include "screen/battle/battle_result.h"
#include "screen/framework/screen_utils.h"

namespace plinth {

using namespace engine;

namespace {

constexpr float BOTTOM_DOWN_Y = -360;
constexpr float BattleEndTweenerDuration = 1;
constexpr float kResultMask = 0.68f;
constexpr int kResultBlur = 6;

int SkipPrice() { return GetRow<LadderTableData>(TheProfile().Grade).SkipNeedGem; }

// A tournament that is not a duel, so one whose rounds are numbered and have grade gates.
bool IsSeries() { return BattleCore::Instance().Mode() == BattleMode::Tournament && !BattleQueue::Instance().IsDuel(); }

// While the core is idle the time scale is left alone, so touches have no effect on it then.
void SetSpeed(float timeScale) {
    if (BattleCore::Instance().State() != BattleCoreState::Idle) Stage::Current().timeScale = timeScale;
}

void Leave() {
    BattleCore::Instance().Escape();
    Post(NotificationName::NotifySceneLoad, SceneName::Home);
}

// Only a match leaves the switch by `break`, to be told apart as a replay or a fresh one. An empty
// line makes BattleRoundStart hide the whole tip.
std::string ModeLine(int round) {
    switch (BattleCore::Instance().Mode()) {
        case BattleMode::Tournament: return IsSeries() ? LocalText::ROUND_NUMBER(round + 1) : LocalText::WORD_DUEL();
        case BattleMode::Practice: return LocalText::WORD_PRACTICE();
        case BattleMode::Inspect: return LocalText::WORD_CHALLENGE();
        case BattleMode::Match: break;
    }
    if (!BattleQueue::Instance().IsFresh()) return LocalText::WORD_REPLAY();
    return TheProfile().WinStreak > 0 ? LocalText::WIN_STREAK_TIP(TheProfile().WinStreak) : "";
}

void ShowSide(const Agent& agent, Text& name, Text& power) {
    name.SetText(agent.UserName);
    power.SetText(GameHelper::CalDeckPower(agent.Cards));
}

}  // namespace

void RoadPage::Describe(Fields& fields) {
    fields.Link("BottomPanel", _bottomPanel);
    fields.Link("BlueName", _blueName);
    fields.Link("RedName", _redName);
    fields.Link("BluePower", _bluePower);
    fields.Link("RedPower", _redPower);
    fields.Link("NextButton", _nextButton);
    fields.Link("SkipPrice", _skipPrice);
    fields.Link("WinStreakLine", _winStreakLine);
    fields.Link("WinLoseTip", _winLoseTip);
    fields.Link("WelcomePanel", _welcomePanel);
    fields.Link("Round", _round);
    fields.Link("PromptPanel", _promptPanel);
    fields.Link("BigText", _bigText);
    fields.Link("BigStar", _bigStar);
    fields.Link("SpeedLine", _speedLine);
    fields.Link("MusicSource", _musicSource);
    fields.Action("Fight", [this] { Fight(); });
    fields.Action("recordingStartedEvent", [this] { Fight(); });
    fields.Action("Skip", [this] { Skip(); });
    fields.Action("Exit", [this] { Exit(); });
}

void RoadPage::OnCreated() {
    using Name = NotificationName;
    _subscriptions.On(Name::NotifyBattleStart, [this] { BattleStart(); });
    _subscriptions.On<int>(Name::NotifyBattleRoundStart, [this](int round) { BattleRoundStart(round); });
    _subscriptions.On(Name::NotifyBattlePassGate, [this] { BattleWinStar(); });
    _subscriptions.On<NotifyBattleResult>(Name::NotifyBattleEnd, [this](const auto& result) { BattleEnd(result); });

    // Holding a finger down doubles the speed, and lifting it brings back the normal one.
    Input::Current().fingerDown.ConnectWhileRunning(*this, [](const Finger&) { SetSpeed(2 * SPEED_SCALE); });
    Input::Current().fingerUp.ConnectWhileRunning(*this, [](const Finger&) { SetSpeed(SPEED_SCALE); });
    _musicSource->SetEnabled(Switches::MusicEnabled);
}

// Looks at every step whether the tap prompt is due: the core is ready, no victory has been won
// yet, and the intro has hidden its panel. The test for a prompt already shown keeps the blinking
// from being started again each step.
void RoadPage::OnFixedStep() {
    const bool awaitsTap =
        BattleCore::Instance().State() == BattleCoreState::Ready && BattleQueue::Instance().VictoryCount() == 0;
    if (!awaitsTap || _welcomePanel->IsShown() || _promptPanel->IsShown()) return;

    _promptPanel->Show();
    _bigText->opacity = 0;
    // Repeats without end, so HidePrompt has to cancel it.
    _promptBlink = Timeline(*this)
                       .Then(Animate::FadeTree(_bigText, 1, 1, Ease::OutExpo))
                       .Then(Animate::FadeTree(_bigText, 0, 1, Ease::OutExpo))
                       .Forever();
}

void RoadPage::HidePrompt() {
    _promptBlink.Cancel();
    _promptPanel->Hide();
}

void RoadPage::Fight() {
    BattleCore::Instance().Fight();
    HidePrompt();
    _nextButton->Hide();
    // Only the first fight zooms in; the camera then stays close until BattleEnd asks for the zoom
    // out.
    if (BattleQueue::Instance().VictoryCount() == 0) Post(NotificationName::NotifyCameraZoomIn);
}

// Leaves at once when there is no streak to lose or when escaping would not end it. Otherwise the
// player is asked first, and the question is remembered so that BattleEnd can withdraw it.
void RoadPage::Exit() {
    PlayClick();
    const int streak = TheProfile().WinStreak;
    if (streak == 0 || !BattleCore::Instance().EscapeEndsStreak()) return Leave();
    _leaveQuestion = &StandardHint::Ask(LocalText::LEAVE_MATCH_TITLE(), LocalText::LEAVE_MATCH_CONTENT(streak), Leave);
}

void RoadPage::Skip() {
    BattleCore& core = BattleCore::Instance();
    // Only a match that has not begun to fight can be skipped. This and the two refusals below
    // return before any gem is taken.
    if (core.Mode() != BattleMode::Match || core.State() != BattleCoreState::Ready) return;

    Profile& profile = TheProfile();
    if (profile.GetCurrentDeck().CardCount() == 0) return PostHint(LocalText::HINT_EMPTY_CHESSBOARD());
    if (profile.Gem() < SkipPrice()) return PostHint(LocalText::HINT_GEM_NOT_ENOUGH());

    // The gems go before the save is requested, so that the saved profile holds the lower count,
    // and the core starts only after StartMatchGame has run.
    profile.SubtractGem(SkipPrice());
    GameData::Instance().ShowGems(true);
    GameHelper::StartMatchGame(false);
    RequestSave({AccessKey::Base});
    core.Start();
    HidePrompt();
}

// Skipping, the price and the reward line belong to a fresh match. A replay shows neither the
// button nor the streak line, while a series shows the line without the button.
void RoadPage::BattleStart() {
    const bool freshMatch = BattleCore::Instance().Mode() == BattleMode::Match && BattleQueue::Instance().IsFresh();
    _nextButton->Show(freshMatch);
    _speedLine->Show();
    _winStreakLine->Show(freshMatch || IsSeries());

    if (freshMatch) {
        const int streak = TheProfile().WinStreak;
        _skipPrice->SetText(SkipPrice());
        _winStreakLine->SetWinStreak(streak);
        // The exchange stands on the left so that it clears the flag whatever the streak is. A
        // streak of 0 builds the line anew as well; any other start only refreshes it.
        if (std::exchange(_newRewardLine, false) || streak == 0) {
            _winStreakLine->InitRewardLine();
        } else {
            _winStreakLine->RefreshRewardLine();
        }
    }

    Stage::Current().timeScale = SPEED_SCALE;
    // Takes back the blur that ShowBattleResult laid over the last battle. The tween is cancelled
    // first, or it would write its blur over the 0.
    _blurring.Cancel();
    if (Camera* camera = Camera::Main()) camera->blur = 0;
}

void RoadPage::BattleRoundStart(int round) {
    const BattleQueue& queue = BattleQueue::Instance();
    ShowSide(*queue.CurrentBlue(), *_blueName, *_bluePower);
    ShowSide(*queue.CurrentRed(), *_redName, *_redPower);

    const std::string mode = ModeLine(round);
    _winLoseTip->SetText(mode);
    _winLoseTip->Parent().Show(!mode.empty());
    // Here `round` goes in as it is, counted from 0, while the titles show round + 1.
    if (IsSeries()) _winStreakLine->SetGradeGates(TheProfile().GradeGates, round);

    PlayIntro(queue.IsDuel() ? LocalText::READY_TO_FIGHT() : LocalText::ROUND_NUMBER(round + 1));
    _bigStar->Hide();
}

// Sets everything to its starting point first: the panel flat, the title clear and the bottom
// panel below the screen. The panel then opens, shows the title and closes in 0.3 + 0.7 + 0.7 +
// 0.3 = 2 seconds.
void RoadPage::PlayIntro(const std::string& title) {
    _welcomePanel->Show();
    _welcomePanel->scale = {1, 0};
    _round->SetText(title);
    _round->color.a = 0;
    _bottomPanel->position.y = BOTTOM_DOWN_Y;

    _intro.Cancel();
    _intro = Timeline(*this)
                 .Then(Animate::Scale(_welcomePanel, 1, 0.3f, Ease::Linear))
                 .Then(Animate::Fade(_round, 1, 0.7f, Ease::OutExpo))
                 .Then(Animate::Fade(_round, 0, 0.7f, Ease::InExpo))
                 .Then(Animate::Scale(_welcomePanel, Vec2{1, 0}, 0.3f, Ease::Linear).OnDone([this] {
                     // OnFixedStep waits for this before it shows the tap prompt.
                     _welcomePanel->Hide();
                 }))
                 .With(Animate::MoveY(_bottomPanel, 0, 1, Ease::OutCubic));
    if (_winStreakLine->NeedPopup() && BattleCore::Instance().Mode() == BattleMode::Match) {
        // The reward line pops up only after the intro, so the two do not cover each other.
        _intro.OnDone([this] { _winStreakLine->PopupRewardLine(); });
    }
}

void RoadPage::BattleWinStar() {
    _bigStar->SetScale(3);
    // The star stays hidden through the half second of delay and is shown only as the tween
    // starts, at three times its size, to shrink into place.
    Animate::Scale(_bigStar, 1, 0.5f, Ease::InQuart).Delay(0.5f).OnStart([this] {
        _bigStar->Show();
        PlaySound(AssetName::UI_card_levelup);
    });
}

void RoadPage::BattleEnd(const NotifyBattleResult& result) {
    // Once the match is decided, leaving it costs no streak.
    if (StandardHint* question = std::exchange(_leaveQuestion, nullptr).Get()) question->Withdraw();
    _speedLine->Hide();
    // The panel slides away for 1 second, the camera zooms out, and the result opens 1 second
    // after that. The result is captured by value because the timeline runs on after this handler
    // has returned.
    Timeline(*this)
        .Then(Animate::MoveY(_bottomPanel, BOTTOM_DOWN_Y, BattleEndTweenerDuration, Ease::OutCubic))
        .Call([] { Post(NotificationName::NotifyCameraZoomOut); })
        .Wait(BattleEndTweenerDuration)
        .Call([this, result] { ShowBattleResult(result); });
}

void RoadPage::ShowBattleResult(const NotifyBattleResult& result) {
    _bigStar->Hide();
    OpenPopup<BattleResult>(AssetName::BattleResult, [&](BattleResult& popup) { popup.SetData(result); },
                            {.modal = true, .mask = kResultMask});
    // Kept in a member so that the next BattleStart can stop it and clear the blur.
    if (Camera* camera = Camera::Main()) _blurring = Animate::Value(*camera, camera->blur, kResultBlur, 0.25f);
}

}  // namespace plinth
