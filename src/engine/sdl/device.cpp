#include "engine/sdl/device.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace plinth::engine {
namespace {

constexpr int kBytesPerPixel = sizeof(Picture::Pixel);

bool IsOpaque(Picture::Pixel pixel) { return pixel.a == 255; }

/// Lays `source` over the target `weight` parts in one, which keeps the target the mean of all that it has had.
void Mix(SDL_Renderer* renderer, SDL_Texture* source, const SDL_FRect& where, int weight) {
    SDL_SetTextureBlendMode(source, weight == 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(source, static_cast<Uint8>(255 / weight));
    SDL_RenderCopyF(renderer, source, nullptr, &where);
}

SDL_Rect ToPixels(const Rect& rect) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {round(rect.min.x), round(rect.min.y), round(rect.max.x) - round(rect.min.x),
            round(rect.max.y) - round(rect.min.y)};
}

}  // namespace

Device::Device(SDL_Window* window, bool waitForDisplay)
    : _renderer(SDL_CreateRenderer(window, -1,
                                   SDL_RENDERER_TARGETTEXTURE | (waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0))) {
    if (!_renderer) throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
}

void Device::Draw(std::span<const Pass> passes, Surface* target, const SDL_Rect& viewport, Detail detail) {
    _detail = detail;
    std::erase_if(_copies, [](const auto& entry) { return entry.first.expired(); });

    const auto mask = std::find_if(passes.rbegin(), passes.rend(), [](const Pass& pass) { return pass.covered; });
    if (!target && mask != passes.rend()) {
        SDL_Texture* covered = DrawCovered({passes.begin(), mask.base()}, viewport);
        return DrawOver({mask.base(), passes.end()}, covered, viewport);
    }

    _coveredShows.clear();
    if (!target) _keptOver = {};
    DrawPasses(passes, target ? CopyOf(*target, 0) : nullptr, viewport, nullptr);
    if (target) _copies[target->weak_from_this()].stamp = ++_lastStamp;
}

// A popup keeps still far more often than not, or moves only in part, as a list does under a finger. What has kept
// still a few frames, from the first batch on, is drawn with all beneath it into a picture, and shown from that for as
// long as it keeps still; the rest is drawn over it.
void Device::DrawOver(std::span<const Pass> over, SDL_Texture* covered, const SDL_Rect& viewport) {
    if (std::ranges::any_of(over, [](const Pass& pass) { return pass.blur > 0; })) {
        _keptOver = {};
        return DrawPasses(over, nullptr, viewport, covered);
    }

    const std::vector<Piece> pieces = PiecesOf(over);
    std::vector<std::uint64_t> stamps{_coveredStamp};
    for (const Pass& pass : over) std::ranges::copy(StampsOf(pass), std::back_inserter(stamps));
    const SDL_Point size{viewport.w, viewport.h};

    KeptOver& kept = _keptOver;
    const std::vector<Piece> before = PiecesOf(kept.passes);
    std::size_t same = 0;
    if (kept.size.x == size.x && kept.size.y == size.y && !kept.stamps.empty() && kept.stamps[0] == stamps[0]) {
        while (same < pieces.size() && same < before.size() && kept.stamps[same + 1] == stamps[same + 1] &&
               IsSame(pieces[same], before[same]))
            ++same;
    }
    const bool allSame = same == pieces.size() && same == before.size() && kept.stamps.size() == stamps.size();
    std::size_t wanted = std::min(kept.pictured, same);
    if (same <= kept.pictured) {
        kept.steady = {};
    } else if (kept.steady.Saw(0, same)) {
        wanted = same;
    }
    if (wanted != kept.pictured && wanted > 0) {
        Fit(_over, size);
        _upsideDown = size.y;
        DrawPieces(std::span(pieces).first(wanted), _over.get(), {0, 0, size.x, size.y}, covered);
        _upsideDown = 0;
    }
    kept.pictured = wanted;
    if (kept.pictured > 0) {
        kept.layer = {};
        DrawPieces(std::span(pieces).subspan(kept.pictured), nullptr, viewport, _over.get(), true);
    } else if (!DrawOverLayer(pieces, before, stamps, covered, viewport)) {
        DrawPieces(pieces, nullptr, viewport, covered);
    }

    if (!allSame) kept.passes.assign(over.begin(), over.end());
    kept.stamps = std::move(stamps);
    kept.size = size;
}

