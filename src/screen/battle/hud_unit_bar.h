#pragma once

#include "core/assets/recycle_center.h"
#include "engine/ui/image.h"

namespace plinth {

/// A unit's health bar, laid out in pixels. It stays out of sight while the unit is unhurt.
class HudUnitBar final : public engine::Component, public IRecyclable {
public:
    void Describe(engine::Fields& fields) override;

    void SetHealthBarWidth(float width) { Object().size.x = width; }
    void SetHealth(int health, int maxHealth);
    /// Hides both parts until the next SetHealth.
    void ShowNothing();
    /// Darkens it for a moment.
    void Flick();

private:
    void OnCreated() override;
    void Recycle() override;

    engine::Ref<engine::Image> _healthBarBg;
    engine::Ref<engine::Image> _healthBar;
};

}  // namespace plinth
