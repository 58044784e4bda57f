#pragma once

#include <vector>

#include "core/notifications/subscriptions.h"
#include "engine/ui/image.h"
#include "front/menus/reward_slot.h"

namespace plinth {

/// The four box slots, and the progress towards the next box.
class RewardsPanel final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnFirstFrame() override;
    void RefreshBoxs();
    void DropNewBoxes();

    std::vector<engine::Ref<RewardSlot>> _rewardSlots;
    std::vector<engine::Ref<engine::Image>> _winProgress;
    engine::Ref<engine::Image> _winBox;

    Subscriptions _subscriptions;
};

}  // namespace plinth
