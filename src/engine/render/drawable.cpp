/*
 * Lets a drawable change the state its node hands down: fields that are set replace the inherited
 * layer and order, while clips can only narrow.
 */
#include "engine/render/drawable.h"

#include "engine/scene/fields.h"

namespace plinth::engine {

void Drawable::Describe(Fields& fields) {
    fields.Value("layer", layer);
    fields.Value("order", order);
}

void Drawable::Style(DrawState& state) const {
    state.layer = layer.value_or(state.layer);
    state.order = order.value_or(state.order);
}

void Clip::Style(DrawState& state) const {
    Drawable::Style(state);
    // Visit has already put this node's own transform and bounds into the state.
    const Rect own = state.toWorld(state.bounds);
    state.clip = state.clip ? state.clip->Intersection(own) : own;
}

void Visual::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Value("color", color);
}

}  // namespace plinth::engine