// When what is drawn first changes (light turning behind a reward, say), a run of batches that keeps still over it is
// kept instead as a layer of its own that holds how much of each pixel it covers, and is laid over what changes.
bool Device::DrawOverLayer(std::span<const Piece> pieces, std::span<const Piece> before,
                           const std::vector<std::uint64_t>& stamps, SDL_Texture* covered, const SDL_Rect& viewport) {
    KeptOver& kept = _keptOver;
    KeptLayer& layer = kept.layer;
    const SDL_Point size{viewport.w, viewport.h};
    // What follows the layer may come and go, as sparks do.
    const bool aligned =
        kept.size.x == size.x && kept.size.y == size.y && !kept.stamps.empty() && kept.stamps[0] == stamps[0];
    const std::size_t comparable = aligned ? std::min(pieces.size(), before.size()) : 0;
    const auto same = [&](std::size_t i) {
        return kept.stamps[i + 1] == stamps[i + 1] && IsSame(pieces[i], before[i]);
    };

    bool valid = layer.end > layer.first && layer.end <= comparable;
    for (std::size_t i = layer.first; valid && i < layer.end; ++i) valid = same(i);
    if (!valid) {
        std::size_t first = 0;
        while (first < comparable && !same(first)) ++first;
        std::size_t end = first;
        while (end < comparable && same(end)) ++end;
        layer.first = layer.end = 0;
        if (!layer.steady.Saw(first, end)) return false;

        if (Fit(_layer, size)) _layerBlends = SDL_SetTextureBlendMode(_layer.get(), kPremultiplied) == 0;
        if (!_layerBlends) return false;
        const std::span<const Piece> run = pieces.subspan(first, end - first);
        SDL_SetRenderTarget(Sdl(), _layer.get());
        SDL_SetRenderDrawColor(Sdl(), 0, 0, 0, 0);
        SDL_RenderClear(Sdl());
        _upsideDown = size.y;
        for (const Piece& piece : run) DrawBatch(piece.batch->brush, piece.vertices);
        _upsideDown = 0;
        SDL_RenderSetClipRect(Sdl(), nullptr);
        SDL_SetRenderTarget(Sdl(), nullptr);
        layer = {.first = first, .end = end, .area = AreaOf(run, size)};
    }

    Aim(nullptr);
    SDL_RenderSetViewport(Sdl(), &viewport);
    DrawAround(covered, size, HiddenBy(pieces));
    for (const Piece& piece : pieces.first(layer.first)) DrawBatch(piece.batch->brush, piece.vertices);
    SDL_RenderSetClipRect(Sdl(), nullptr);
    Copy(_layer.get(), size, {&layer.area, 1}, true);
    for (const Piece& piece : pieces.subspan(layer.end)) DrawBatch(piece.batch->brush, piece.vertices);
    SDL_RenderSetClipRect(Sdl(), nullptr);
    return true;
}

SDL_Rect Device::AreaOf(std::span<const Piece> pieces, SDL_Point size) {
    Rect area;
    bool any = false;
    for (const auto& [pass, batch, vertices] : pieces) {
        for (const Vertex& vertex : vertices) {
            const Rect point{vertex.position, vertex.position};
            area = any ? area.Including(vertex.position) : point;
            any = true;
        }
    }
    const auto down = [](float value) { return static_cast<int>(std::floor(value)); };
    const auto up = [](float value) { return static_cast<int>(std::ceil(value)); };
    const SDL_Rect around{down(area.min.x), down(area.min.y), up(area.max.x) - down(area.min.x),
                          up(area.max.y) - down(area.min.y)};
    const SDL_Rect whole{0, 0, size.x, size.y};
    SDL_Rect shown{};
    SDL_IntersectRect(&around, &whole, &shown);
    return shown;
}

void Device::DrawPasses(std::span<const Pass> passes, SDL_Texture* target, const SDL_Rect& viewport,
                        SDL_Texture* under) {
    // A blurred pass is opaque, so nothing before the last one shows.
    const auto blurred = std::find_if(passes.rbegin(), passes.rend(), [](const Pass& pass) { return pass.blur > 0; });
    SDL_Texture* backdrop = blurred != passes.rend() ? DrawBlurred(*blurred) : under;
    DrawPieces(PiecesOf({blurred.base(), passes.end()}), target, viewport, backdrop);
}

void Device::DrawPieces(std::span<const Piece> pieces, SDL_Texture* target, const SDL_Rect& viewport,
                        SDL_Texture* under, bool underUpsideDown) {
    Aim(target);
    SDL_RenderSetViewport(Sdl(), &viewport);
    if (under) DrawAround(under, {viewport.w, viewport.h}, HiddenBy(pieces), underUpsideDown);
    for (const Piece& piece : pieces) DrawBatch(piece.batch->brush, piece.vertices);
    SDL_RenderSetClipRect(Sdl(), nullptr);
    if (target) SDL_SetRenderTarget(Sdl(), nullptr);
}

