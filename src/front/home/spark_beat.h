#pragma once

#include <functional>
#include <memory>

namespace plinth {

inline constexpr int COLLECT_FX_INTERVAL = 4;

/// A collector's callback that answers the first spark and every fourth after it.
inline std::function<void()> OnSparkBeat(std::function<void()> beat) {
    return [arrivals = std::make_shared<int>(0), beat = std::move(beat)] {
        if ((*arrivals)++ % COLLECT_FX_INTERVAL == 0) beat();
    };
}

}  // namespace plinth
