#pragma once

#include <optional>
#include <vector>

#include "data/model/box.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "screen/framework/popup.h"

namespace plinth {

struct BoxTableData;
struct ShopTableData;

/// Tells what a box holds, and unlocks, opens or sells it.
class RewardInfo final : public Popup {
public:
    void Describe(engine::Fields& fields) override;

    /// For the box in a slot.
    void Init(int index);
    /// For a box in the shop.
    void Init(const ShopTableData& data);

private:
    void OnFixedStep() override { Refresh(Clock::Now()); }

    /// Null in the shop, and for an empty slot.
    const Box* TheBox() const;
    void ShowKind(const BoxTableData& kind, int medals);
    void Refresh(Clock::Ticks now);
    void OpenBox();
    void WatchVideo() const;
    void Buy(const ShopTableData& data);

    engine::Ref<engine::Text> _name;
    engine::Ref<engine::Image> _boxIcon;
    std::vector<engine::Ref<engine::Image>> _starIcons;
    engine::Ref<engine::Text> _gradeNumber;
    engine::Ref<engine::Text> _statueNumber;
    engine::Ref<engine::Text> _tips;
    engine::Ref<engine::Node> _clockPanel;
    engine::Ref<engine::Image> _clockIcon;
    engine::Ref<engine::Text> _countdown;
    engine::Ref<engine::Node> _openButton;
    engine::Ref<engine::Text> _openText;
    engine::Ref<engine::Node> _openCostIcon;
    engine::Ref<engine::Text> _openCostValue;
    engine::Ref<engine::Text> _videoLabel;
    engine::Ref<engine::Button> _buyButton;
    engine::Ref<engine::Text> _buyPrice;

    std::optional<int> _index;
    /// Whether the open button asks for gems, as last shown.
    bool _asksForGems = false;
    /// The stage time before which a tap on it that would spend gems is ignored.
    double _gemTapsFrom = 0;
};

}  // namespace plinth
