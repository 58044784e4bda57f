/*
 * Shows a number that a tween moves toward its target, copying it to the text at each frame.
 */
#include "screen/framework/animated_counter.h"

#include "engine/scene/node.h"
#include "engine/tween/animate.h"
#include "engine/ui/text.h"

namespace plinth {

void AnimatedCounter::JumpTo(int value) {
    _run.Cancel();
    _value = value;
    OnFrame();
}

void AnimatedCounter::RunTo(int value, float delay) {
    // Ends the old run, which would otherwise keep changing _value.
    _run.Cancel();
    if (value != _value) _run = engine::Animate::Value(*this, _value, value, NUMBER_TWEEN_DURATION).Delay(delay);
}

void AnimatedCounter::OnFrame() { Object().Get<engine::Text>().SetText(_value); }

}  // namespace plinth
