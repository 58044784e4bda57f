/*
 * On each fourth fixed step, leaves a half transparent copy of the tail at the body's place,
 * wearing the body's present sprite, which fades out and then destroys itself.
 */
#include "screen/battle/mono_moon_glaive.h"

#include "engine/scene/fields.h"
#include "engine/tween/animate.h"

namespace plinth {

using namespace engine;

namespace {

constexpr int TAIL_INTERVAL = 4;

}  // namespace

void MonoMoonGlaive::Describe(Fields& fields) {
    fields.Link("Body", _body);
    fields.Link("Tail", _tail);
}

void MonoMoonGlaive::OnFixedStep() {
    if (++_stepsSinceTail < TAIL_INTERVAL) return;
    _stepsSinceTail = 0;

    // Copied without a parent, so the piece stays where it was dropped while the projectile flies
    // on.
    Node& piece = _tail->Object().CopyTo(nullptr);
    piece.SetWorldPoint(_body->Object().WorldPoint());
    piece.SetScale(0.8f);
    piece.Show();

    auto& image = piece.Get<SpriteView>();
    image.sprite = _body->sprite;
    image.color = Color::Grey(0.5f).WithAlpha(0.5f);
    Animate::Fade(image, 0, 1).OnDone([&piece] { piece.Destroy(); });
}

}  // namespace plinth
