#pragma once

#include <optional>
#include <string_view>

#include "screen/battle/mono_unit.h"
#include "screen/effects/sprite_animator.h"

namespace plinth {

/// Draws a troop: the clip of its state as seen from its facing, its shadow, and a ring of its side's colour under it.
class MonoTroop final : public MonoUnit {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnAttached(const Unit& unit) override;
    void OnStateChanged(const Unit& unit) override;
    void Draw(const Unit& unit) override;
    void Recycle() override;

    void SwitchAnimation(const Unit& unit);
    void PlayClip(std::string_view clip, float duration, SpriteAnimatorWrapMode wrapMode);
    void RefreshSectorAndFlip(const Unit& unit);
    void SwitchSprite(int frameIndex) const;

    engine::Ref<engine::SpriteView> _unitRender;
    engine::Ref<engine::SpriteView> _sideRing;
    engine::Color _blueRing;
    engine::Color _redRing;
    /// The ring's radius beyond the unit's.
    float _ringMargin = 0;

    std::optional<SpriteAnimator> _spriteAnimator;
    std::string_view _currentStateName;
    int _currentSector = -1;
};

}  // namespace plinth
