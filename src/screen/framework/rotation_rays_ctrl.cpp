/*
 * Shows two layers of rays and turns them endlessly in opposite directions, or hides both.
 */
#include "screen/framework/rotation_rays_ctrl.h"

#include "engine/scene/fields.h"
#include "engine/tween/animate.h"

namespace plinth {
namespace {

constexpr float kSecondsPerTurn = 10;

void Spin(engine::Node& layer, float degrees) {
    layer.Show();
    // A full turn in 10 seconds is 36 degrees a second. Linear easing keeps that speed constant,
    // so one turn runs into the next without a visible stop.
    engine::Animate::Turn(layer, degrees, kSecondsPerTurn, engine::Ease::Linear).Forever();
}

}  // namespace

void RotationRaysCtrl::Describe(engine::Fields& fields) {
    fields.Link("BgLight", _bgLight);
    fields.Link("FgLight", _fgLight);
}

void RotationRaysCtrl::Open() {
    Spin(*_bgLight, 360);
    Spin(*_fgLight, -360);
}

void RotationRaysCtrl::Close() {
    _bgLight->Hide();
    _fgLight->Hide();
}

}  // namespace plinth
