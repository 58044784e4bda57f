#pragma once

#include "engine/scene/fields.h"

namespace plinth {

/// Turns its object steadily.
class MonoAutoCircle final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override { fields.Value("DeltaDegree", _deltaDegree); }

private:
    void OnFixedStep() override { Object().rotation = _degree = std::fmod(_degree + _deltaDegree, 360.0f); }

    /// For each fixed step, anticlockwise.
    float _deltaDegree = 1;
    float _degree = 0;
};

}  // namespace plinth
