#pragma once

#include "battle/core/battle_statistics.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace plinth {

/// One row of the result's damage table: a kind of unit, how many there were, what they dealt and how long they lived.
class StatisticsItem final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// `survival` is in ticks.
    void Init(const DamageTotal& data, float fillAmount, int survival, kAlliance side);

private:
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _bar;
    engine::Ref<engine::Text> _damage;
    engine::Ref<engine::Text> _number;
    engine::Ref<engine::Text> _survival;
    engine::SpriteRef _blueBar;
    engine::SpriteRef _redBar;
    engine::Tween _growth;
};

}  // namespace plinth
