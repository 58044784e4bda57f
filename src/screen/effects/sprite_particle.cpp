/*
 * Runs one particle from birth to its return to the pool. Play sets the life, place and look; each
 * fixed step then moves it, calls OnTick and renews the look. Everything is derived from _life and
 * the step count, which Relive replaces together.
 */
#include "screen/effects/sprite_particle.h"

#include "core/assets/recycle_center.h"
#include "engine/scene/fields.h"
#include "screen/framework/coordinate_transform.h"

namespace plinth {

void SpriteParticle::Describe(engine::Fields& fields) { fields.Link("Renderer", _renderer, "."); }

void SpriteParticle::Play(const ParticleLife& life) {
    Relive(life);
    ApplyPosition();
    OnPlay();
    ApplyLook();
}

void SpriteParticle::Kill() { RecycleCenter::RecycleOrDestroy(Object()); }

void SpriteParticle::SetEmitterPosition(Vec3 position) {
    if (_life.simulation == SpriteParticleSystemSpaceSimulation::Local) _life.origin = position;
}

void SpriteParticle::ApplySpin(float degrees) { Object().rotation = degrees; }

void SpriteParticle::ApplyColor(engine::Color color) { _renderer->color = color; }

void SpriteParticle::Relive(const ParticleLife& life) {
    _life = life;
    _elapsedFrame = 0;
}

void SpriteParticle::OnFixedStep() {
    // Returns at once, as the object has been given back. A life of 10 steps moves 9 times.
    if (++_elapsedFrame >= _life.steps) return Kill();

    // Velocity changes before the move: from 3 with an acceleration of -1, the first step covers
    // 2.
    _life.velocity += _life.acceleration;
    _life.offset += _life.velocity;
    ApplyPosition();
    OnTick();
    ApplyLook();
}

void SpriteParticle::ApplyPosition() {
    const Vec3 position = Position();
    if (_life.transform == SpriteParticleSystemSpaceTransform::ToUI) {
        Object().SetWorldPosition({position.x, position.y});
    } else {
        CoordinateTransform::Place(Object(), position);
    }
}

void SpriteParticle::ApplyLook() {
    // The lower bound of 1 avoids dividing by zero when a life has no steps.
    const float age = static_cast<float>(_elapsedFrame) / static_cast<float>(std::max(_life.steps, 1));
    Object().scale = _life.size.At(age);
    ApplySpin(_life.spin.At(age));
    ApplyColor(_life.color.At(age));
}

}  // namespace plinth
