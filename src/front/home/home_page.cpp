#include "front/home/home_page.h"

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
constexpr float TopPanel_Y = 712;
constexpr float UnitResumePanel_Y = 736;
constexpr float GameModesPanel_Y = -924;
constexpr float GoBackPanel_Y = -949;

void StartMatch() {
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
    const auto refreshMusic = [this] { _musicSource->SetEnabled(Switches::MusicEnabled); };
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
    _board->Init(_dragObject->TheChess());
    _belt->Mapping();
    TutorialPage::OpenIfDue(TutorialPage::HOME_CHAPTER);
}

void HomePage::GoToFormation() {
    SwitchMode(false);
    if (UnitStatue* first = _belt->GetFirst()) _editor->Select(*first);
    TutorialPage::OpenIfDue(TutorialPage::CHESSBOARD_CHAPTER);
}

void HomePage::GoToHome() {
    RequestSave({AccessKey::Decks});
    SwitchMode(true);
    _belt->Rewind();
    _belt->HideAllBrand();
    GameHelper::UnsignalNewStatues();
    RefreshNewStatueNumber();
}

void HomePage::SwitchMode(bool home) {
    const auto slideX = [](Node& panel, float x) {
        return Animate::MoveX(panel, x, PAGE_SWITCH_DURATION, Ease::OutExpo);
    };
    const auto slideY = [](Node& panel, float y) {
        return Animate::MoveY(panel, y, PAGE_SWITCH_DURATION, Ease::OutExpo);
    };
    _slide.Cancel();
    _slide = Timeline(*this)
                 .Then(slideY(*_topPanel, home ? TopPanel_Y : PAGE_SWITCH_Y))
                 .With(slideX(*_rewardsPanel, home ? 0 : -PAGE_SWITCH_X))
                 .With(slideY(*_gameModesPanel, home ? GameModesPanel_Y : -PAGE_SWITCH_Y))
                 .With(slideY(*_goBackPanel, home ? -PAGE_SWITCH_Y : GoBackPanel_Y))
                 .With(slideY(*_resume, home ? PAGE_SWITCH_Y : UnitResumePanel_Y))
                 .With(slideX(_belt->Object(), home ? PAGE_SWITCH_X : 0));
    _board->DoShrink(home);
    PlaySound(AssetName::UI_switch);
}

void HomePage::RefreshNewStatueNumber() { SetBadge(*_newStatueNumber, GameHelper::GetNewStatueNumber()); }

void HomePage::RefreshWinStreak() {
    const int streak = TheProfile().WinStreak;
    _winStreak0->Show(streak <= 0);
    _winStreakLabel->Parent().Show(streak > 0);
    _winStreakNum->SetText(streak);
}

}  // namespace plinth
