/*
 * Carries a pooled view through its time with one unit. Attach stores unit, bar and shadow, lets
 * the subclass dress itself and runs a first step at once. Each step reports a change of state,
 * places view and bar, answers a loss of health, and draws last, so that the drawing sees the tint
 * of the same step.
 */
#include "screen/battle/mono_unit.h"

#include "core/settings/game_constant.h"
#include "screen/framework/coordinate_transform.h"

namespace plinth {

using namespace engine;

namespace {

constexpr float FLICK_DURATION = 0.1f;
/// Below the ids of buffs, which tint too.
constexpr int HURT_COLOR_ID = -1;
constexpr Color kBlueHurt{0.6f, 0.6f, 1, 1};
constexpr Color kRedHurt{1, 0.6f, 0.6f, 1};

}  // namespace

void MonoUnit::Attach(const Unit& unit, HudUnitBar& bar, SpriteView* shadow) {
    _unit = unit;
    _unitBar = bar;
    _shadow = shadow;

    bar.SetHealthBarWidth(unit.TableData().HealthBarWidth);
    if (shadow) CastShadow(*shadow, unit.TableData());
    OnAttached(unit);
    OnFixedStep();
}

void MonoUnit::Recycle() {
    _unit = {};
    _blendColor.ClearColor();
    _currentState = EntityState::None;
    _lastHealth = 0;
    _flicking = false;
}

void MonoUnit::CastShadow(SpriteView& shadow, const UnitTableData& row) {
    shadow.Object().scale = {row.ShadowScaleX, row.ShadowScaleY};
    shadow.flipY = row.ShadowFlip;
    shadow.skew = row.ShadowSkew;
}

void MonoUnit::OnFixedStep() {
    const Unit* unit = TheUnit();
    if (!unit) return;

    // After Recycle the state is None, so the first step reports the state that the new unit is
    // already in.
    if (std::exchange(_currentState, unit->State()) != unit->State()) OnStateChanged(*unit);
    CoordinateTransform::Place(Object(), unit->Position());
    RefreshBar(*unit);
    HurtFlick(*unit);
    Draw(*unit);
}

void MonoUnit::RefreshBar(const Unit& unit) {
    Node& bar = _unitBar->Object();
    CoordinateTransform::Place(bar, unit.Position());
    bar.position.y += unit.TableData().HealthBarOffsetY / GameConstant::PIXELS_PER_METER;
    _unitBar->SetHealth(unit.Health(), unit.HealthMax());
    // Comes after SetHealth so that it has the last word on the bar.
    if (!ShowsHealth(unit)) _unitBar->ShowNothing();
}

void MonoUnit::HurtFlick(const Unit& unit) {
    // The last health starts at 0, so taking on a unit is no hurt. It is updated during a flick
    // too: a fall from 100 to 80 flicks, and one to 70 within the next 0.1 seconds passes without
    // a second flick.
    const bool hurt = std::exchange(_lastHealth, unit.Health()) > unit.Health();
    if (!hurt || _flicking) return;

    _flicking = true;
    _blendColor.AddColor(HURT_COLOR_ID, unit.Alliance() == kAlliance::Blue ? kBlueHurt : kRedHurt);
    _unitBar->Flick();
    After(FLICK_DURATION, [this] {
        _blendColor.RemoveColor(HURT_COLOR_ID);
        _flicking = false;
    });
}

}  // namespace plinth
