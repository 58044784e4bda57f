/*
 * Shows a decoration by following its position at each fixed step, while its shadow, a flipped
 * copy of the same sprite, is placed once.
 */
#include "screen/battle/mono_decoration.h"

#include "engine/scene/fields.h"
#include "screen/framework/coordinate_transform.h"

namespace plinth {

void MonoDecoration::Describe(engine::Fields& fields) { fields.Link("Body", _decorationRender, "."); }

void MonoDecoration::Attach(const Decoration& decoration, engine::SpriteView& shadow) {
    _decoration = decoration;
    shadow.sprite = _decorationRender->sprite;
    shadow.flipY = true;
    CoordinateTransform::Place(shadow.Object(), decoration.Position(), true);
    // Puts the body in place at once, without waiting for the next step.
    OnFixedStep();
}

void MonoDecoration::OnFixedStep() {
    if (_decoration) CoordinateTransform::Place(Object(), _decoration->Position());
}

}  // namespace plinth
