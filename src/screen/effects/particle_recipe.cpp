/*
 * Turns the ranges of a template into the life of one particle. Draw picks a start sample, shapes
 * it and the velocity by the same angles, and converts seconds into fixed steps. Drawing changes
 * the recipe, since samples taken from a sequence are used up until it is refilled.
 */
#include "screen/effects/particle_recipe.h"

#include "core/settings/game_constant.h"
#include "engine/scene/fields.h"
#include "engine/scene/random.h"
#include "engine/tween/animate.h"
#include "screen/framework/facing.h"

namespace plinth {

namespace {

using Shape = SpriteParticleSystemSpaceShape;

float Within(engine::Vec2 range) { return engine::Random::Between(range.x, range.y); }

/// Turns a start sample or a velocity into battle axes, by the angles of the sample.
Vec3 Shaped(Shape shape, Vec3 value, Vec3 sample) {
    // A cube needs no angles, so the value already lies along the battle axes.
    if (shape == Shape::Cube) return value;

    const float azimuth = sample.z * kRadiansPerDegree;
    const Vec3 outward{std::cos(azimuth), 0, std::sin(azimuth)};
    // For a start sample of (2, 1, 90), outward is (0, 0, 1) and the result (0, 1, 2). The z of a
    // velocity has no effect here.
    if (shape == Shape::Cylinder) return outward * value.x + Vec3{0, value.y, 0};

    // Zero degrees points straight up and 90 lies level. Just the x of a velocity counts.
    const float polar = sample.y * kRadiansPerDegree;
    return (outward * std::sin(polar) + Vec3{0, std::cos(polar), 0}) * value.x;
}

}  // namespace

void ParticleRecipe::Describe(engine::Fields& fields) {
    fields.Choice("SpaceSimulation", _simulation, {"World", "Local"});
    fields.Choice("SpaceTransform", _transform, {"ToEngineWorld", "ToUI"});
    fields.Choice("SpaceShape", _shape, {"Cube", "Cylinder", "Sphere"});
    fields.Choice("InitPos", _initPos, {"Random", "Sequence", "SequenceRandom"});
    fields.Value("InitPosSequence", _sequence);
    fields.Value("Lifetime", _lifetime);
    fields.Value("StartX", _startX);
    fields.Value("StartY", _startY);
    fields.Value("StartZ", _startZ);
    fields.Value("VelocityX", _velocityX);
    fields.Value("VelocityY", _velocityY);
    fields.Value("VelocityZ", _velocityZ);
    fields.Value("WorldAcceleration", _acceleration);
    fields.Value("SpinStart", _spinStart);
    fields.Value("SpinEnd", _spinEnd);
    fields.Value("SpinEase", _spinEase);
    fields.Value("SizeStartX", _sizeStartX);
    fields.Value("SizeStartY", _sizeStartY);
    fields.Value("SizeEndX", _sizeEndX);
    fields.Value("SizeEndY", _sizeEndY);
    fields.Value("SizeOnlyX", _sizeOnlyX);
    fields.Value("SizeEase", _sizeEase);
    fields.Value("ColorStart", _color.start);
    fields.Value("ColorEnd", _color.end);
    fields.Value("ColorEase", _color.ease);
}

ParticleLife ParticleRecipe::Draw(Vec3 origin) {
    constexpr float kStep = GameConstant::FRAME_TIME;
    const int steps = static_cast<int>(Within(_lifetime) * GameConstant::GAME_FPS);
    // Drawn once and kept, because offset and velocity must share its angles; a second call would
    // use up another entry.
    const Vec3 sample = NextSample();
    const Vec3 velocity{Within(_velocityX), Within(_velocityY), Within(_velocityZ)};
    // SpriteParticle adds velocity and acceleration once a step without a time factor, hence one
    // kStep for the first and two for the second. With steps of 0.02 s, a velocity of 5 becomes
    // 0.1 and an acceleration of 10 becomes 0.004.
    return {.simulation = _simulation,
            .transform = _transform,
            .steps = steps,
            .origin = origin,
            .offset = Shaped(_shape, sample, sample),
            .velocity = Shaped(_shape, velocity, sample) * kStep,
            .acceleration = _acceleration * (kStep * kStep),
            .spin = {Within(_spinStart), Within(_spinEnd), _spinEase},
            .size = {DrawSize(_sizeStartX, _sizeStartY), DrawSize(_sizeEndX, _sizeEndY), _sizeEase},
            .color = _color};
}

Vec3 ParticleRecipe::NextSample() {
    if (_initPos == SpriteParticleSystemInitPos::Random) return {Within(_startX), Within(_startY), Within(_startZ)};

    // A used-up sequence starts over; if it has no entries at all, a default sample is returned.
    if (_samples.empty()) _samples = _sequence;
    if (_samples.empty()) return {};
    const bool inOrder = _initPos == SpriteParticleSystemInitPos::Sequence;
    // The random index must stay below the size, as the iterator is dereferenced next.
    const auto taken = _samples.begin() + (inOrder ? 0 : engine::Random::Between(0, static_cast<int>(_samples.size())));
    // Copied first, because erasing invalidates the iterator.
    const Vec3 sample = *taken;
    _samples.erase(taken);
    return sample;
}

engine::Vec2 ParticleRecipe::DrawSize(Range x, Range y) const {
    // With _sizeOnlyX the one drawn width is also the height, which keeps the sprite's
    // proportions.
    const float width = Within(x);
    return {width, _sizeOnlyX ? width : Within(y)};
}

}  // namespace plinth
