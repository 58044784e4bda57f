/*
 * Turns one large picture of a glyph into signed distances from its edge, and cuts coverage from
 * those. The constructor finds the squared distances to ink and to paper separately, spreads each
 * with Envelope, and keeps the difference of their roots in bytes. Cut walks the pixels of the
 * wanted size, asks DistanceAt for each centre and turns the distance into alpha.
 */
#include "engine/render/glyph_shape.h"

#include <limits>
#include <span>

namespace plinth::engine {
namespace {

/// How far beyond the ink distances are kept, which bounds the width of an outline.
constexpr int kReach = 20;
// A signed byte then holds up to 127 / 6, about 21 pixels, just beyond kReach.
constexpr float kStepsPerPixel = 6;
// More than any squared distance in a glyph's grid, yet finite, so that the differences in
// Crossing remain numbers.
constexpr float kFar = 1e6f;

/// Replaces each value by the least, over its line, of a value plus its squared distance: the lower envelope of a
/// parabola standing on each sample, after Felzenszwalb and Huttenlocher.
class Envelope {
public:
    // One start more than there are samples, for the infinity that closes the last stretch.
    explicit Envelope(int longest) : _values(longest), _feet(longest), _starts(longest + 1) {}

    void Apply(float* line, int count, int stride) {
        for (int i = 0; i < count; ++i) _values[i] = line[i * stride];

        constexpr float kInfinity = std::numeric_limits<float>::infinity();
        int last = 0;
        _feet[0] = 0;
        _starts[0] = -kInfinity;
        // Parabolas that the new one hides altogether are dropped. The first starts at minus
        // infinity, which no crossing reaches, so `last` never falls below 0.
        for (int i = 1; i < count; ++i) {
            float crossing = Crossing(_feet[last], i);
            while (crossing <= _starts[last]) crossing = Crossing(_feet[--last], i);
            _feet[++last] = i;
            _starts[last] = crossing;
        }
        _starts[last + 1] = kInfinity;

        // Stretches run from left to right, so `lowest` only moves forward. A line of 0, kFar,
        // kFar becomes 0, 1, 4.
        for (int i = 0, lowest = 0; i < count; ++i) {
            while (_starts[lowest + 1] < i) ++lowest;
            const int foot = _feet[lowest];
            line[i * stride] = _values[foot] + (i - foot) * (i - foot);
        }
    }

private:
    // Needs a < b. Values 0 and 4 on samples 0 and 2 meet at (4 - 0 + 4) / 4 = 2, where both
    // parabolas are 4 high.
    float Crossing(int a, int b) const { return (_values[b] - _values[a] + (b * b - a * a)) / (2 * (b - a)); }

    std::vector<float> _values;
    std::vector<int> _feet;
    std::vector<float> _starts;
};

// Squared distances add up over the two axes, so a run down the columns and one along the rows
// give the true least distance.
void SpreadSquaredDistances(std::vector<float>& grid, int width, int height) {
    Envelope envelope(std::max(width, height));
    for (int x = 0; x < width; ++x) envelope.Apply(&grid[x], height, width);
    for (int y = 0; y < height; ++y) envelope.Apply(&grid[y * width], width, 1);
}

}  // namespace

GlyphShape::GlyphShape(const Coverage& master) {
    // A blank leaves no distances, by which Cut knows to return empty coverage.
    if (master.alpha.empty()) return;
    const Vec2 topLeft{static_cast<float>(master.left), static_cast<float>(master.top)};
    _ink = {topLeft - Vec2{0, static_cast<float>(master.height)}, topLeft + Vec2{static_cast<float>(master.width), 0}};
    _width = master.width + 2 * kReach;
    _height = master.height + 2 * kReach;

    // A pixel that is partly covered lies as far from the edge as its coverage is from a half.
    std::vector<float> toInk(_width * _height, kFar);
    std::vector<float> toPaper(_width * _height, 0);
    for (int y = 0; y < master.height; ++y) {
        for (int x = 0; x < master.width; ++x) {
            const std::uint8_t alpha = master.alpha[y * master.width + x];
            if (alpha == 0) continue;
            // Alpha 51 gives 0.2 - 0.5 = -0.3: 0.3 pixels from ink and none from paper, kept as
            // -1.8 steps rounded to -2.
            const float inside = alpha / 255.0f - 0.5f;
            const int at = (y + kReach) * _width + x + kReach;
            toInk[at] = inside < 0 ? inside * inside : 0;
            toPaper[at] = alpha == 255 ? kFar : inside > 0 ? inside * inside : 0;
        }
    }
    SpreadSquaredDistances(toInk, _width, _height);
    SpreadSquaredDistances(toPaper, _width, _height);

    _distances.resize(toInk.size());
    for (std::size_t i = 0; i < _distances.size(); ++i) {
        const float distance = std::sqrt(toPaper[i]) - std::sqrt(toInk[i]);
        _distances[i] = static_cast<std::int8_t>(std::clamp(std::round(distance * kStepsPerPixel), -127.0f, 127.0f));
    }
}

Coverage GlyphShape::Cut(float size, float grow, float shift) const {
    if (_distances.empty()) return {};
    const float scale = size / kMasterSize;
    // At most 17 master pixels, short of the 20 that surround the ink, as DistanceAt knows nothing
    // beyond the grid.
    const float grown = std::min(grow * kMasterSize, kReach - 3.0f) * scale;

    Coverage cut;
    // A pixel to spare on each side leaves room for the soft edge.
    cut.left = static_cast<int>(std::floor(_ink.min.x * scale + shift - grown)) - 1;
    cut.top = static_cast<int>(std::ceil(_ink.max.y * scale + grown)) + 1;
    cut.width = static_cast<int>(std::ceil(_ink.max.x * scale + shift + grown)) + 1 - cut.left;
    cut.height = cut.top + 1 - static_cast<int>(std::floor(_ink.min.y * scale - grown));
    cut.alpha.reserve(cut.width * cut.height);
    for (int y = 0; y < cut.height; ++y) {
        for (int x = 0; x < cut.width; ++x) {
            const Vec2 centre{cut.left + x + 0.5f - shift, cut.top - y - 0.5f};
            // The edge itself is half covered: a centre 0.25 pixels inside gives 0.75, so alpha
            // 191.
            const float covered = DistanceAt(centre / scale) * scale + grown + 0.5f;
            cut.alpha.push_back(static_cast<std::uint8_t>(std::clamp(covered, 0.0f, 1.0f) * 255 + 0.5f));
        }
    }
    return cut;
}

float GlyphShape::DistanceAt(Vec2 point) const {
    // Samples stand at pixel centres: half a pixel right of the ink's left edge is exactly column
    // kReach.
    const float x = point.x - _ink.min.x + kReach - 0.5f;
    const float y = _ink.max.y - point.y + kReach - 0.5f;
    // The last row and column are refused too, since the blend below reads one sample further each
    // way.
    if (x < 0 || y < 0 || x >= _width - 1 || y >= _height - 1) return -kFar;

    const int column = static_cast<int>(x);
    const int row = static_cast<int>(y);
    const auto along = [&](int at) { return _distances[at] + (_distances[at + 1] - _distances[at]) * (x - column); };
    const float upper = along(row * _width + column);
    const float lower = along((row + 1) * _width + column);
    return (upper + (lower - upper) * (y - row)) / kStepsPerPixel;
}

}  // namespace plinth::engine
