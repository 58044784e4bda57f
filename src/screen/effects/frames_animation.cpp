/*
 * Advances a sprite through its frames by counting fixed steps, moving it onto its target first
 * when it follows one. Start steps are set before Play, which draws the current frame at once.
 */
#include "screen/effects/frames_animation.h"

#include "engine/scene/fields.h"
#include "screen/framework/coordinate_transform.h"

namespace plinth {

void FramesAnimation::Describe(engine::Fields& fields) {
    fields.Link("Renderer", _renderer);
    fields.Value("Frames", _frames);
    fields.Value("OneTurnFrame", _oneTurnFrame);
    fields.Value("Loop", _loop);
    fields.Value("PlayOnAwake", _playOnAwake);
}

// The step count is not reset, so a start frame chosen beforehand holds.
void FramesAnimation::Play() {
    _running = true;
    CalFrame();
}

void FramesAnimation::Kill() {
    _running = false;
    if (_renderer) _renderer->sprite = nullptr;
}

void FramesAnimation::SetStartFrame(int step) {
    if (step >= 0 && step < _oneTurnFrame) _elapsedFrame = step;
}

void FramesAnimation::SetStartRenderFrame(int frame) {
    // With 5 frames over 20 steps each lasts 4, so frame 3 starts at step 12.
    if (frame < FrameCount()) SetStartFrame(frame * IntervalFrame());
}

void FramesAnimation::SetOrbital(float distance) { _renderer->Object().position.x = distance; }

void FramesAnimation::SetPosition(Vec3 position) { CoordinateTransform::Place(Object(), position); }

void FramesAnimation::CalTransform() {
    if (!Target) return;
    SetPosition(Target->Position() + Vec3{0, Altitude, 0});
    const Vec3 facing = Target->Towards();
    if (FollowToward) Object().rotation = CoordinateTransform::ScreenAngle({facing.x, 0, facing.z});
}

void FramesAnimation::OnCreated() {
    if (_playOnAwake) Play();
}

void FramesAnimation::OnFixedStep() {
    if (!_running) return;
    if (Follow) {
        // Without GoneWith, an effect whose target has died plays on where it last stood.
        if (Target && Target->Alive()) {
            CalTransform();
        } else if (GoneWith) {
            return Object().Destroy();
        }
    }
    // Tested before drawing, so the last frame keeps its full time and a loop shows frame 0 in
    // this very step.
    if (_elapsedFrame >= _oneTurnFrame) {
        if (!_loop) return Object().Destroy();
        _elapsedFrame = 0;
    }
    CalFrame();
    ++_elapsedFrame;
}

void FramesAnimation::CalFrame() {
    const int frame = _elapsedFrame / IntervalFrame();
    // Leftover steps keep the last sprite: 3 frames over 10 steps last 3 each, and step 9 would
    // give frame 3.
    if (frame < FrameCount()) _renderer->sprite = _frames.sprites[static_cast<std::size_t>(frame)];
}

void MonoDashFA::OnStack(int stack, int maxStack) {
    if (maxStack > 0) Renderer().color.a = static_cast<float>(stack) / static_cast<float>(maxStack);
}

}  // namespace plinth
