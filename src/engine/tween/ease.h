#pragma once

#include <optional>
#include <string_view>

namespace plinth::engine {

/// The shape of a change over time. Templates store these by name or by number.
// clang-format off
enum class Ease {
    None, Linear,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InQuint,   OutQuint,   InOutQuint,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack,    OutBack,    InOutBack,
    InBounce,  OutBounce,  InOutBounce,
};
// clang-format on

/// How far a change has come when the fraction `time` of its duration has passed: exactly 0 at the start and 1 at
/// the end, and beyond those in between for the elastic and back shapes. None counts as the default, OutQuad.
float Eased(Ease ease, float time);

/// Reads "OutBack" or "27".
std::optional<Ease> ParseEase(std::string_view text);

}  // namespace plinth::engine
