#pragma once

#include "engine/tween/ease.h"

namespace plinth {

/// How one of a particle's values changes over its life. Without an ease it stays as it began.
template <class Value>
struct Glide {
    Value start{};
    Value end{};
    engine::Ease ease = engine::Ease::None;

    /// `age` runs from 0 to 1.
    Value At(float age) const {
        return ease == engine::Ease::None ? start : start + (end - start) * engine::Eased(ease, age);
    }
};

}  // namespace plinth
