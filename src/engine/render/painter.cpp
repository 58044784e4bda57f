/*
 * Turns areas in a node's space into the vertices and batches of a pass. Begin sets transform,
 * tint and clip for a drawable, Use takes a surface, and Quad places each quad and joins it to the
 * last batch if the brushes are equal. Order matters: Use for a sprite reads the transform and the
 * least halvings as they stand, and either Use undoes an earlier CutsOpaque or Shrink.
 */
#include "engine/render/painter.h"

#include "engine/render/texture.h"

namespace plinth::engine {
namespace {

/// Bilinear filtering skips texels, and shimmers, at two to a pixel.
constexpr float kMostTexelsPerPixel = 1.7f;
/// Stretched further than this, the clear gap round a sprite would show as a faded rim.
constexpr float kLeastTexelsPerPixel = 0.75f;
/// Without a graphics card, a draw call costs about as much as blending this many pixels, and an opaque quad among
/// blended ones needs one of its own, often two.
constexpr float kLeastUnblendedPixels = 128 * 256;

Picture::Pixel ToPixel(Color color) {
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(std::clamp(channel * 255 + 0.5f, 0.0f, 255.0f));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

Painter::Painter(Pass& pass, const Affine& worldToPixels, int leastHalvings)
    : _pass(pass), _worldToPixels(worldToPixels), _usualLeastHalvings(leastHalvings) {}

void Painter::Begin(const DrawState& state) {
    _toPixels = _worldToPixels * state.toWorld;
    _bounds = state.bounds;
    _tint = state.tint;
    // AllowFullDetail thus lasts for one drawable only.
    _leastHalvings = _usualLeastHalvings;
    const Rect everything{{}, _pass.size};
    _brush.clip = state.clip ? _worldToPixels(*state.clip).Intersection(everything) : everything;
    Use(nullptr);
}

void Painter::SnapToPixels() { _toPixels.origin = {std::round(_toPixels.origin.x), std::round(_toPixels.origin.y)}; }

void Painter::Use(Surface* surface, bool additive) {
    // Only the clip outlives a change of surface.
    _brush = {surface, 0, additive, false, _brush.clip, 0};
    // Plain colour gets a size of 1 by 1, so that Quad can divide by it.
    _surfaceSize = surface ? surface->Size() : Vec2{1, 1};
    _texelLimits = {{}, _surfaceSize};
    // A surface taken as it is is never drawn small.
    _texelsPerPixel = {kMostTexelsPerPixel, kMostTexelsPerPixel};
}

void Painter::Use(const Sprite& sprite, Vec2 texelsPerUnit, bool additive) {
    Use(sprite.texture.get(), additive);
    _brush.opaque = sprite.opaque;

    const Vec2 texelsPerPixel = texelsPerUnit / Vec2{_toPixels.xAxis.Length(), _toPixels.yAxis.Length()};
    _texelsPerPixel = texelsPerPixel;
    _brush.halvings = _leastHalvings;
    // The axis with fewer texels decides, so neither loses detail. From no halvings, 4 texels to a
    // pixel exceed 1.7 and 3.4 but not 6.8, which makes two, if kMostHalvings allows.
    while (_brush.halvings < Surface::kMostHalvings &&
           std::min(texelsPerPixel.x, texelsPerPixel.y) > kMostTexelsPerPixel * TexelSize())
        ++_brush.halvings;

    const Vec2 corner{sprite.rect.x, sprite.rect.y};
    const Vec2 size{sprite.rect.width, sprite.rect.height};
    Vec2 margin;
    // A stretched side gives up half a texel of the copy at each end. In a sprite narrower than a
    // texel the limits meet in the middle rather than cross.
    for (const int axis : {0, 1})
        if (texelsPerPixel[axis] < kLeastTexelsPerPixel * TexelSize())
            margin[axis] = std::min(TexelSize(), size[axis]) / 2;
    _texelLimits = _texelLimits.Intersection({corner + margin, corner + size - margin});
}

void Painter::Shrink(int times) {
    _brush.shrinks = 0;
    if (!_brush.additive || !_brush.surface) return;
    const float most = kMostTexelsPerPixel * TexelSize();
    // Tries the next halving before taking it: with 0.4 texels to a pixel on an unhalved sheet,
    // 0.8 and 1.6 pass but 3.2 exceeds 1.7, so it stops at 2. A surface taken as it is starts at
    // 1.7 and is never shrunk.
    while (_brush.shrinks < times &&
           std::max(_texelsPerPixel.x, _texelsPerPixel.y) * static_cast<float>(2 << _brush.shrinks) <= most)
        ++_brush.shrinks;
}

void Painter::Quad(const Rect& area, const Rect& texels, Color color) {
    const Color tinted = color * _tint;
    // Put this way round, the test also drops an alpha that is not a number.
    if (!(tinted.a > 0)) return;

    const Vec2 bottomLeft = _toPixels(area.min);
    const Vec2 bottomRight = bottomLeft + _toPixels.xAxis * area.Size().x;
    const Vec2 up = _toPixels.yAxis * area.Size().y;
    // The box round the quad, which may be turned. It only serves to test and measure; the
    // vertices go out unclipped and the brush carries the clip.
    const Rect covered =
        Rect{bottomLeft, bottomLeft}.Including(bottomRight).Including(bottomLeft + up).Including(bottomRight + up);
    const Rect shown = covered.Intersection(_brush.clip);
    if (shown.IsEmpty()) return;

    Brush brush = _brush;
    // What counts is the part that shows: 128 by 255 pixels are still blended. The change is to a
    // copy, so a larger quad that follows can be opaque again.
    if (shown.Size().x * shown.Size().y < kLeastUnblendedPixels) brush.opaque = false;
    if (_pass.batches.empty() || _pass.batches.back().brush != brush) _pass.batches.push_back({brush});
    ++_pass.batches.back().quads;

    const Vec2 first = _texelLimits.Nearest(texels.min) / _surfaceSize;
    const Vec2 last = _texelLimits.Nearest(texels.max) / _surfaceSize;
    const Picture::Pixel pixel = ToPixel(tinted);
    // Texels run down from the top while areas run up, so the upper corners take the first row.
    _pass.vertices.insert(_pass.vertices.end(), {{bottomLeft + up, pixel, first},
                                                 {bottomRight + up, pixel, {last.x, first.y}},
                                                 {bottomRight, pixel, last},
                                                 {bottomLeft, pixel, {first.x, last.y}}});
}

}  // namespace plinth::engine