std::vector<Device::Piece> Device::PiecesOf(std::span<const Pass> passes) {
    std::vector<Piece> pieces;
    for (const Pass& pass : passes) {
        const Vertex* vertices = pass.vertices.data();
        for (const Batch& batch : pass.batches) {
            pieces.push_back({&pass, &batch, {vertices, batch.quads * 4}});
            vertices += batch.quads * 4;
        }
    }
    return pieces;
}

// Only quads along the axes count, and of each only the pixels that it covers whole.
SDL_Rect Device::HiddenBy(std::span<const Piece> pieces) {
    SDL_Rect hidden{};
    for (const auto& [pass, batch, vertices] : pieces) {
        if (BlendModeFor(batch->brush, vertices) != SDL_BLENDMODE_NONE) continue;

        const SDL_Rect clip = ToPixels(batch->brush.clip);
        for (std::size_t first = 0; first < vertices.size(); first += 4) {
            const Vertex* corner = &vertices[first];
            if (corner[0].position.y != corner[1].position.y || corner[1].position.x != corner[2].position.x ||
                corner[2].position.y != corner[3].position.y || corner[3].position.x != corner[0].position.x)
                continue;
            const Rect area = Rect{corner[0].position, corner[0].position}.Including(corner[2].position);
            const auto in = [](float value) { return static_cast<int>(std::ceil(value)); };
            const auto out = [](float value) { return static_cast<int>(std::floor(value)); };
            const SDL_Rect whole{in(area.min.x), in(area.min.y), out(area.max.x) - in(area.min.x),
                                 out(area.max.y) - in(area.min.y)};
            SDL_Rect seen;
            if (SDL_IntersectRect(&whole, &clip, &seen) && seen.w * seen.h > hidden.w * hidden.h) hidden = seen;
        }
    }
    return hidden;
}

void Device::DrawAround(SDL_Texture* picture, SDL_Point size, const SDL_Rect& hidden, bool upsideDown) {
    const SDL_Rect whole{0, 0, size.x, size.y};
    const SDL_Rect strips[] = {
        {0, 0, size.x, hidden.y},
        {0, hidden.y + hidden.h, size.x, size.y - hidden.y - hidden.h},
        {0, hidden.y, hidden.x, hidden.h},
        {hidden.x + hidden.w, hidden.y, size.x - hidden.x - hidden.w, hidden.h},
    };
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    Copy(picture, size, SDL_RectEmpty(&hidden) ? std::span(&whole, 1) : std::span(strips), upsideDown);
}

