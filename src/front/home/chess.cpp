/*
 * Animates one unit on its square. Init takes the looks from the card's table rows and has to run
 * before the rest, which relies on the card and the animator it makes. After that SetAction and
 * SetSelected only set flags, and the fixed step turns them into walking, flying and a turning
 * wheel.
 */
#include "front/home/chess.h"

#include <algorithm>

#include "battle/core/deployment.h"
#include "core/settings/names.h"
#include "core/tables/battle_rows.h"
#include "core/tables/table_data_manager.h"
#include "engine/scene/fields.h"

namespace plinth {

using namespace engine;

namespace {

constexpr Vec2 FLY_SHADOW_FULL{0.9f, 0.9f};
constexpr Vec2 FLY_SHADOW_OFFSET{-0.05f, -0.15f};
// Added once per fixed step, so the climb to the ceiling of 1.2 takes about 40 steps.
constexpr float FLY_CLIMB_SPEED = 0.03f;
constexpr float kFlyCeiling = 1.2f;
/// A piece is laid out in world units, and its marker in those of the canvas, foreshortened like the board.
constexpr Vec2 kTargetScale{0.01f, 0.008f};
/// For each tile of its side, a unit stands this far below the middle of its square, so that its body is over it.
constexpr float kFootDrop = 0.3f;
// A full turn takes 600 fixed steps.
constexpr float kWheelDegreesPerStep = -0.6f;

}  // namespace

void Chess::Describe(Fields& fields) {
    fields.Link("Body", _body);
    fields.Link("Shadow", _shadow);
    fields.Link("Figure", _figure);
    fields.Link("Target", _target);
    fields.Link("Wheel", _wheel);
}

void Chess::Init(CardPtr card, int dir) {
    _card = std::move(card);
    _action = _selected = false;
    _wheel->Hide();
    // A unit of side 2 stands 0.6 below the middle.
    _figure->position.y = -kFootDrop * static_cast<float>(SquareSide());
    _target->scale = kTargetScale * static_cast<float>(SquareSide());

    const auto& unit = GetRow<UnitTableData>(_card->Row().Generate);
    _animator.emplace(dir, _card->Row().Statue, *_body);
    _animator->Duration = unit.FootPace;
    _animator->Play();
    // Gives body and shadow their first picture, since a piece that neither walks nor is selected
    // is not stepped.
    StepAnimation();

    _flying = GameHelper::IsFlyingCard(*_card);
    _flyHeight = 0;
    _body->Object().position = {};
    _shadowScale = {unit.ShadowScaleX, unit.ShadowScaleY};
    _shadow->flipY = unit.ShadowFlip;
    _shadow->skew = unit.ShadowSkew;
    // A flier starts on the ground, where its shadow has the full size. The unit's own scale is
    // what it shrinks to at the ceiling.
    _shadow->Object().scale = _flying ? FLY_SHADOW_FULL : _shadowScale;
    _shadow->Object().position = _flying ? FLY_SHADOW_OFFSET : Vec2{};
}

void Chess::Fixed(int order) {
    _body->SetLayer(SortingLayerName::AboveUI);
    _body->order = order;
    _shadow->Show();
}

void Chess::SetAction(bool action) {
    // Restarts the walk only when it was off, so repeated calls do not make it jump back.
    if (action && !_action) _animator->Play();
    _action = action;
}

void Chess::SetSelected(bool selected) {
    if (selected && !_selected) _animator->Play();
    _selected = selected;
    _wheel->Show(selected);
}

void Chess::OnFixedStep() {
    // The height keeps this going after the action has ended, until a flier has come down.
    if (_action || _flyHeight > 0) {
        StepAnimation();
        if (_flying) FixedFlying();
    }
    if (_selected) {
        StepAnimation();
        _wheel->rotation += kWheelDegreesPerStep;
    }
}

void Chess::StepAnimation() {
    _animator->Update();
    // The shadow is the body's current picture, so it has to follow every step.
    _shadow->sprite = _body->sprite;
}

void Chess::FixedFlying() {
    // The clamp ends the climb and the descent exactly at their limits, which lets OnFixedStep see
    // a landed piece as 0.
    _flyHeight = std::clamp(_flyHeight + (_action ? FLY_CLIMB_SPEED : -FLY_CLIMB_SPEED), 0.0f, kFlyCeiling);
    _body->Object().position = {0, _flyHeight};
    // Blends by height: at 0.6, half of the ceiling, the scale lies midway between the full shadow
    // and the unit's own.
    _shadow->Object().scale = FLY_SHADOW_FULL - (FLY_SHADOW_FULL - _shadowScale) * (_flyHeight / kFlyCeiling);
}

}  // namespace plinth
