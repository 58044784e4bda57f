/*
 * Shows one achievement and hands out its reward. Init draws the row from the table data and the
 * profile's Achieve, and lets the click mask pulse while a reward waits. Receive gives the reward
 * first, then marks and saves the achievement, announces the change and closes the popup around
 * it. IsWaiting decides both the pulse and whether a tap counts, so the two agree.
 */
#include "front/menus/achievement_item.h"

#include <algorithm>

#include "core/settings/names.h"
#include "core/tables/economy_rows.h"
#include "core/tables/local_text.h"
#include "data/model/access_key.h"
#include "data/model/game_data.h"
#include "data/rules/descriptions.h"
#include "data/rules/game_request.h"
#include "engine/scene/fields.h"
#include "engine/tween/animate.h"
#include "front/menus/box_looks.h"
#include "screen/framework/popup.h"
#include "screen/framework/screen_utils.h"

namespace plinth {
namespace {

constexpr float kTickSide = 86;
constexpr float kBoxSide = 144;
constexpr float kGemsSide = 196;
constexpr float kDimPulse = 0.2f;
constexpr float kBrightPulse = 0.7f;

// Returns the profile's own entry, so Receive changes the profile through it. The pointer from
// Find is not checked, so the entry has to exist already.
Achieve& AchieveOf(const AchievementTableData& row) { return *TheProfile().Achievements.Find(row.Entry); }

bool IsWaiting(const AchievementTableData& row) {
    const Achieve& achieve = AchieveOf(row);
    return !achieve.Received && achieve.Progress >= row.MaxValue;
}

// A box goes before gems: a row with both gives only the box, and ShowReward tests in the same
// order so that the picture matches. False tells Receive to leave the achievement untaken.
bool GiveReward(const AchievementTableData& row) {
    if (row.BoxGained != 0) return GameRequest::OpenSpecifiedBox(row.BoxGained, 1);
    if (row.GemGained == 0) return false;

    TheProfile().AddGem(row.GemGained);
    RequestSave({AccessKey::Base});
    GameData::Instance().ShowGems(false);
    return true;
}

}  // namespace

void AchievementItem::Describe(engine::Fields& fields) {
    fields.Link("Icon", _icon);
    fields.Link("Name", _name);
    fields.Link("Desc", _desc);
    fields.Link("ProgressBar", _progressBar, "Progress/Bar");
    fields.Link("ProgressValue", _progressValue, "Progress/Value");
    fields.Link("RewardIcon", _rewardIcon);
    fields.Link("RewardText", _rewardText);
    fields.Link("ClickMask", _clickMask);
    fields.Action("Receive", [this] { Receive(); });
}

void AchievementItem::Init(const AchievementTableData& row) {
    // Only the address is kept for Receive, so the table row has to outlive this item.
    _row = &row;
    _icon->sprite = UiSprite(row.Icon);
    _name->SetText(row.Name());
    _desc->SetText(GameHelper::GetAchievementDescription(row));
    SetPulsing(IsWaiting(row));

    const Achieve& achieve = AchieveOf(row);
    _rewardText->Parent().Show(!achieve.Received);
    if (achieve.Received) {
        _progressBar->fill = 1;
        _progressValue->SetText(LocalText::COMPLETED());
        SetRewardIcon(UiSprite(SpriteName::CheckboxTick), kTickSide);
    } else {
        // The casts come before the division, which would otherwise drop the fraction: 30 of 40
        // fills 0.75, and 50 of 40 is held at 1.
        _progressBar->fill =
            std::clamp(static_cast<float>(achieve.Progress) / static_cast<float>(row.MaxValue), 0.0f, 1.0f);
        // A count may run past its goal (a grade or a medal total is set whole); the goal is all there is to show.
        _progressValue->SetText(
            fmt::format("{}{}{}", std::min(achieve.Progress, row.MaxValue), LocalText::DIV(), row.MaxValue));
        ShowReward(row);
    }
}

void AchievementItem::ShowReward(const AchievementTableData& row) {
    if (row.BoxGained != 0) {
        SetRewardIcon(BoxPicture(row.BoxGained), kBoxSide);
        _rewardText->SetText(GetRow<BoxTableData>(row.BoxGained).Name());
    } else if (row.GemGained != 0) {
        SetRewardIcon(UiSprite(SpriteName::IconGem2), kGemsSide);
        _rewardText->SetText(LocalText::MUL() + LocalText::BLANKSPACE() + std::to_string(row.GemGained));
    } else {
        SetRewardIcon(nullptr, 0);
        _rewardText->SetText("");
    }
}

void AchievementItem::SetRewardIcon(engine::SpriteRef sprite, float side) {
    _rewardIcon->sprite = std::move(sprite);
    _rewardIcon->Object().size = {side, side};
}

void AchievementItem::SetPulsing(bool pulsing) {
    using engine::Animate::Fade;
    // Cancelled first, so that another Init on the same item neither leaves an old pulse running
    // nor stacks a second one on it.
    _pulse.Cancel();
    _clickMask->Show(pulsing);
    if (!pulsing) return;

    // The loop begins and ends at the dim value, from 0.2 up to 0.7 and back, so that it repeats
    // without a jump.
    _clickMask->color = engine::kWhite.WithAlpha(kDimPulse);
    _pulse =
        engine::Timeline(*this).Then(Fade(_clickMask, kBrightPulse, 1)).Then(Fade(_clickMask, kDimPulse, 1)).Forever();
}

void AchievementItem::Receive() {
    // The check is made again on the tap, so a second tap after Received is set gives nothing. If
    // the reward cannot be given, nothing is marked and it can still be taken later.
    if (!IsWaiting(*_row) || !GiveReward(*_row)) return;

    AchieveOf(*_row).Received = true;
    RequestSave({AccessKey::Achievements});
    Post(NotificationName::NotifyAchievementsSignal);
    // Closing comes last, because this item sits inside the popup that it closes.
    Object().FindAbove<Popup>()->Close();
}

}  // namespace plinth
