#pragma once

#include <cstdint>
#include <vector>

#include "base/bytes.h"

namespace plinth::engine {

/// Pixels with straight alpha, row by row from the top.
struct Picture {
    struct Pixel {
        std::uint8_t r = 0, g = 0, b = 0, a = 0;

        bool operator==(const Pixel&) const = default;
    };

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

enum class Detail {
    Full,
    /// Half as wide and high, rounded up: a quarter of the memory, and no shimmer when drawn small.
    Half,
};

constexpr int Halvings(Detail detail) { return detail == Detail::Half ? 1 : 0; }

/// Half as wide and high, rounded up.
Picture Halved(const Picture& picture);

/// Blurs its colours nearly as a Gaussian of that spread, in pixels, would: with three boxes across and three down,
/// which costs the same for any spread. Beyond its edges, the picture is taken to go on as it ends.
void Blur(Picture& picture, float spread);

/// Halves as it reads, so the full picture is never in memory. Throws DataError. Any thread may call it.
Picture DecodePng(ByteView file, Detail detail);

/// Gives each clear pixel that touches a visible one the colour of its visible neighbours. Filtering mixes the two,
/// and would otherwise draw a dark fringe round every sprite.
void BleedEdges(Picture& picture);

}  // namespace plinth::engine
