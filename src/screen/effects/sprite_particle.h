#pragma once

#include "base/vec3.h"
#include "engine/render/sprite_view.h"
#include "engine/scene/component.h"
#include "screen/effects/glide.h"

namespace plinth {

/// Whether a particle, once emitted, moves on its own or is carried along by its emitter.
enum class SpriteParticleSystemSpaceSimulation { World, Local };
/// Whether positions are points of the battle, to be projected, or of the screen.
enum class SpriteParticleSystemSpaceTransform { ToEngineWorld, ToUI };

/// Everything about one life of a particle that is settled at its birth. Time is counted in fixed steps.
struct ParticleLife {
    SpriteParticleSystemSpaceSimulation simulation{};
    SpriteParticleSystemSpaceTransform transform{};
    int steps = 0;
    /// Where the emitter is, and the particle from there.
    Vec3 origin;
    Vec3 offset;
    Vec3 velocity;
    Vec3 acceleration;
    Glide<float> spin;
    Glide<engine::Vec2> size{{1, 1}};
    Glide<engine::Color> color;
};

/// A pooled sprite that moves, turns, grows and fades by itself, and goes back to its pool when its life is over.
class SpriteParticle : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Play(const ParticleLife& life);
    /// Ends its life now and gives it back.
    void Kill();
    /// Moves it only in Local simulation.
    void SetEmitterPosition(Vec3 position);
    Vec3 Position() const { return _life.origin + _life.offset; }

protected:
    /// At birth and at each step, when the particle has been placed but not yet sized, turned and coloured.
    virtual void OnPlay() {}
    virtual void OnTick() {}
    virtual void ApplySpin(float degrees);
    virtual void ApplyColor(engine::Color color);

    engine::SpriteView& Renderer() const { return *_renderer; }
    ParticleLife& Life() { return _life; }
    /// Begins another life without leaving the stage.
    void Relive(const ParticleLife& life);

private:
    void OnFixedStep() final;
    void ApplyPosition();
    void ApplyLook();

    engine::Ref<engine::SpriteView> _renderer;
    ParticleLife _life;
    int _elapsedFrame = 0;
};

}  // namespace plinth
