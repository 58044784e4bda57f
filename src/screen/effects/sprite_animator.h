#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/render/sprite_view.h"
#include "screen/effects/sprite_animation_library.h"

namespace plinth {

/// What happens at the end of a pass: back to the first frame and stop; again; stop on the last frame; or go on,
/// showing the first frame.
enum class SpriteAnimatorWrapMode { Once, Loop, ClampForever, PingPong };

/// Steps through a list of frames, for an owner that calls Update once a fixed step.
class FramePlayer {
public:
    /// Shows a frame, and is told its place in the list. It is called only when the picture changes.
    using Show = std::function<void(const engine::SpriteRef& frame, int frameIndex)>;

    void Stop();
    void Pause() { _running = false; }
    void Resume() { _running = true; }
    bool Running() const { return _running; }
    void Update();

    /// Seconds for one pass. With one step or less, the first frame is held.
    float Duration = 0;

protected:
    FramePlayer(Show show, SpriteAnimatorWrapMode wrapMode) : WrapMode(wrapMode), _show(std::move(show)) {}
    ~FramePlayer() = default;

    void Restart();

    SpriteAnimatorWrapMode WrapMode;
    SpriteFrames _frames;

private:
    void ShowCurrentFrame();

    Show _show;
    engine::SpriteRef _shown;
    float _elapsed = 0;
    bool _running = false;
};

/// Plays one clip of a unit's atlas, as seen from one side.
class SpriteAnimator final : public FramePlayer {
public:
    /// Told the index of each frame that comes up.
    using Listener = std::function<void(int frameIndex)>;

    SpriteAnimator(std::string_view asset, std::string_view atlas, engine::SpriteView& render,
                   Listener switchSprite = {});

    using FramePlayer::WrapMode;
    void Play(std::string_view stateName);

    /// The first frame of the current clip and sector; null when the atlas has none.
    engine::SpriteRef DefaultSprite() const;
    const std::string& SectorName() const { return _sectorName; }
    /// Keeps its place in the pass.
    void SetSectorName(std::string_view name);

private:
    std::shared_ptr<const SpriteAnimation> _animation;
    std::string _stateName = "Attack";
    std::string _sectorName = "D0";
};

/// Loops the walk of a statue's unit, toward the viewer when `dir` is 8 and away otherwise.
class SpriteAnimatorSimple final : public FramePlayer {
public:
    SpriteAnimatorSimple(int dir, std::string_view cardStatue, engine::SpriteView& render);

    void Play() { Restart(); }
};

}  // namespace plinth
