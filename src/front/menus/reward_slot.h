#pragma once

#include <vector>

#include "data/model/box.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace plinth {

/// One of the home screen's four places for a box, with its countdown.
class RewardSlot final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Shows what the profile now holds in this slot.
    void Refresh();

private:
    void OnFrame() override { UpdateImp(Clock::Now()); }
    void ShowBoxInfo() const;
    void UpdateImp(Clock::Ticks now);
    void DoGlow(bool running);

    int _index = 0;
    engine::Ref<engine::Node> _empty;
    engine::Ref<engine::Image> _glow;
    engine::Ref<engine::Node> _box;
    engine::Ref<engine::Image> _boxIcon;
    std::vector<engine::Ref<engine::Image>> _starIcons;
    engine::Ref<engine::Text> _countdown;
    engine::Ref<engine::Image> _countdownIcon;
    /// Takes the countdown's place when the box is due.
    engine::Ref<engine::Node> _ready;
    engine::Tween _pulse;
};

}  // namespace plinth
