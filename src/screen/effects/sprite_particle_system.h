#pragma once

#include <array>
#include <vector>

#include "battle/entities/entity_handle.h"
#include "engine/scene/codec.h"
#include "screen/effects/particle_recipe.h"

namespace plinth {

/// An emitter: takes particles from a pool and starts them, in bursts or at intervals.
/// The particles that it still has end when it is destroyed, so its Duration should outlast them.
class SpriteParticleSystem final : public engine::Component {
public:
    /// The shortest interval of emission, and how near to a step the time of a burst must be.
    static constexpr float MIN_INTERVAL = 0.01f;

    void Describe(engine::Fields& fields) override;

    /// Begins a new run; the particles of the last one live on.
    void Play();
    /// Lets go of the particles, which finish their lives unless `stopAll`.
    void Stop(bool stopAll);
    bool Running() const { return _running; }

    /// A point of the battle or of the screen, as its SpaceTransform says.
    Vec3 EmitterPosition;
    /// Holds back new particles.
    bool Blocking = false;
    EntityHandle<> FollowTarget;
    Vec3 FollowOffset;
    /// Ends, particles and all, when there is no living target to follow.
    bool GoneWith = false;

private:
    void OnCreated() override;
    void OnFixedStep() override;
    void OnDestroyed() override;

    void Tick();
    void Emit();
    bool AddParticle();

    engine::TemplateRef _template;
    ParticleRecipe _recipe;
    float _duration = 60;
    bool _autoDestroy = true;
    int _maxParticles = 100;
    int _emitQuantify = 0;
    float _emissionInterval = 0;
    /// Each a time, and the least and the greatest count.
    std::vector<std::array<float, 3>> _bursts;

    /// Leases, so that a particle which has gone back to the pool is no longer this emitter's to move or kill.
    std::vector<engine::Lease<SpriteParticle>> _particles;
    bool _running = false;
    float _elapsed = 0;
    float _intervalTimer = 0;
    int _quantify = 0;
};

}  // namespace plinth
