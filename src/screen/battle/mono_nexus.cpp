/*
 * Dresses a nexus in the sprites of its side, shows or hides crystal and glow as it is born or
 * dies, and bobs the crystal while it idles. All three hooks are called by MonoUnit, which reports
 * a change of state before it draws.
 */
#include "screen/battle/mono_nexus.h"

#include "engine/scene/fields.h"
#include "engine/tween/animate.h"
#include "screen/effects/fx_creator.h"
#include "screen/framework/coordinate_transform.h"

namespace plinth {

using namespace engine;

namespace {

constexpr float HEAVE_Y_MIN = -0.2f;
constexpr float HEAVE_Y_MAX = 0.8f;

}  // namespace

void MonoNexus::Describe(Fields& fields) {
    fields.Link("Base", _base);
    fields.Link("Glow", _baseMask);
    fields.Link("BaseShadow", _baseShadowRender);
    fields.Link("Crystal", _crystal);
    fields.Value("Blue", _blue);
    fields.Value("Red", _red);
}

void MonoNexus::OnAttached(const Unit& unit) {
    const auto& [base, glow, crystal] = unit.Alliance() == kAlliance::Blue ? _blue : _red;
    _base->sprite = base;
    _baseMask->sprite = glow;
    _crystal->sprite = crystal;
    CastShadow(*_baseShadowRender, unit.TableData());
}

void MonoNexus::OnStateChanged(const Unit& unit) {
    if (unit.State() == EntityState::Birth) {
        _crystal->Show();
        _baseMask->Show();
        _crystal->Object().SetScale(0.1f);
        Animate::Scale(_crystal, 1, 1, Ease::OutCirc);
    } else if (unit.IsDead()) {
        _crystal->Hide();
        _baseMask->Hide();
        FXCreator::CreateStandardFX(unit.TableData().DieFX, unit, unit.Position());
    }
}

void MonoNexus::Draw(const Unit& unit) {
    if (unit.State() != EntityState::Idle) return;

    // The speed turns round past either limit. From -0.2 to 0.8 at 0.005 a step, one way takes
    // about 200 steps.
    _heaveY += _heaveSpeed;
    if (_heaveY < HEAVE_Y_MIN) _heaveSpeed = HEAVE_SPEED;
    if (_heaveY > HEAVE_Y_MAX) _heaveSpeed = -HEAVE_SPEED;
    _heaveY = std::clamp(_heaveY, HEAVE_Y_MIN, HEAVE_Y_MAX);

    _crystal->Object().position.y = CoordinateTransform::Y_MAPPING * _heaveY;
    // The glow fades as the crystal rises: its alpha is 0.8 + 0.2 = 1 at the lowest point and 0 at
    // the highest.
    _baseMask->color = kWhite.WithAlpha(HEAVE_Y_MAX - _heaveY);
}

}  // namespace plinth
