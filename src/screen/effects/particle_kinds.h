#pragma once

#include "screen/effects/sprite_particle.h"
#include "screen/effects/sprite_sequence.h"

namespace plinth {

/// A glint of two crosses, of which only the inner one turns.
class MonoBlink final : public SpriteParticle {
public:
    void Describe(engine::Fields& fields) override;

private:
    void ApplySpin(float degrees) override;
    void ApplyColor(engine::Color color) override;

    engine::Ref<engine::SpriteView> _innerCross;
    engine::Ref<engine::SpriteView> _outerCross;
};

/// Falls as a drop, then lies as a stain that shrinks and fades.
class MonoBloodBall final : public SpriteParticle {
public:
    static constexpr float BloodStainDuration = 3;
    static constexpr engine::Vec2 BloodStainEndSize{0.1f, 0.1f};
    static constexpr engine::Color BloodStainEndColor{1, 1, 1, 0};

    void Describe(engine::Fields& fields) override;

private:
    void OnPlay() override;
    void OnTick() override;

    engine::SpriteRef _ball;
    SpriteSequence _stains;
    bool _landing = false;
};

/// Flickers by tumbling about the screen's x axis.
class MonoBlueBlink final : public SpriteParticle {
private:
    void OnPlay() override { _tumble = 0; }
    void OnTick() override;
    void ApplySpin(float degrees) override;

    int _tumble = 0;
};

/// Shows one of several sprites.
class MonoRandomParticle final : public SpriteParticle {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnPlay() override;

    SpriteSequence _sprites;
};

/// A particle with a fainter copy of itself on the ground below.
class ShadowedParticle : public SpriteParticle {
public:
    void Describe(engine::Fields& fields) override;

protected:
    engine::SpriteView& Shadow() const { return *_shadow; }

private:
    void ApplyColor(engine::Color color) final;

    engine::Ref<engine::SpriteView> _shadow;
};

/// One of several clods, with its shadow.
class MonoLandDust final : public ShadowedParticle {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnPlay() override;

    SpriteSequence _sprites;
};

/// Bounces off the ground without loss.
class MonoSpark final : public ShadowedParticle {
private:
    void OnTick() override;
};

/// Keeps one random colour, and takes only its alpha from the emitter.
class MonoWhitePoint final : public SpriteParticle {
private:
    void OnPlay() override;
    void ApplyColor(engine::Color color) override;

    engine::Color _innerColor;
};

}  // namespace plinth
