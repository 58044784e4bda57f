/*
 * Plays lists of sprites on a view by elapsed time. FramePlayer keeps the clock and picks the
 * frame, while the derived classes supply the list and start the pass. Starting draws nothing by
 * itself: the picture changes at the next Update.
 */
#include "screen/effects/sprite_animator.h"

#include "core/assets/global_asset.h"
#include "core/settings/game_constant.h"
#include "core/settings/names.h"

namespace plinth {
namespace {

FramePlayer::Show ShowOn(engine::Ref<engine::SpriteView> render, SpriteAnimator::Listener listener = {}) {
    return [render, listener = std::move(listener)](const engine::SpriteRef& frame, int frameIndex) {
        render->sprite = frame;
        if (listener) listener(frameIndex);
    };
}

}  // namespace

void FramePlayer::Stop() {
    _elapsed = 0;
    _running = false;
}

void FramePlayer::Update() {
    if (!_running) return;
    // Shown before time is added, so a pass begins with its first frame.
    ShowCurrentFrame();
    _elapsed += GameConstant::FRAME_TIME;
    if (_elapsed <= Duration) return;

    switch (WrapMode) {
        case SpriteAnimatorWrapMode::Once:
            // Stop resets the clock first, which makes the next line show the first frame.
            Stop();
            ShowCurrentFrame();
            break;
        case SpriteAnimatorWrapMode::Loop: Restart(); break;
        // Nothing is redrawn, so the picture on show stays.
        case SpriteAnimatorWrapMode::ClampForever: Pause(); break;
        // The clock runs on past the end, where the index falls back to 0.
        case SpriteAnimatorWrapMode::PingPong: break;
    }
}

void FramePlayer::Restart() {
    _elapsed = 0;
    _running = true;
}

void FramePlayer::ShowCurrentFrame() {
    std::size_t index = 0;
    // Also keeps a Duration of zero out of the division.
    if (!_frames.empty() && Duration > GameConstant::FRAME_TIME) {
        // With 4 frames in 0.8 s each lasts 0.2 s, so 0.5 s gives index 2.
        index = static_cast<std::size_t>(_elapsed / (Duration / static_cast<float>(_frames.size())));
        if (index >= _frames.size()) index = 0;
    }
    const engine::SpriteRef frame = _frames.empty() ? nullptr : _frames[index];
    if (frame != _shown) _show(_shown = frame, static_cast<int>(index));
}

SpriteAnimator::SpriteAnimator(std::string_view asset, std::string_view atlas, engine::SpriteView& render,
                               Listener switchSprite)
    : FramePlayer(ShowOn(render, std::move(switchSprite)), SpriteAnimatorWrapMode::Once),
      _animation(SpriteAnimationLibrary::GetSpriteAnimation(asset, atlas)) {}

void SpriteAnimator::Play(std::string_view stateName) {
    _stateName = stateName;
    _frames = _animation->Frames(_stateName, _sectorName);
    Restart();
}

engine::SpriteRef SpriteAnimator::DefaultSprite() const {
    const SpriteFrames& frames = _animation->Frames(_stateName, _sectorName);
    return frames.empty() ? nullptr : frames.front();
}

void SpriteAnimator::SetSectorName(std::string_view name) {
    _sectorName = name;
    // The clock is left alone: at 0.5 s of 0.8 s, a change from 4 frames to 6 moves from index 2
    // to 3.
    _frames = _animation->Frames(_stateName, _sectorName);
}

SpriteAnimatorSimple::SpriteAnimatorSimple(int dir, std::string_view cardStatue, engine::SpriteView& render)
    : FramePlayer(ShowOn(render), SpriteAnimatorWrapMode::Loop) {
    const std::string_view sheet = dir == 8 ? AssetName::UnitMoveD8Sheet : AssetName::UnitMoveD0Sheet;
    _frames = GlobalAsset::GetSpritesFromSheet(sheet, cardStatue);
    std::ranges::sort(_frames, SpriteNameComparer{});
}

}  // namespace plinth
