#pragma once

#include "battle/entities/entity_handle.h"
#include "engine/render/sprite_view.h"
#include "screen/effects/sprite_sequence.h"

namespace plinth {

/// An effect that shows how far its buff has stacked.
class IStackFX {
public:
    virtual void OnStack(int stack, int maxStack) = 0;

protected:
    ~IStackFX() = default;
};

/// Plays a sprite effect frame by frame, where it stands or riding on an entity. Unless it loops, it then destroys
/// itself.
class FramesAnimation : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Play();
    void Kill();

    /// Skips to a step, or to a frame, of the pass. One beyond the end is ignored.
    void SetStartFrame(int step);
    void SetStartRenderFrame(int frame);
    /// Shifts the frames along the effect's own x axis, so that they circle its origin when it turns.
    void SetOrbital(float distance);
    /// A point of the battle.
    void SetPosition(Vec3 position);
    /// Moves it onto its target, if it has one.
    void CalTransform();

    EntityHandle<> Target;
    /// Keeps to the target.
    bool Follow = false;
    /// Turns with the target.
    bool FollowToward = false;
    /// When following, ends with the target.
    bool GoneWith = false;
    /// Above the target's position.
    float Altitude = 0;

protected:
    engine::SpriteView& Renderer() const { return *_renderer; }

private:
    void OnCreated() override;
    void OnFixedStep() override;
    void OnDestroyed() override { Kill(); }

    int FrameCount() const { return static_cast<int>(_frames.sprites.size()); }
    int IntervalFrame() const { return std::max(_oneTurnFrame / std::max(FrameCount(), 1), 1); }
    void CalFrame();

    engine::Ref<engine::SpriteView> _renderer;
    SpriteSequence _frames;
    /// Fixed steps for one pass: a multiple of the number of frames.
    int _oneTurnFrame = 1;
    bool _loop = false;
    bool _playOnAwake = false;

    int _elapsedFrame = 0;
    bool _running = false;
};

/// Grows more opaque with every stack of its buff.
class MonoDashFA final : public FramesAnimation, public IStackFX {
public:
    void OnStack(int stack, int maxStack) override;
};

class MonoLightningBoltFA final : public FramesAnimation {};

}  // namespace plinth
