/*
 * Gives sprite particles their own looks and motion by overriding the hooks of SpriteParticle. At
 * birth OnPlay runs before the first look is applied, and at a step OnTick runs after the move, so
 * what they set is seen at once. Size, spin and colour then follow in that order, which the
 * overrides rely on.
 */
#include "screen/effects/particle_kinds.h"

#include "core/settings/game_constant.h"
#include "core/settings/names.h"
#include "engine/scene/fields.h"
#include "engine/scene/random.h"
#include "screen/framework/coordinate_transform.h"
#include "screen/framework/facing.h"

namespace plinth {

using engine::Color;
using engine::Ease;
using engine::Fields;

void MonoBlink::Describe(Fields& fields) {
    SpriteParticle::Describe(fields);
    fields.Link("BlinkInnerCross", _innerCross);
    fields.Link("BlinkOuterCross", _outerCross);
}

void MonoBlink::ApplySpin(float degrees) { _innerCross->Object().rotation = degrees; }

void MonoBlink::ApplyColor(Color color) { Renderer().color = _innerCross->color = _outerCross->color = color; }

void MonoBloodBall::Describe(Fields& fields) {
    SpriteParticle::Describe(fields);
    fields.Value("BloodBall", _ball);
    fields.Value("BloodStainList", _stains);
}

// Particles are pooled, so this undoes the sprite, layer and flag that an earlier stain left
// behind.
void MonoBloodBall::OnPlay() {
    _landing = false;
    Renderer().sprite = _ball;
    Renderer().SetLayer(SortingLayerName::Default);
}

void MonoBloodBall::OnTick() {
    // Without the flag, the stain would be relived at each step below the ground and never end.
    if (_landing || Position().y >= 0) return;

    _landing = true;
    Renderer().sprite = engine::Random::Pick(_stains.sprites);
    Renderer().SetLayer(SortingLayerName::Surface);
    // The argument is built before the old life is replaced, so Position() still gives the landing
    // point. No velocity is passed on.
    Relive({.steps = static_cast<int>(BloodStainDuration * GameConstant::GAME_FPS),
            .origin = Position(),
            .spin = {Object().rotation},
            .size = {{1, 1}, BloodStainEndSize, Ease::InCubic},
            .color = {engine::kWhite, BloodStainEndColor, Ease::InCubic}});
}

void MonoBlueBlink::OnTick() {
    constexpr int kDegreesPerStep = 20;
    // A full turn takes 18 steps. ApplySpin may multiply the scale because ApplyLook has just set
    // it afresh.
    _tumble = (_tumble + kDegreesPerStep) % 360;
}

/// Seen from the front, a flat sprite that turns about x only grows shorter and taller.
void MonoBlueBlink::ApplySpin(float) { Object().scale.y *= std::cos(static_cast<float>(_tumble) * kRadiansPerDegree); }

void MonoRandomParticle::Describe(Fields& fields) {
    SpriteParticle::Describe(fields);
    fields.Value("Sprites", _sprites);
}

void MonoRandomParticle::OnPlay() { Renderer().sprite = engine::Random::Pick(_sprites.sprites); }

void ShadowedParticle::Describe(Fields& fields) {
    SpriteParticle::Describe(fields);
    fields.Link("ShadowRender", _shadow);
}

/// The colour is applied last, so the shadow is placed here: being a child, it moves with every turn and change of
/// size.
void ShadowedParticle::ApplyColor(Color color) {
    SpriteParticle::ApplyColor(color);
    _shadow->color = color * 0.5f;
    const Vec3 ground = CoordinateTransform::VirtualWorldToEngineWorld(Position(), true);
    _shadow->Object().SetWorldPosition({ground.x, ground.y});
}

void MonoLandDust::Describe(Fields& fields) {
    ShadowedParticle::Describe(fields);
    fields.Value("Sprites", _sprites);
}

// One pick serves both, so the shadow has the outline of its clod.
void MonoLandDust::OnPlay() { Renderer().sprite = Shadow().sprite = engine::Random::Pick(_sprites.sprites); }

void MonoSpark::OnTick() {
    // Taking the absolute value, not the negative, keeps a spark that is still below ground on the
    // next step rising: -0.3 becomes 0.3 and stays positive.
    if (Position().y < 0) Life().velocity.y = std::abs(Life().velocity.y);
}

void MonoWhitePoint::OnPlay() { _innerColor = engine::Random::AnyColor(); }

void MonoWhitePoint::ApplyColor(Color color) { SpriteParticle::ApplyColor(_innerColor.WithAlpha(color.a)); }

}  // namespace plinth
