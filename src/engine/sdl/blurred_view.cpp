/*
 * Blurs a half-size copy of a view on the processor and can lay one flat colour over the result,
 * giving both as textures. Blur must come first: it leaves its picture in `_picture` and sizes
 * both textures, and Veiled mixes its colour into a copy of that picture. The free functions look
 * through drawn pieces for such a colour, a quad over the whole view, and part the list round it.
 */
#include "engine/sdl/blurred_view.h"

#include <algorithm>
#include <cmath>

namespace plinth::engine {
namespace {

constexpr int kBytesPerPixel = sizeof(Picture::Pixel);

/// Of plain colour, blended as colours are.
bool IsPlain(const Brush& brush) { return !brush.surface && !brush.additive; }

}  // namespace

SDL_Texture* BlurredView::Blur(SDL_Renderer* renderer, const Picture& drawn, int passes) {
    _picture = Halved(drawn);
    float variance = 0;
    for (int i = 0; i < passes; ++i) {
        const float reach = 0.5f + 0.3f * static_cast<float>(i);
        // Four of five equal copies lie `reach` away along each axis, which adds 4/5 of its square
        // to the variance, and variances of successive blurs add up. Two passes give 0.4 + 0.712 =
        // 1.112, a spread of about 1.05.
        variance += 0.8f * reach * reach + 0.2f;
    }
    engine::Blur(_picture, std::sqrt(variance));
    const SDL_Point size{_picture.width, _picture.height};
    FitTexture(_blurred, renderer, size, SDL_TEXTUREACCESS_STATIC);
    FitTexture(_veiled, renderer, size, SDL_TEXTUREACCESS_STATIC);
    SDL_UpdateTexture(_blurred.get(), nullptr, _picture.pixels.data(), _picture.width * kBytesPerPixel);
    // Puts what Veiled kept out of date, even for the same colour. From here on the count is at
    // least 1, so the 0 that `_veiledBlurs` starts with cannot match.
    ++_blurs;
    return _blurred.get();
}

SDL_Texture* BlurredView::Veiled(Picture::Pixel veil) {
    if (_veiledBlurs == _blurs && _veiledWith == veil) return _veiled.get();
    Picture mixed = _picture;
    const int cover = veil.a;
    const auto mix = [cover](std::uint8_t over, std::uint8_t under) {
        // Adding 127 rounds to the nearest: black with a cover of 128 over 200 gives (0 + 200 *
        // 127 + 127) / 255 = 100.
        return static_cast<std::uint8_t>((over * cover + under * (255 - cover) + 127) / 255);
    };
    for (Picture::Pixel& pixel : mixed.pixels)
        pixel = {mix(veil.r, pixel.r), mix(veil.g, pixel.g), mix(veil.b, pixel.b), 255};
    SDL_UpdateTexture(_veiled.get(), nullptr, mixed.pixels.data(), mixed.width * kBytesPerPixel);
    _veiledBlurs = _blurs;
    _veiledWith = veil;
    return _veiled.get();
}

bool IsAlongAxes(const Vertex* corner) {
    return corner[0].position.y == corner[1].position.y && corner[1].position.x == corner[2].position.x &&
           corner[2].position.y == corner[3].position.y && corner[3].position.x == corner[0].position.x;
}

bool IsVeil(const Piece& piece, SDL_Point size) {
    const Brush& brush = piece.batch->brush;
    if (!IsPlain(brush) || piece.vertices.size() != 4) return false;
    // Clipped to whole pixels, as it is drawn.
    const auto pixel = [](float value) { return std::lround(value); };
    if (pixel(brush.clip.min.x) > 0 || pixel(brush.clip.min.y) > 0 || pixel(brush.clip.max.x) < size.x ||
        pixel(brush.clip.max.y) < size.y)
        return false;
    const Vertex* corner = piece.vertices.data();
    const Rect area = Rect{corner[0].position, corner[0].position}.Including(corner[2].position);
    return IsAlongAxes(corner) && area.min.x <= 0 && area.min.y <= 0 && area.max.x >= static_cast<float>(size.x) &&
           area.max.y >= static_cast<float>(size.y) &&
           std::all_of(corner, corner + 4, [&](const Vertex& vertex) { return vertex.color == corner[0].color; });
}

std::size_t SplitAtVeil(std::vector<Piece>& pieces, SDL_Point size) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece piece = pieces[i];
        for (std::size_t first = 0; first < piece.vertices.size() && IsPlain(piece.batch->brush); first += 4) {
            const Piece quad{piece.pass, piece.batch, piece.vertices.subspan(first, 4)};
            if (!IsVeil(quad, size)) continue;
            const Piece before{piece.pass, piece.batch, piece.vertices.first(first)};
            const Piece after{piece.pass, piece.batch, piece.vertices.subspan(first + 4)};
            pieces[i] = quad;
            // What follows the quad goes in first, so that `i` still names the quad when what
            // precedes it is put before it. Twelve vertices with the veil second become three
            // pieces of four, and the answer is i + 1.
            if (!after.vertices.empty()) pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(i) + 1, after);
            if (before.vertices.empty()) return i;
            pieces.insert(pieces.begin() + static_cast<std::ptrdiff_t>(i), before);
            return i + 1;
        }
    }
    return pieces.size();
}

}  // namespace plinth::engine