void Device::Copy(SDL_Texture* picture, SDL_Point size, std::span<const SDL_Rect> parts, bool upsideDown) {
    std::vector<SDL_Vertex> vertices;
    for (const SDL_Rect& strip : parts) {
        if (strip.w <= 0 || strip.h <= 0) continue;
        const auto corner = [&](int x, int y) {
            const float across = static_cast<float>(x) / static_cast<float>(size.x);
            const float down = static_cast<float>(y) / static_cast<float>(size.y);
            return SDL_Vertex{{static_cast<float>(x), static_cast<float>(_upsideDown ? _upsideDown - y : y)},
                              {255, 255, 255, 255},
                              {across, upsideDown ? 1 - down : down}};
        };
        const int right = strip.x + strip.w;
        const int bottom = strip.y + strip.h;
        vertices.insert(vertices.end(), {corner(strip.x, strip.y), corner(right, strip.y), corner(right, bottom),
                                         corner(strip.x, strip.y), corner(right, bottom), corner(strip.x, bottom)});
    }
    SDL_SetTextureAlphaMod(picture, 255);
    SDL_RenderGeometry(Sdl(), picture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
}

SDL_Texture* Device::DrawCovered(std::span<const Pass> passes, const SDL_Rect& viewport) {
    Describe(passes, viewport, _shows);
    if (_covered && !passes.back().refresh && _shows == _coveredShows) return _covered.get();

    Fit(_covered, {viewport.w, viewport.h});
    DrawPasses(passes, _covered.get(), {0, 0, viewport.w, viewport.h}, nullptr);
    _coveredStamp = ++_lastStamp;
    std::swap(_shows, _coveredShows);
    return _covered.get();
}

// What moves, and what is cut from sheets, is left to the refresh: only the size, the texts and plain colours count.
void Device::Describe(std::span<const Pass> passes, const SDL_Rect& viewport, std::vector<std::uint64_t>& what) const {
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    what.assign({static_cast<std::uint64_t>(viewport.w), static_cast<std::uint64_t>(viewport.h)});
    for (const Pass& pass : passes) {
        what.insert(what.end(), {bits(pass.size.x), bits(pass.size.y), static_cast<std::uint64_t>(pass.blur)});
        const Vertex* vertices = pass.vertices.data();
        for (const auto& [brush, quads] : pass.batches) {
            const std::span<const Vertex> quadsVertices(vertices, quads * 4);
            vertices += quads * 4;
            Surface* surface = brush.surface;
            if (surface && surface->TheKind() != Surface::Kind::Changing) continue;

            const auto copies = surface ? _copies.find(surface->weak_from_this()) : _copies.end();
            what.insert(what.end(), {reinterpret_cast<std::uintptr_t>(surface), quads,
                                     copies == _copies.end() ? 0 : copies->second.stamp});
            if (!surface) {
                for (const Vertex& vertex : quadsVertices) {
                    const auto [r, g, b, a] = vertex.color;
                    what.insert(what.end(), {bits(vertex.position.x), bits(vertex.position.y),
                                             std::uint64_t{r} << 24 | g << 16 | b << 8 | a});
                }
            } else {
                for (const Vertex& vertex : quadsVertices)
                    what.insert(what.end(), {bits(vertex.source.x), bits(vertex.source.y)});
            }
        }
    }
}

Device::DeviceTexture Device::Create(int width, int height, SDL_TextureAccess access) const {
    DeviceTexture texture(SDL_CreateTexture(Sdl(), SDL_PIXELFORMAT_RGBA32, access, width, height));
    if (!texture)
        throw std::runtime_error(fmt::format("Cannot make a texture of {} x {}: {}", width, height, SDL_GetError()));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

bool Device::Fit(DeviceTexture& picture, SDL_Point size) const {
    int width = 0;
    int height = 0;
    if (picture) SDL_QueryTexture(picture.get(), nullptr, nullptr, &width, &height);
    if (width == size.x && height == size.y) return false;
    picture = Create(size.x, size.y, SDL_TEXTUREACCESS_TARGET);
    return true;
}

SDL_Texture* Device::CopyOf(Surface& surface, int halvings) {
    Copies& all = _copies[surface.weak_from_this()];
    auto& copies = all.byHalvings;
    if (surface.TheKind() == Surface::Kind::Fixed) {
        if (!copies.back()) UploadFixed(surface, _detail, all);
        // Until the full picture has been decoded, the halved one stands in.
        if (!copies[halvings] && surface.IsPictureReady(Detail::Full)) UploadFixed(surface, Detail::Full, all);
        return copies[copies[halvings] ? halvings : 1].get();
    }

    const bool isTarget = surface.TheKind() == Surface::Kind::Target;
    if (!copies[0])
        copies[0] =
            Create(surface.Width(), surface.Height(), isTarget ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC);
    if (const auto change = surface.TakeChange()) {
        const SDL_Rect rows{0, change->firstRow, surface.Width(), change->rows};
        SDL_UpdateTexture(copies[0].get(), &rows, change->pixels, surface.Width() * kBytesPerPixel);
        all.stamp = ++_lastStamp;
    }
    if (all.stamp == 0) all.stamp = ++_lastStamp;
    return copies[0].get();
}

void Device::UploadFixed(Surface& surface, Detail detail, Copies& all) {
    auto& copies = all.byHalvings;
    all.stamp = ++_lastStamp;
    Picture picture = surface.TakePicture(detail);
    all.opaque = std::ranges::all_of(picture.pixels, IsOpaque);
    for (int halvings = Halvings(detail);; ++halvings) {
        copies[halvings] = Create(picture.width, picture.height, SDL_TEXTUREACCESS_STATIC);
        SDL_UpdateTexture(copies[halvings].get(), nullptr, picture.pixels.data(), picture.width * kBytesPerPixel);
        if (halvings == Surface::kMostHalvings || copies[halvings + 1]) return;
        picture = Halved(picture);
        BleedEdges(picture);
    }
}

void Device::Aim(SDL_Texture* target) const {
    SDL_SetRenderTarget(Sdl(), target);
    SDL_SetRenderDrawColor(Sdl(), 0, 0, 0, 255);
    SDL_RenderClear(Sdl());
}

// Without a graphics card, not blending a backdrop saves a good part of the frame.
SDL_BlendMode Device::BlendModeFor(const Brush& brush, std::span<const Vertex> vertices) {
    if (brush.additive) return SDL_BLENDMODE_ADD;
    const bool opaque = (!brush.surface || brush.opaque || _copies[brush.surface->weak_from_this()].opaque) &&
                        std::ranges::all_of(vertices, IsOpaque, &Vertex::color);
    return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

void Device::DrawBatches(const Pass& pass) {
    for (const Piece& piece : PiecesOf({&pass, 1})) DrawBatch(piece.batch->brush, piece.vertices);
    SDL_RenderSetClipRect(Sdl(), nullptr);
}

void Device::DrawBatch(const Brush& brush, std::span<const Vertex> vertices) {
    if (vertices.empty()) return;
    const std::size_t quads = vertices.size() / 4;
    for (auto first = static_cast<int>(_indices.size() / 6 * 4); _indices.size() < quads * 6; first += 4)
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});

    SDL_Texture* texture = brush.surface ? CopyOf(*brush.surface, brush.halvings) : nullptr;
    const SDL_BlendMode blend = BlendModeFor(brush, vertices);
    texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(Sdl(), blend);
    SDL_Rect clip = ToPixels(brush.clip);
    const float* positions = &vertices.front().position.x;
    int stride = sizeof(Vertex);
    if (_upsideDown) {
        clip.y = _upsideDown - clip.y - clip.h;
        _turned.clear();
        for (const Vertex& vertex : vertices)
            _turned.push_back({vertex.position.x, static_cast<float>(_upsideDown) - vertex.position.y});
        positions = &_turned.front().x;
        stride = sizeof(Vec2);
    }
    SDL_RenderSetClipRect(Sdl(), &clip);
    SDL_RenderGeometryRaw(Sdl(), texture, positions, stride,
                          reinterpret_cast<const SDL_Color*>(&vertices.front().color), sizeof(Vertex),
                          &vertices.front().source.x, sizeof(Vertex), static_cast<int>(quads * 4), _indices.data(),
                          static_cast<int>(quads * 6), sizeof(int));
}

std::vector<std::uint64_t> Device::StampsOf(const Pass& pass) {
    std::vector<std::uint64_t> stamps;
    for (const Batch& batch : pass.batches) {
        Surface* surface = batch.brush.surface;
        if (surface) CopyOf(*surface, batch.brush.halvings);
        stamps.push_back(surface ? _copies[surface->weak_from_this()].stamp : 0);
    }
    return stamps;
}

bool Device::IsSame(const Piece& one, const Piece& other) {
    return one.pass->size == other.pass->size && one.batch->brush == other.batch->brush &&
           std::ranges::equal(one.vertices, other.vertices);
}

bool Device::IsSame(const Pass& one, const Pass& other) {
    const auto sameBatches = [](const Batch& a, const Batch& b) { return a.brush == b.brush && a.quads == b.quads; };
    return one.size == other.size && one.blur == other.blur &&
           std::ranges::equal(one.batches, other.batches, sameBatches) && one.vertices == other.vertices;
}

// Each pass averages the picture with four copies of it that are moved diagonally, further every time. A few such
// passes come close to a Gaussian.
SDL_Texture* Device::DrawBlurred(const Pass& pass) {
    std::vector<std::uint64_t> stamps = StampsOf(pass);
    if (_keptBlur.blurred && _keptBlur.stamps == stamps && IsSame(_keptBlur.pass, pass)) return _keptBlur.blurred;

    const SDL_Rect size = ToPixels({{}, pass.size});
    if (!_unblurred) {
        _unblurred = Create(size.w, size.h, SDL_TEXTUREACCESS_TARGET);
        for (DeviceTexture& texture : _blurred) texture = Create(size.w / 2, size.h / 2, SDL_TEXTUREACCESS_TARGET);
    }
    Aim(_unblurred.get());
    DrawBatches(pass);

    SDL_Texture* source = _unblurred.get();
    for (int i = 0; i < pass.blur; ++i) {
        SDL_Texture* target = _blurred[i % 2].get();
        Aim(target);
        const float reach = 0.5f + 0.3f * i;
        int weight = 0;
        for (const Vec2 way : {Vec2{0, 0}, Vec2{1, 1}, Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}})
            Mix(Sdl(), source, {way.x * reach, way.y * reach, pass.size.x / 2, pass.size.y / 2}, ++weight);
        source = target;
    }
    _keptBlur = {pass, std::move(stamps), source};
    return source;
}

}  // namespace plinth::engine
