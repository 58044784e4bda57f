#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "base/text.h"

namespace plinth::engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Elastic(float t, float period) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / period); }

float Back(float t, float pull) { return t * t * ((pull + 1) * t - pull); }

// Four arcs of one parabola, each half as long as the one after it; the last is cut at its peak.
float Bounce(float t) {
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float centre, float halfWidth) { return halfWidth * halfWidth - (x - centre) * (x - centre); };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 0.5f);
    if (x < 2.5f) return arc(2.25f, 0.25f);
    return arc(2.625f, 0.125f);
}

/// The "in" shape of a family; "out" is its mirror image and "in-out" one half of each.
struct Family {
    std::string_view name;
    float (*in)(float t);
    /// For the families that would lose their swing when squeezed into half the time.
    float (*half)(float t) = in;
};

// A pull of 1.70158 overshoots by a tenth; so does 1.525 times that over half the distance.
constexpr auto kFamilies = std::to_array<Family>({
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Elastic", [](float t) { return Elastic(t, 0.3f); }, [](float t) { return Elastic(t, 0.45f); }},
    {"Back", [](float t) { return Back(t, 1.70158f); }, [](float t) { return Back(t, 1.70158f * 1.525f); }},
    {"Bounce", Bounce},
});

enum Direction { In, Out, InOut };
constexpr auto kDirections = std::to_array<std::string_view>({"In", "Out", "InOut"});

constexpr int kFirstCurved = static_cast<int>(Ease::InSine);
constexpr int kLast = static_cast<int>(Ease::InOutBounce);

const Family& FamilyOf(Ease ease) { return kFamilies[(static_cast<int>(ease) - kFirstCurved) / kDirections.size()]; }

Direction DirectionOf(Ease ease) { return Direction((static_cast<int>(ease) - kFirstCurved) % kDirections.size()); }

std::string NameOf(Ease ease) {
    if (ease == Ease::None) return "None";
    if (ease == Ease::Linear) return "Linear";
    return std::string(kDirections[DirectionOf(ease)]).append(FamilyOf(ease).name);
}

}  // namespace

float Eased(Ease ease, float time) {
    if (time <= 0) return 0;
    if (time >= 1) return 1;
    if (ease == Ease::Linear) return time;
    if (ease == Ease::None) ease = Ease::OutQuad;

    const Family& family = FamilyOf(ease);
    const Direction direction = DirectionOf(ease);
    if (direction == In) return family.in(time);
    if (direction == Out) return 1 - family.in(1 - time);
    return time < 0.5f ? family.half(2 * time) / 2 : 1 - family.half(2 - 2 * time) / 2;
}

std::optional<Ease> ParseEase(std::string_view text) {
    const std::optional<int> number = ParseInt(text);
    for (int code = 0; code <= kLast; ++code) {
        if (number == code || text == NameOf(Ease(code))) return Ease(code);
    }
    return std::nullopt;
}

}  // namespace plinth::engine
