#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "screen/framework/popup.h"

namespace plinth {

class RotationRaysCtrl;
class UnitStatue;
struct NotifyBoxOpen;

/// A page on which a box shakes until it is tapped and then gives up its statues one by one.
class BoxRevealPage : public Popup {
public:
    void Describe(engine::Fields& fields) override;

    /// Also lets the home screen's counter run up to the gems that were in the box.
    void Close() override;

protected:
    /// Shows the box and prepares its statues, hidden.
    void PresentBox(const NotifyBoxOpen& notify);
    /// Bursts the box and reveals the statues after `delay` seconds. More steps may be added to the result.
    engine::Timeline BurstBox(float delay);
    /// Shows the gems and the way out.
    void ShowEnding();

    /// In the order of the box's cards.
    const std::vector<engine::Ref<UnitStatue>>& Statues() const { return _statues; }

private:
    virtual void OpenBox() = 0;

    engine::Ref<engine::Image> _box;
    engine::Ref<RotationRaysCtrl> _boxRays;
    /// All that goes when the box bursts.
    engine::Ref<engine::Node> _closed;
    engine::Ref<engine::GridLayout> _statuePanel;
    engine::Ref<engine::Node> _moneyPanel;
    engine::Ref<engine::Node> _gemIcon;
    engine::Ref<engine::Text> _gemValue;
    engine::Ref<engine::Node> _okButton;

    std::vector<engine::Ref<UnitStatue>> _statues;
    engine::Tween _shake;
};

}  // namespace plinth
