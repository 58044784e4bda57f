#pragma once

#include <span>

#include "data/model/card.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "screen/framework/animated_counter.h"

namespace plinth {

/// The energy that a formation uses, its power and the strength of its nexus.
class DeckInfo final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Refresh(std::span<const Card> cards, int capacity);
    /// Shakes the energy in red: there is not enough of it.
    void Shake();

private:
    engine::Ref<engine::Text> _cost;
    engine::Ref<AnimatedCounter> _power;
    engine::Ref<AnimatedCounter> _endurance;
    engine::Tween _blush;
};

}  // namespace plinth
