/*
 * Links the panel to its scene nodes and, on the first frame, fills the slots, the win progress
 * and the next box's picture before dropping in the boxes marked as falling. Later notifications
 * refresh the slots alone.
 */
#include "front/home/rewards_panel.h"

#include <utility>

#include "core/assets/audio_manager.h"
#include "core/settings/names.h"
#include "core/tables/economy_rows.h"
#include "core/tables/table_data_manager.h"
#include "data/model/game_data.h"
#include "data/rules/box_rules.h"
#include "engine/scene/fields.h"
#include "engine/tween/animate.h"
#include "front/home/card_parts.h"
#include "screen/effects/bursts.h"
#include "screen/framework/screen_utils.h"

namespace plinth {

using namespace engine;

constexpr float kFallHeight = 1536;
constexpr float kFallSeconds = 1;

void RewardsPanel::Describe(Fields& fields) {
    fields.Link("RewardSlots", _rewardSlots);
    fields.Link("WinProgress", _winProgress);
    fields.Link("WinBox", _winBox);
}

void RewardsPanel::OnFirstFrame() {
    _subscriptions.On(NotificationName::NotifyRefreshBoxs, [this] { RefreshBoxs(); });
    RefreshBoxs();
    ShowFirst(_winProgress, TheProfile().Win);
    _winBox->sprite = UiSprite(GetRow<BoxTableData>(GameHelper::NextBoxEntry()).Icon);
    DropNewBoxes();
}

void RewardsPanel::RefreshBoxs() {
    for (const auto& slot : _rewardSlots) slot->Refresh();
}

void RewardsPanel::DropNewBoxes() {
    // Reading the mask also clears it, so a drop plays once and is not repeated by the next panel.
    const int falling = std::exchange(GameData::Instance().FallBoxIndexMask, 0);
    if (falling == 0) return;

    MonoUtils::BurstSmokeFX(_winBox->Object());
    const Timeline falls(*this);
    for (int index = 0; const auto& slot : _rewardSlots) {
        // Bit n stands for slot n, counted from 0: a mask of 5 drops slots 0 and 2. The index
        // advances for skipped slots too.
        if (!(falling & (1 << index++))) continue;
        slot->Object().position.y = kFallHeight;
        falls.Then(Animate::MoveY(slot, 0, kFallSeconds, Ease::InQuart)).Call([] {
            PlaySound(AssetName::UI_card_placed);
        });
    }
}

}  // namespace plinth
