/*
 * Runs the ladder popup, from picking a keeper to starting the battle. Init takes over the
 * challenger and the opponents, builds the grade map and makes one button per opponent, in
 * matching order, so that one index serves _keepers, _opponents and the bits of GradeGates. The
 * chosen index lives in GameData, not here, and so outlasts the popup. Both fight actions go
 * through Fight, which fills the battle queue before it asks for the scene.
 */
#include "front/menus/ladder_info_new.h"

#include <span>

#include "battle/core/battle_core.h"
#include "battle/core/battle_queue.h"
#include "core/assets/audio_manager.h"
#include "core/notifications/notification_center.h"
#include "core/settings/names.h"
#include "core/tables/local_text.h"
#include "data/model/game_data.h"
#include "data/opponents/formation_rules.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "front/home/chessboard_lite.h"
#include "front/menus/grade_map.h"
#include "screen/framework/icon_tips.h"
#include "screen/framework/screen_utils.h"

namespace plinth {
namespace {

constexpr engine::Color Selected_Text_Color{1, 1, 0.9f, 1};
constexpr engine::Color Unselected_Text_Color{0.62f, 0.87f, 0.54f, 1};
constexpr engine::Vec2 kTipOffset{0, 150};

/// One round against each keeper, in their order.
void Fight(kOracleID oracle, const Agent& challenger, std::span<const Agent> keepers) {
    GameData::Instance().OracleID = oracle;
    GameData::Instance().GradeWins = 0;

    BattleQueue& queue = BattleQueue::Instance();
    queue.Init(BattleQueueMode::CloseFight);
    // Pairs go in from the last keeper to the first, so for the rounds to follow the keepers'
    // order the queue has to hand out the latest pair first.
    for (auto keeper = keepers.rbegin(); keeper != keepers.rend(); ++keeper) {
        queue.AddBlue(challenger);
        queue.AddRed(*keeper);
    }
    BattleCore::Instance().Init(BattleMode::Tournament, GameHelper::GetTheme(false), 0);
    // Posted last, when the queue and the battle core have been set up for the scene to use.
    Post(NotificationName::NotifySceneLoad, SceneName::Road);
    AudioManager::Instance().PlaySwitchSceneSound();
}

}  // namespace

void LadderKeeper::Describe(engine::Fields& fields) {
    fields.Link("Background", _background, ".");
    fields.Link("Name", _name);
    fields.Link("Passed", _passed);
    fields.Link("TheButton", _button, ".");
}

void LadderKeeper::Init(std::string_view name, bool passed) {
    _name->SetText(name);
    _passed->Show(passed);
}

void LadderKeeper::SetSelected(bool selected) {
    _background->sprite = UiSprite(selected ? SpriteName::GateSelectedButton : SpriteName::GateNormalButton);
    _name->color = selected ? Selected_Text_Color : Unselected_Text_Color;
}

void LadderInfoNew::Describe(engine::Fields& fields) {
    Popup::Describe(fields);
    fields.Link("Title", _title);
    fields.Link("Map", _map);
    fields.Link("TheChessboardLite", _board);
    fields.Link("KeeperTemplate", _keeperTemplate);
    fields.Action("SoloFight", [this] { SoloFight(); });
    fields.Action("BatchFight", [this] { BatchFight(); });
}

void LadderInfoNew::OnCreated() {
    engine::Input& input = engine::Input::Current();
    input.fingerDown.ConnectWhileRunning(*this, [this](const engine::Finger& finger) { OnFingerDown(finger); });
    // Lifting a finger anywhere hides the tip, whether or not this popup showed it.
    input.fingerUp.ConnectWhileRunning(*this, [](const engine::Finger&) { IconTips::Instance().Hide(); });
}

void LadderInfoNew::Init(int grade, Agent challenger, std::vector<Agent> opponents) {
    _challenger = std::move(challenger);
    _opponents = std::move(opponents);
    _title->SetText(LocalText::GRADE_N(grade));
    _map->Init(grade);
    _map->ShowStars();

    const int count = static_cast<int>(_opponents.size());
    for (int i = 0; i < count; ++i) {
        // The template itself becomes keeper 0, so none is left over to hide. Later copies are
        // taken from it in that state, which is why name, mark and click handler are set anew for
        // each.
        auto& keeper = i == 0 ? *_keeperTemplate : _keeperTemplate->Object().Copy().Get<LadderKeeper>();
        keeper.Object().SetName(fmt::format("Keeper{}", i));
        // Bit i stands for keeper i: a GradeGates of 5, binary 101, marks keepers 0 and 2 as
        // passed.
        keeper.Init(_opponents[i].UserName, (TheProfile().GradeGates >> i & 1) != 0);
        keeper.TheButton().click.Replace(*this, [this, i] { ShowKeeper(i); });
        _keepers.emplace_back(keeper);
    }

    // The choice is remembered from an earlier grade too, which may have had more keepers.
    int& chosen = GameData::Instance().LadderOpponentIndex;
    // With 3 keepers, a remembered index of 4 falls back to 0. An empty list would still leave 0
    // here, and ShowKeeper would then throw.
    if (chosen < 0 || chosen >= count) chosen = 0;
    // The overload without an index always draws; the other would do nothing, as the choice has
    // not changed.
    ShowKeeper();
}

void LadderInfoNew::OnFingerDown(const engine::Finger& finger) const {
    const std::optional<int> mark = _map->StarMarkAt(finger.position);
    if (!mark) return;
    // The map is asked with the raw screen position, but the tip is placed in the canvas's own
    // coordinates.
    const engine::Vec2 point = MonoUtils::ScreenPointToLocalPointInCanvas(Object().Root(), finger.position);
    IconTips::Instance().Show(point + kTipOffset, "", LocalText::CAN_GET_N_STAR_STATUE(*mark));
}

void LadderInfoNew::ShowKeeper(int index) {
    // Stores the new choice and compares the old one, so tapping the selected keeper again neither
    // rebuilds the board nor plays the sound.
    if (std::exchange(GameData::Instance().LadderOpponentIndex, index) != index) ShowKeeper();
}

void LadderInfoNew::ShowKeeper() {
    const int chosen = GameData::Instance().LadderOpponentIndex;
    _board->Init(_opponents.at(chosen));
    for (int i = 0; const auto& keeper : _keepers) keeper->SetSelected(i++ == chosen);
    PlaySound(AssetName::UI_switch);
}

void LadderInfoNew::SoloFight() const {
    // A span of one over the chosen opponent, in place. The challenger's own OracleID is used
    // here, whereas a batch always passes Oracle1.
    Fight(_challenger.OracleID, _challenger, {&_opponents.at(GameData::Instance().LadderOpponentIndex), 1});
}

void LadderInfoNew::BatchFight() const { Fight(kOracleID::Oracle1, _challenger, _opponents); }

}  // namespace plinth
