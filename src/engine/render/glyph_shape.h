#pragma once

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace plinth::engine {

/// How much of each pixel a glyph covers, row by row from the top.
struct Coverage {
    /// The top left corner, from the pen on the baseline with y up.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

/// A glyph as the distance from each point to its edge, from which it can be cut at any size and boldness.
class GlyphShape {
public:
    /// The pixels to an em of the picture that it is made from.
    static constexpr int kMasterSize = 96;

    explicit GlyphShape(const Coverage& master);

    /// At `size` pixels to an em, grown all round by `grow` ems and moved right by `shift` pixels.
    Coverage Cut(float size, float grow, float shift) const;

private:
    /// In master pixels, positive inside.
    float DistanceAt(Vec2 point) const;

    /// In master pixels from the pen.
    Rect _ink;
    int _width = 0;
    int _height = 0;
    std::vector<std::int8_t> _distances;
};

}  // namespace plinth::engine
