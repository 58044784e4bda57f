/*
 * Turns the state and facing of a troop into sprite frames. OnAttached builds an animator from the
 * unit's row, a change of state picks the clip, and Draw sets the facing, advances the animator
 * and hands the resulting sprite on to the shadow, in that order. The view is pooled, so Recycle
 * has to forget the clip and the facing as well as the sprites.
 */
#include "screen/battle/mono_troop.h"

#include <fmt/core.h>

#include "core/assets/audio_manager.h"
#include "core/settings/names.h"
#include "engine/scene/fields.h"
#include "screen/effects/fx_creator.h"
#include "screen/framework/coordinate_transform.h"
#include "screen/framework/facing.h"

namespace plinth {

using namespace engine;

namespace {

constexpr std::string_view STATE_NAME_MOVE = "Move";
constexpr std::string_view STATE_NAME_ATTACK = "Attack";

}  // namespace

void MonoTroop::Describe(Fields& fields) {
    fields.Link("Body", _unitRender, ".");
    fields.Link("SideRing", _sideRing);
    fields.Value("BlueRing", _blueRing);
    fields.Value("RedRing", _redRing);
    fields.Value("RingMargin", _ringMargin);
}

void MonoTroop::OnAttached(const Unit& unit) {
    const UnitTableData& row = unit.TableData();
    _spriteAnimator.emplace(row.AssetName, row.AtlasName, *_unitRender, [this](int frame) { SwitchSprite(frame); });
    _unitRender->SetLayer(unit.HasSort(EntitySort::Air) ? SortingLayerName::Air : SortingLayerName::Default);

    _sideRing->color = unit.Alliance() == kAlliance::Blue ? _blueRing : _redRing;
    _sideRing->Object().SetScale(unit.Radius() + _ringMargin);
}

void MonoTroop::Recycle() {
    MonoUnit::Recycle();
    _spriteAnimator.reset();
    _unitRender->sprite = nullptr;
    if (Shadow()) Shadow()->sprite = nullptr;
    // A leftover "Move" would keep SwitchAnimation from starting the next unit's walk, and a
    // leftover sector would keep its animator from being told the facing. No real sector is -1.
    _currentStateName = {};
    _currentSector = -1;
}

void MonoTroop::OnStateChanged(const Unit& unit) {
    SwitchAnimation(unit);

    const UnitTableData& row = unit.TableData();
    if (unit.State() == EntityState::Birth) {
        PlayOneOf(row.BornSound, GameConstant::SOUND_PRIORITY_UNIT_BORN);
        FXCreator::CreateStandardFX(row.BornFX, unit, unit.Position());
    } else if (unit.State() == EntityState::Death) {
        FXCreator::CreateStandardFX(row.DieFX, unit, unit.Position());
    }
}

void MonoTroop::SwitchAnimation(const Unit& unit) {
    using enum EntityState;
    using enum SpriteAnimatorWrapMode;
    switch (unit.State()) {
        case Birth:
        case Floating: PlayClip(STATE_NAME_ATTACK, 0, ClampForever); break;
        // One swing of the clip is given the length of the weapon's attack.
        case Attack: PlayClip(STATE_NAME_ATTACK, unit.TheWeapon()->Duration(), Once); break;
        case Move:
        case Pursue:
        case Leave:
        case Ready:
            // These states share the walk, so a troop that passes from Pursue to Move keeps its
            // stride and does not start the clip again.
            if (_currentStateName != STATE_NAME_MOVE) PlayClip(STATE_NAME_MOVE, unit.TableData().FootPace, Loop);
            break;
        case None:
        case Death:
        // Idle picks no clip: Draw pauses the animator, which holds the frame it was on.
        case Idle: break;
    }
}

// The name is kept as a view, so `clip` must refer to text that outlives this object, as the
// constants above do.
void MonoTroop::PlayClip(std::string_view clip, float duration, SpriteAnimatorWrapMode wrapMode) {
    _spriteAnimator->Duration = duration;
    _spriteAnimator->WrapMode = wrapMode;
    _spriteAnimator->Play(clip);
    _currentStateName = clip;
}

void MonoTroop::Draw(const Unit& unit) {
    // Before Update, so that a turn shows in this very step.
    RefreshSectorAndFlip(unit);
    unit.State() == EntityState::Idle ? _spriteAnimator->Pause() : _spriteAnimator->Resume();
    _spriteAnimator->Update();
    _unitRender->color = TheBlendColor().Mix();

    // Takes back the lift that the unit's height gives the view, which keeps the ring on the
    // ground under it.
    _sideRing->Object().position.y = -CoordinateTransform::Y_MAPPING * unit.Position().y;
    if (SpriteView* shadow = Shadow()) {
        shadow->sprite = _unitRender->sprite;
        shadow->flipX = _unitRender->flipX;
        CoordinateTransform::Place(shadow->Object(), unit.Position(), true);
    }
}

// With D8 straight down there are 16 sectors, and GetTowardSector counts them anticlockwise from
// the right. Sector 4 gives (16 + 4 - 4) % 16 = 0, so D0. Sector 8 gives 12, which is beyond 8, so
// the sprite flips and shows D4.
void MonoTroop::RefreshSectorAndFlip(const Unit& unit) {
    // The facings are drawn clockwise from straight up the screen (D0) to straight down (D8); the left half mirrors
    // them.
    const int clockwise = (kSectorCount + kSectorCount / 4 - MonoUtils::GetTowardSector(unit)) % kSectorCount;
    _unitRender->flipX = clockwise > kSectorCount / 2;

    const int sector = _unitRender->flipX ? kSectorCount - clockwise : clockwise;
    if (std::exchange(_currentSector, sector) != sector) _spriteAnimator->SetSectorName(fmt::format("D{}", sector));
}

void MonoTroop::SwitchSprite(int frameIndex) const {
    const UnitTableData& row = TheUnit()->TableData();
    // Frame 0 never sounds, so a row can leave a footstep at 0 to have none.
    const bool footFalls = frameIndex > 0 && (frameIndex == row.Footstep1 || frameIndex == row.Footstep2);
    if (footFalls && TheUnit()->State() == EntityState::Move) {
        PlaySound(row.MoveSound, GameConstant::SOUND_PRIORITY_UNIT_MOVE);
    }
}

}  // namespace plinth
