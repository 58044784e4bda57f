/*
 * Turns the linked picture six degrees on each fixed step, wrapping the angle at a full turn so it
 * stays small.
 */
#include "screen/framework/waiting.h"

#include <cmath>

#include "engine/scene/fields.h"

namespace plinth {
namespace {

constexpr float kDegreesPerStep = -6;

}  // namespace

void Waiting::Describe(engine::Fields& fields) { fields.Link("image", _image, "."); }

void Waiting::OnFixedStep() { _image->rotation = std::fmod(_image->rotation + kDegreesPerStep, 360.0f); }

}  // namespace plinth
