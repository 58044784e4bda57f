#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace plinth {

struct AchievementTableData;

/// One achievement's row: its progress, and its reward to take.
class AchievementItem final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    /// The profile has an Achieve for that row.
    void Init(const AchievementTableData& row);

private:
    void ShowReward(const AchievementTableData& row);
    void SetRewardIcon(engine::SpriteRef sprite, float side);
    void SetPulsing(bool pulsing);
    void Receive();

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Text> _desc;
    engine::Ref<engine::Image> _progressBar;
    engine::Ref<engine::Text> _progressValue;
    engine::Ref<engine::Image> _rewardIcon;
    engine::Ref<engine::Text> _rewardText;
    /// Shown while the reward waits to be taken, which a tap on it does.
    engine::Ref<engine::Image> _clickMask;

    const AchievementTableData* _row = nullptr;
    engine::Tween _pulse;
};

}  // namespace plinth
