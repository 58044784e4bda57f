/*
 * Runs the home scene in its two modes, the main menu and the formation editor. OnCreated records
 * where the scene has put each panel, and a switch of mode slides the panels between that place
 * and one off the screen while the board changes its size. OnFirstFrame then fills the board, the
 * belt and the badges. Leaving the editor asks for the decks to be saved and clears the marks of
 * new statues.
 */
#include "front/home/home_page.h"

#include <algorithm>

#include "battle/core/launch.h"
#include "core/assets/audio_manager.h"
#include "core/settings/names.h"
#include "core/settings/switches.h"
#include "data/model/access_key.h"
#include "data/model/game_data.h"
#include "data/online/global_network.h"
#include "data/rules/collection_rules.h"
#include "engine/tween/animate.h"
#include "front/home/home_popups.h"
#include "front/home/top_panel.h"
#include "front/home/tutorial_page.h"

namespace plinth {

using namespace engine;

namespace {

constexpr float PAGE_SWITCH_DURATION = 0.5f;
/// How far off the screen a panel waits.
constexpr float PAGE_SWITCH_X = 2048;
constexpr float PAGE_SWITCH_Y = 2048;

void StartMatch() {
    // An empty deck ends it here, after RequireFormation has told the player.
    if (!RequireFormation()) return;
    // Other players fight the formation that stands in the avatar's address.
    GlobalNetwork::Instance()->UpdateFormation();
    GameHelper::StartMatchGame(true);
    AudioManager::Instance().PlaySwitchSceneSound();
}

}  // namespace

void HomePage::Describe(Fields& fields) {
    fields.Link("Editor", _editor, ".");
    fields.Link("TheChessboard", _board);
    fields.Link("DragObject", _dragObject);
    fields.Link("StatueBeltPanel", _belt);
    fields.Link("UnitResumePanel", _resume);
    fields.Link("TopPanel", _topPanel);
    fields.Link("RewardsPanel", _rewardsPanel);
    fields.Link("GameModesPanel", _gameModesPanel);
    fields.Link("GoBackPanel", _goBackPanel);
    fields.Link("Band", _backBand, "GoBackPanel/Band");
    fields.Link("BackStand", _backStand);
    fields.Link("WinStreak0", _winStreak0);
    fields.Link("WinStreakNum", _winStreakNum);
    fields.Link("WinStreakLabel", _winStreakLabel);
    fields.Link("NewStatueNumber", _newStatueNumber);
    fields.Link("MusicSource", _musicSource);
    fields.Action("GoToFormation", [this] { GoToFormation(); });
    fields.Action("GoToHome", [this] { GoToHome(); });
    fields.Action("StartMatch", StartMatch);
}

void HomePage::OnCreated() {
    // The node's position at this moment becomes its place for good, so it must be read before a
    // panel is first moved.
    const auto panel = [](Node& node, Vec2 away, bool inHome) { return Panel{&node, node.position, away, inHome}; };
    // Each way out runs along one axis only, which PlacePanels relies on when it picks the tween.
    _panels = {panel(*_topPanel, {0, PAGE_SWITCH_Y}, true),        panel(*_rewardsPanel, {-PAGE_SWITCH_X, 0}, true),
               panel(*_gameModesPanel, {0, -PAGE_SWITCH_Y}, true), panel(*_goBackPanel, {0, -PAGE_SWITCH_Y}, false),
               panel(*_resume, {0, PAGE_SWITCH_Y}, false),         panel(_belt->Object(), {PAGE_SWITCH_X, 0}, false)};
    PlacePanels(true, false);

    const auto refreshMusic = [this] { _musicSource->SetEnabled(Switches::MusicEnabled); };
    // The notification tells only of later changes, so the setting is applied once by hand.
    refreshMusic();
    _subscriptions.On(NotificationName::NotifyMusic, refreshMusic);
    _subscriptions.On(NotificationName::NotifyStatueLevelUp, [this] { _board->RefreshInfo(); });
    _subscriptions.On(NotificationName::NotifyStatueNumber, [this] {
        _belt->Mapping();
        RefreshNewStatueNumber();
    });
}

void HomePage::OnFirstFrame() {
    RefreshNewStatueNumber();
    RefreshWinStreak();
    // The drag object's piece is the pattern for the board's pieces, so both look alike.
    _board->Init(_dragObject->TheChess());
    _belt->Mapping();
    TutorialPage::OpenIfDue(TutorialPage::HOME_CHAPTER, *_board, *_belt);
}

void HomePage::OnLayout() {
    // Back keeps to the board's foot at the board's size, however the screen's shape or the tutorial moves the board,
    // and goes off the screen with its panel.
    const Panel& panel = *std::ranges::find(_panels, _goBackPanel.Get(), &Panel::node);
    // The comparison can be exact because PlacePanels computes the hidden position with the same
    // sum.
    if (panel.node->position == panel.place + panel.away) return;
    const Vec2 onBoard = _backStand->WorldPosition();
    // The inverse takes out the panel's own slide, so the slide is added again. Halfway out, the
    // panel is {0, -1024} from its place and the band is as far from its stand; at rest the
    // difference is zero and the band is right on it.
    _backBand->position = _goBackPanel->ToWorld().Inverse()(onBoard) + (panel.node->position - panel.place);
    _backBand->scale = _board->Object().scale;
}

void HomePage::GoToFormation() {
    SwitchMode(false);
    // An empty belt gives null, and then nothing is selected.
    if (UnitStatue* first = _belt->GetFirst()) _editor->Select(*first);
    TutorialPage::OpenIfDue(TutorialPage::CHESSBOARD_CHAPTER, *_board, *_belt);
}

void HomePage::GoToHome() {
    RequestSave({AccessKey::Decks});
    SwitchMode(true);
    _belt->Rewind();
    _belt->HideAllBrand();
    // The marks are cleared first, so that the badge is counted without them.
    GameHelper::UnsignalNewStatues();
    RefreshNewStatueNumber();
}

void HomePage::SwitchMode(bool home) {
    PlacePanels(home, true);
    _board->DoShrink(home);
    PlaySound(AssetName::UI_switch);
}

void HomePage::PlacePanels(bool home, bool slide) {
    // A slide still under way would pull the same panels towards the other mode.
    _slide.Cancel();
    std::optional<Timeline> timeline;
    for (const Panel& panel : _panels) {
        // In formation mode `home` is false, so the top panel, which belongs to home, goes to its
        // place plus {0, 2048}, and the résumé goes to its own place.
        const Vec2 to = panel.inHome == home ? panel.place : panel.place + panel.away;
        if (!slide) {
            panel.node->position = to;
            continue;
        }
        const Tween step = panel.away.x != 0 ? Animate::MoveX(*panel.node, to.x, PAGE_SWITCH_DURATION, Ease::OutExpo)
                                             : Animate::MoveY(*panel.node, to.y, PAGE_SWITCH_DURATION, Ease::OutExpo);
        // The first step creates the timeline and the others join it, so all the panels move
        // together.
        timeline = timeline ? timeline->With(step) : Timeline(*this).Then(step);
    }
    if (timeline) _slide = *timeline;
}

void HomePage::RefreshNewStatueNumber() { SetBadge(*_newStatueNumber, GameHelper::GetNewStatueNumber()); }

void HomePage::RefreshWinStreak() {
    const int streak = TheProfile().WinStreak;
    // The two conditions are opposites, so either the sign for no streak or the streak itself is
    // shown.
    _winStreak0->Show(streak <= 0);
    _winStreakLabel->Parent().Show(streak > 0);
    _winStreakNum->SetText(streak);
}

}  // namespace plinth
