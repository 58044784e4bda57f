/*
 * Lays out equal sections along the strip, fills them up to a mark and places prize markers by the
 * wins they need. OnCreated sets the section width that RefreshRewardLine later uses to place
 * markers, so it has to run first. InitRewardLine makes the hidden markers and raises the flag
 * behind NeedPopup; PopupRewardLine shows them one after another and lowers it. A finger on a
 * shown marker opens the tooltip of its prize.
 */
#include "screen/battle/win_streak_line.h"

#include "battle/core/battle_core.h"
#include "core/assets/audio_manager.h"
#include "core/settings/names.h"
#include "core/tables/economy_rows.h"
#include "core/tables/local_text.h"
#include "data/model/game_data.h"
#include "data/rules/streak_rules.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/tween/animate.h"
#include "engine/ui/image.h"
#include "screen/battle/streak_prize.h"
#include "screen/framework/icon_tips.h"
#include "screen/framework/screen_utils.h"

namespace plinth {

using namespace engine;

namespace {

constexpr int WIN_STREAK_SECTION_NUMBER = GameConstant::WIN_STREAK_MAX;
constexpr float POP_END_Y = 50;
constexpr float POP_DURATION = 0.35f;
/// The tooltip stands this far above the finger.
constexpr Vec2 kTipOffset{0, 380};

void ShowPrizeTip(Vec2 position, const StreakTableData& prize) {
    const std::string title = std::to_string(prize.Slot) + LocalText::BLANKSPACE() + LocalText::WINNING_STREAK();
    const std::string content = PrizeAmount(prize.PrizeNumber);
    const SpriteRef icon = PrizeIcon(prize.PrizeType, prize.PrizeEntry);

    IconTips& tips = IconTips::Instance();
    // The gem's tooltip has a sprite of its own, unlike the one on its marker; the other prizes
    // reuse the marker's icon.
    switch (prize.PrizeType) {
        case ItemType::Gem: return tips.Show(position, title, content, UiSprite(SpriteName::IconGem1), {256, 256});
        case ItemType::Card:
            return tips.Show(position, title, content, icon, {220, 220}, GameHelper::GetWinStreakCardTableData(), 0.6f,
                             -60);
        case ItemType::Box: return tips.Show(position, title, content, icon, {200, 200});
        case ItemType::Medal: return tips.Show(position, title, content, icon, {120, 140});
        default: return tips.Show(position, title, content);
    }
}

}  // namespace

void WinStreakLine::Describe(Fields& fields) {
    fields.Link("SectionTemplate", _sectionTemplate);
    fields.Link("RewardTemplate", _rewardTemplate);
}

void WinStreakLine::OnCreated() {
    _rewardTemplate->Hide();
    const BattleMode mode = BattleCore::Instance().Mode();
    // A mode other than these two gets no sections, and then FillSections has nothing to fill.
    if (mode == BattleMode::Tournament) InitSectionLine(GetRow<LadderTableData>(TheProfile().Grade).KeeperNumber);
    if (mode == BattleMode::Match) InitSectionLine(WIN_STREAK_SECTION_NUMBER);

    Input::Current().fingerDown.ConnectWhileRunning(*this, [this](const Finger& finger) { ShowTip(finger); });
    // Lifting a finger hides the tip wherever the finger is, on a marker or not.
    Input::Current().fingerUp.ConnectWhileRunning(*this, [](const Finger&) { IconTips::Instance().Hide(); });
}

void WinStreakLine::InitSectionLine(int number) {
    // As a fraction of the parent's width: 4 sections get 0.25 each, and the one at index 2 spans
    // 0.5 to 0.75.
    _anchorWidth = 1 / static_cast<float>(number);
    for (int i = 0; i < number; ++i) {
        // The template itself serves as the first section, so only `number` - 1 copies are made.
        Node& section = i == 0 ? *_sectionTemplate : _sectionTemplate->Copy();
        section.anchorMin = {_anchorWidth * static_cast<float>(i), 0};
        section.anchorMax = {_anchorWidth * static_cast<float>(i + 1), 1};
        _sections.emplace_back(section);
    }
}

void WinStreakLine::FillSections(int mark) {
    // The old blink would go on changing the opacity of a section that is about to be set anew.
    _blink.Cancel();
    for (int i = 0; const Ref<Node>& section : _sections) {
        auto& fill = section->Get<Image>("Fill");
        fill.sprite = UiSprite(i < mark ? SpriteName::WinStreakRect1 : SpriteName::WinStreakRect2);
        // With a mark of 2, sections 0 and 1 get the first sprite, section 2 gets the second and
        // blinks, and the later ones are transparent.
        fill.color.a = i <= mark ? 1 : 0;
        // The increment sits in the condition because that runs once for each section. A negative
        // mark makes the first section blink; a mark at or past the number of sections makes none
        // blink.
        if (i++ == std::max(mark, 0)) {
            _blink = Timeline(*this).Then(Animate::Fade(fill, 0, 1)).Then(Animate::Fade(fill, 1, 1)).Forever();
        }
    }
}

void WinStreakLine::SetGradeGates(int gradeGates, int round) {
    FillSections(round);
    // The lowest bit belongs to the first section: 5, binary 101, shows the stars of sections 0
    // and 2.
    for (auto gates = static_cast<unsigned>(gradeGates); const Ref<Node>& section : _sections) {
        section->Get("Star").Show((gates & 1) != 0);
        gates >>= 1;
    }
    for (const Reward& reward : _rewards) reward.marker->Hide();
}

void WinStreakLine::InitRewardLine() {
    // The running pop-up moves and shows the markers destroyed next, so it has to stop first.
    _popping.Cancel();
    for (const Reward& reward : _rewards) reward.marker->Destroy();

    // The prizes are null until RefreshRewardLine sets them, which is why it follows at once.
    _rewards.assign(GameData::Instance().CurrentStreakRewardDict.size(), {});
    for (Reward& reward : _rewards) reward.marker = _rewardTemplate->Copy();
    RefreshRewardLine();
    _needPopup = true;
}

void WinStreakLine::RefreshRewardLine() {
    auto reward = _rewards.begin();
    for (const auto& [wins, entry] : GameData::Instance().CurrentStreakRewardDict) {
        // There are only as many markers as there were entries at InitRewardLine; entries beyond
        // them are passed over.
        if (reward == _rewards.end()) break;
        auto& [marker, prize] = *reward++;

        prize = &GetRow<StreakTableData>(entry);
        // Half a section back from its end is its middle: with a width of 0.1, the prize for 3
        // wins stands at 0.25.
        marker->SetAnchor({_anchorWidth * (static_cast<float>(wins) - 0.5f), 0.5f});
        // A streak equal to `wins` has already earned the prize and shows the tick.
        marker->Get<Image>("Prize").sprite = TheProfile().WinStreak < wins
                                                 ? PrizeIcon(prize->PrizeType, prize->PrizeEntry)
                                                 : UiSprite(SpriteName::CheckboxTick);
    }
}

void WinStreakLine::PopupRewardLine() {
    _popping.Cancel();
    const Timeline popping(*this);
    for (const Reward& reward : _rewards) {
        reward.marker->position = {1, 1};
        // Each marker stays hidden until its own turn, so 4 markers take 1.4 seconds. The callback
        // holds a copy of the Reward, not a reference into the vector.
        popping.Then(Animate::MoveY(reward.marker, POP_END_Y, POP_DURATION, Ease::OutBack).OnStart([reward] {
            reward.marker->Show();
            PlaySound(AssetName::UI_bubble);
        }));
    }
    _popping = popping.OnDone([this] { _needPopup = false; });
}

void WinStreakLine::ShowTip(const Finger& finger) {
    for (const auto& [marker, prize] : _rewards) {
        // Markers that have not popped up yet do not react to a finger.
        if (marker->IsShown() && marker->Contains(finger.position)) {
            return ShowPrizeTip(Object().Root().WorldToLocal(finger.position) + kTipOffset, *prize);
        }
    }
}

}  // namespace plinth
