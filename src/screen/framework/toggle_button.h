#pragma once

#include "engine/ui/button.h"

namespace plinth {

/// A toggle that looks pressed for as long as it is on, by its picture or by its colour.
class ToggleButton final : public engine::Toggle {
public:
    enum class Transition { SpriteSwap, ColorTint };

    void Describe(engine::Fields& fields) override;

private:
    void OnLayout() override;
    engine::SpriteRef Look() const override;

    Transition _transition = Transition::SpriteSwap;
    engine::Color _normalColor;
    engine::Color _pressedColor;
};

}  // namespace plinth
