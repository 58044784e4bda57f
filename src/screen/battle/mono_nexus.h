#pragma once

#include <array>

#include "screen/battle/mono_unit.h"

namespace plinth {

/// Draws a nexus: a crystal of its side's colour that bobs over a glowing base, which is all that its death leaves.
class MonoNexus final : public MonoUnit {
public:
    void Describe(engine::Fields& fields) override;

private:
    /// The base, the glow and the crystal.
    using Pictures = std::array<engine::SpriteRef, 3>;

    static constexpr float HEAVE_SPEED = 0.005f;

    void OnAttached(const Unit& unit) override;
    void OnStateChanged(const Unit& unit) override;
    void Draw(const Unit& unit) override;
    /// The base that a destroyed nexus leaves has none.
    bool ShowsHealth(const Unit& unit) const override { return !unit.IsDead() && unit.Health() > 0; }

    engine::Ref<engine::SpriteView> _base;
    engine::Ref<engine::SpriteView> _baseMask;
    engine::Ref<engine::SpriteView> _baseShadowRender;
    engine::Ref<engine::SpriteView> _crystal;
    Pictures _blue;
    Pictures _red;

    float _heaveY = 0;
    float _heaveSpeed = HEAVE_SPEED;
};

}  // namespace plinth
