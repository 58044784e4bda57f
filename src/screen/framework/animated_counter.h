#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace plinth {

/// The number in the text on its node, which runs to each new value instead of jumping.
class AnimatedCounter final : public engine::Component {
public:
    static constexpr float NUMBER_TWEEN_DURATION = 0.5f;

    /// What it shows now.
    int Value() const { return _value; }
    /// Waiting to run, or running. The next value should wait for that to end.
    bool IsBusy() const { return _run.IsAlive(); }

    void JumpTo(int value);
    /// Starts after `delay` seconds.
    void RunTo(int value, float delay = 0);

private:
    void OnFrame() override;

    int _value = 0;
    engine::Tween _run;
};

}  // namespace plinth
