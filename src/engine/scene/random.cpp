/*
 * Draws numbers and colours from one shared generator, whose sequence Seed restarts.
 */
#include "engine/scene/random.h"

#include <random>

namespace plinth::engine::Random {
namespace {

std::mt19937 generator;

/// As many bits as a float holds, so the result stays below 1.
float Fraction() { return static_cast<float>(generator() >> 8) / (1 << 24); }

}  // namespace

void Seed(std::uint32_t seed) { generator.seed(seed); }

float Between(float min, float max) { return min + (max - min) * Fraction(); }

// The distribution includes its upper end, hence `max - 1`. An empty or reversed range gives `min`
// without a draw.
int Between(int min, int max) { return max <= min ? min : std::uniform_int_distribution(min, max - 1)(generator); }

Color AnyColor() {
    const float hue = Fraction() * 6;
    const float saturation = Fraction();
    const float value = Fraction();
    const auto channel = [&](float offset) {
        const float sector = std::fmod(offset + hue, 6.0f);
        // Hue 0 with full saturation and value gives 1, 0 and 0 for the three channels: red.
        return value * (1 - saturation * std::clamp(std::min(sector, 4 - sector), 0.0f, 1.0f));
    };
    return {channel(5), channel(3), channel(1), 1};
}

}  // namespace plinth::engine::Random
