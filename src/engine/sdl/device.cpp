/*
 * Draws passes of batched quads through an SDL renderer, into the window or into a surface's
 * texture. For the window, Draw sends passes of which one is covered to DrawMasked, which reuses
 * kept pictures of the popup and of what lies under it; the rest goes to DrawPasses. Both end in
 * DrawBatch for quads and Copy for whole pictures. CopyOf gives a surface its textures and a stamp
 * that rises when their content changes, and StampsOf gathers the stamps by which a kept picture
 * is known to be out of date. While `_upsideDown` is not 0, DrawBatch and Copy mirror what they
 * draw within that height.
 */
#include "engine/sdl/device.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace plinth::engine {
namespace {

constexpr int kBytesPerPixel = sizeof(Picture::Pixel);

bool IsOpaque(Picture::Pixel pixel) { return pixel.a == 255; }

SDL_Rect ToPixels(const Rect& rect) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {round(rect.min.x), round(rect.min.y), round(rect.max.x) - round(rect.min.x),
            round(rect.max.y) - round(rect.min.y)};
}

/// The parts of `area` outside `hole`: all of it, or up to four strips round the hole.
std::vector<SDL_Rect> Around(const SDL_Rect& area, const SDL_Rect& hole) {
    SDL_Rect inside{};
    // An empty `hole` meets nothing either, so callers pass one to say that nothing is hidden.
    if (!SDL_IntersectRect(&area, &hole, &inside)) return {area};
    // The strips above and below take the full width, those at the sides just the height of the
    // hole. None overlap, so blended colour is not laid twice. A hole at (10, 20) of 50 by 30 in
    // an area of 100 by 80 leaves 100 by 20, 100 by 30, 10 by 30 and 40 by 30.
    const SDL_Rect strips[] = {
        {area.x, area.y, area.w, inside.y - area.y},
        {area.x, inside.y + inside.h, area.w, area.y + area.h - inside.y - inside.h},
        {area.x, inside.y, inside.x - area.x, inside.h},
        {inside.x + inside.w, inside.y, area.x + area.w - inside.x - inside.w, inside.h},
    };
    std::vector<SDL_Rect> around;
    for (const SDL_Rect& strip : strips)
        if (!SDL_RectEmpty(&strip)) around.push_back(strip);
    return around;
}

}  // namespace

Device::Device(SDL_Window* window, bool waitForDisplay)
    : _renderer(SDL_CreateRenderer(window, -1,
                                   SDL_RENDERER_TARGETTEXTURE | (waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0))) {
    if (!_renderer) throw std::runtime_error(std::string("Cannot draw in the window: ") + SDL_GetError());
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(Sdl(), &info);
    // Takes in SDL's "opengles2" as well as "opengl". With these, the kept pictures are drawn
    // mirrored and mirrored back when they are copied.
    _targetsUpsideDown = std::string_view(info.name).starts_with("opengl");
    _turnsSlowly = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Found out by trying it on a texture of one pixel, which is dropped at once. A renderer that
    // refuses the mode gets its layer by way of the reading back in DrawLayer.
    _layerBlends = SDL_SetTextureBlendMode(Create(1, 1, SDL_TEXTUREACCESS_TARGET).get(), kPremultiplied) == 0;
}

void Device::Draw(std::span<const Pass> passes, Surface* target, const SDL_Rect& viewport, Detail detail) {
    _detail = detail;
    // The keys are weak pointers and keep no surface alive, so the textures of one that has gone
    // are let go here, at the next drawing.
    std::erase_if(_copies, [](const auto& entry) { return entry.first.expired(); });

    const auto mask = std::find_if(passes.rbegin(), passes.rend(), [](const Pass& pass) { return pass.covered; });
    // The base of a reverse iterator is one past what it points to, so the covered pass itself
    // counts as under: of four passes with the third covered, three go under and one over.
    if (!target && mask != passes.rend())
        return DrawMasked({passes.begin(), mask.base()}, {mask.base(), passes.end()}, viewport);

    if (!target) {
        _under.Forget();
        _layer.Forget();
    }
    DrawPasses(passes, target ? CopyOf(*target, 0) : nullptr, viewport);
    // CopyOf does not see what is drawn into a target, so the new content is stamped here. Without
    // it, a kept picture that shows this surface would pass for up to date.
    if (target) _copies[target->weak_from_this()].stamp = ++_lastStamp;
}

// A popup keeps still far more often than not, or moves only in part, as a list does under a finger or light turning
// behind a reward. What lies under its mask is drawn every frame, but for what its opaque panel covers, and what of the
// popup has kept still a few frames is laid over that from the kept layer.
void Device::DrawMasked(std::span<const Pass> under, std::span<const Pass> over, const SDL_Rect& viewport) {
    // DrawPasses begins at the last blurred pass, whose backdrop fills the view, so nothing of
    // `under` would show and it is not handed on.
    if (std::ranges::any_of(over, [](const Pass& pass) { return pass.blur > 0; })) {
        _under.Forget();
        _layer.Forget();
        return DrawPasses(over, nullptr, viewport);
    }

    const std::vector<Piece> pieces = Piece::Of(over);
    std::vector<std::uint64_t> stamps;
    // StampsOf also brings the textures up to date, and with them the `opaque` marks that HiddenBy
    // reads, so this has to come before any measuring or drawing of the pieces.
    for (const Pass& pass : over) std::ranges::copy(StampsOf(pass), std::back_inserter(stamps));
    const SDL_Point size{viewport.w, viewport.h};
    const KeptLayer::Run run = _layer.Next(over, std::move(stamps), size, _layerBlends);
    const std::span<const Piece> all(pieces);
    if (run.due) DrawLayer(all.subspan(run.first, run.end - run.first), size);

    const SDL_Rect hidden = HiddenBy(pieces);
    std::vector<std::uint64_t> underStamps;
    for (const Pass& pass : under) std::ranges::copy(StampsOf(pass), std::back_inserter(underStamps));
    const KeptUnder::Use use = _under.Next(under, std::move(underStamps), hidden, size);
    if (use.due) {
        Fit(_under.picture, size);
        // The two mirrorings cancel out: at a height of 100, row 10 is drawn at 90, and the copy
        // below reads it at 1 - 0.1 = 0.9. The member must be 0 again before the window is drawn,
        // or that would be turned over too.
        _upsideDown = _targetsUpsideDown ? size.y : 0;
        DrawPasses(under, _under.picture.get(), {0, 0, size.x, size.y}, hidden);
        _upsideDown = 0;
    }
    if (use.shown) {
        Aim(nullptr);
        SDL_RenderSetViewport(Sdl(), &viewport);
        SDL_SetTextureBlendMode(_under.picture.get(), SDL_BLENDMODE_NONE);
        Copy(_under.picture.get(), size, Around({0, 0, size.x, size.y}, hidden), _targetsUpsideDown);
    } else {
        DrawPasses(under, nullptr, viewport, hidden);
    }
    // What the layer will copy over whole is not drawn beneath it.
    DrawAround(all.first(run.first), run.end > run.first ? _layer.Copied() : SDL_Rect{}, size);
    SDL_RenderSetClipRect(Sdl(), nullptr);
    // The pieces before the run, the run from its layer, then the pieces after it: what overlaps
    // stays in the order in which it was given.
    if (run.end > run.first) LayOver(size);
    for (const Piece& piece : all.subspan(run.end)) DrawBatch(piece.batch->brush, piece.vertices);
    SDL_RenderSetClipRect(Sdl(), nullptr);
}

// Where the renderer cannot lay colours over that are already multiplied by their cover, the layer is read back and
// divided by it: added light, which covers nothing, cannot be shown so, and is never kept there.
void Device::DrawLayer(std::span<const Piece> run, SDL_Point size) {
    if (Fit(_layer.drawn, size) && _layerBlends) SDL_SetTextureBlendMode(_layer.drawn.get(), kPremultiplied);
    SDL_SetRenderTarget(Sdl(), _layer.drawn.get());
    // Cleared to no cover, unlike in Aim. Blending onto that leaves colours multiplied by their
    // alpha, which `kPremultiplied` counts on and the division further down undoes.
    SDL_SetRenderDrawColor(Sdl(), 0, 0, 0, 0);
    SDL_RenderClear(Sdl());
    _upsideDown = _targetsUpsideDown ? size.y : 0;
    for (const Piece& piece : run) DrawBatch(piece.batch->brush, piece.vertices);
    _upsideDown = 0;
    SDL_RenderSetClipRect(Sdl(), nullptr);
    _layer.area = AreaOf(run, size);
    _layer.opaque = HiddenBy(run);

    if (!_layerBlends && !SDL_RectEmpty(&_layer.area)) {
        const SDL_Rect& area = _layer.area;
        // Where the area lies in a mirrored layer: at a height of 100, rows 10 to 40 are stored at
        // 60 to 90. The straight texture is filled at the same place, so LayOver can read either
        // with the same flag.
        const SDL_Rect stored{area.x, _targetsUpsideDown ? size.y - area.y - area.h : area.y, area.w, area.h};
        _read.resize(static_cast<std::size_t>(area.w) * area.h);
        SDL_RenderReadPixels(Sdl(), &stored, SDL_PIXELFORMAT_RGBA32, _read.data(), area.w * kBytesPerPixel);
        for (Picture::Pixel& pixel : _read) {
            if (pixel.a == 255) continue;
            const auto divided = [a = pixel.a](std::uint8_t channel) {
                // Rounded to the nearest: a channel of 64 at an alpha of 128 gives (16320 + 64) /
                // 128 = 128. A channel greater than its alpha would run past 255, hence the limit,
                // and an alpha of 0 must not be divided by.
                return static_cast<std::uint8_t>(a == 0 ? 0 : std::min(255, (channel * 255 + a / 2) / a));
            };
            pixel = {divided(pixel.r), divided(pixel.g), divided(pixel.b), pixel.a};
        }
        if (FitTexture(_layer.straight, Sdl(), size, SDL_TEXTUREACCESS_STATIC))
            SDL_SetTextureScaleMode(_layer.straight.get(), SDL_ScaleModeNearest);
        SDL_UpdateTexture(_layer.straight.get(), &stored, _read.data(), area.w * kBytesPerPixel);
    }
    SDL_SetRenderTarget(Sdl(), nullptr);
}

// What the layer covers whole is copied as it is, which costs far less than blending it.
void Device::LayOver(SDL_Point size) {
    SDL_Texture* layer = _layerBlends ? _layer.drawn.get() : _layer.straight.get();
    const SDL_Rect opaque = _layer.Copied();
    if (!SDL_RectEmpty(&opaque)) {
        SDL_SetTextureBlendMode(layer, SDL_BLENDMODE_NONE);
        Copy(layer, size, {&opaque, 1}, _targetsUpsideDown);
    }
    // The blend mode belongs to the texture, and a draw takes it as it stands at the call, so it
    // is changed between the two copies.
    SDL_SetTextureBlendMode(layer, _layerBlends ? kPremultiplied : SDL_BLENDMODE_BLEND);
    Copy(layer, size, Around(_layer.area, opaque), _targetsUpsideDown);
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
    // Rounded outwards, so that a pixel touched in part counts: 2.3 to 7.1 becomes 2 to 8. The
    // brushes' clips are not looked at, so the area can be larger than what will be seen of the
    // pieces.
    const SDL_Rect around{down(area.min.x), down(area.min.y), up(area.max.x) - down(area.min.x),
                          up(area.max.y) - down(area.min.y)};
    const SDL_Rect whole{0, 0, size.x, size.y};
    SDL_Rect shown{};
    SDL_IntersectRect(&around, &whole, &shown);
    return shown;
}

// A batch that reaches into what is hidden is drawn once for each strip round it that it reaches too.
void Device::DrawPasses(std::span<const Pass> passes, SDL_Texture* target, const SDL_Rect& viewport,
                        const SDL_Rect& hidden) {
    // A blurred pass is opaque, so nothing before the last one shows.
    const auto blurred = std::find_if(passes.rbegin(), passes.rend(), [](const Pass& pass) { return pass.blur > 0; });
    // DrawBlurred draws into a picture of its own and reads it back upright, so the mirroring
    // meant for `target` is lifted meanwhile. It also leaves the render target changed, which is
    // why Aim comes after it.
    const int upsideDown = std::exchange(_upsideDown, 0);
    SDL_Texture* backdrop = blurred != passes.rend() ? DrawBlurred(*blurred) : nullptr;
    _upsideDown = upsideDown;
    Aim(target);
    SDL_RenderSetViewport(Sdl(), &viewport);
    const SDL_Point size{viewport.w, viewport.h};
    const std::vector<SDL_Rect> seen = Around({0, 0, size.x, size.y}, hidden);
    // With no blurred pass, the base of `rend()` is the first pass and all of them are drawn; with
    // one, just those that follow it.
    std::vector<Piece> pieces = Piece::Of({blurred.base(), passes.end()});
    std::size_t next = 0;
    if (backdrop) {
        const std::size_t veil = SplitAtVeil(pieces, size);
        // Counts the veil in, so that it is the last piece handed to DrawBackdrop. Without a veil
        // this is 0, and all the pieces are left for DrawAround.
        next = veil < pieces.size() ? veil + 1 : 0;
        DrawBackdrop(backdrop, std::span(pieces).first(next), seen, hidden, size);
    }
    DrawAround(std::span(pieces).subspan(next), hidden, size);
    SDL_RenderSetClipRect(Sdl(), nullptr);
    if (target) SDL_SetRenderTarget(Sdl(), nullptr);
}

// A veil over the whole view costs as much to blend as the view does to copy, and the processor lays it over the small
// blurred picture for almost nothing. Only where something lies between the two is the veil drawn as it is, over the
// blurred picture copied there once more: so only while that is a small part of the view.
void Device::DrawBackdrop(SDL_Texture* blurred, std::span<const Piece> veiled, std::span<const SDL_Rect> seen,
                          const SDL_Rect& hidden, SDL_Point size) {
    SDL_SetTextureBlendMode(blurred, SDL_BLENDMODE_NONE);
    const bool veils = !veiled.empty() && IsVeil(veiled.back(), size);
    const std::span<const Piece> between = veils ? veiled.first(veiled.size() - 1) : veiled;
    const SDL_Rect area = AreaOf(between, size);
    // A quarter of the view is the limit. In a view of 400 by 200, an area of 200 by 100 between
    // the two still takes the mixed picture, as 80000 is not more than 80000; at 201 by 100 the
    // veil is blended like other pieces.
    if (!veils || area.w * area.h * 4 > size.x * size.y) {
        Copy(blurred, size, seen, false);
        return DrawAround(veiled, hidden, size);
    }
    SDL_Texture* mixed = _view.Veiled(veiled.back().vertices.front().color);
    SDL_SetTextureBlendMode(mixed, SDL_BLENDMODE_NONE);
    Copy(mixed, size, seen, false);
    std::vector<SDL_Rect> under;
    for (const SDL_Rect& strip : seen) {
        SDL_Rect inside{};
        if (SDL_IntersectRect(&strip, &area, &inside)) under.push_back(inside);
    }
    Copy(blurred, size, under, false);
    DrawAround(between, hidden, size);
    // Elsewhere the mixed picture holds the veil already and would get it twice, so it is blended
    // just where the bare blurred picture was put back.
    for (const SDL_Rect& part : under) DrawBatch(veiled.back().batch->brush, veiled.back().vertices, &part);
}

// Light that is drawn small is drawn whole: stretched back in parts, it would show their edges.
void Device::DrawAround(std::span<const Piece> pieces, const SDL_Rect& hidden, SDL_Point size) {
    const std::vector<SDL_Rect> seen = Around({0, 0, size.x, size.y}, hidden);
    for (const Piece& piece : pieces) {
        const Brush& brush = piece.batch->brush;
        if (SDL_RectEmpty(&hidden) || (brush.shrinks > 0 && _turnsSlowly)) {
            DrawBatch(brush, piece.vertices);
            continue;
        }
        const SDL_Rect area = AreaOf({&piece, 1}, size);
        for (const SDL_Rect& part : seen)
            if (SDL_HasIntersection(&area, &part)) DrawBatch(brush, piece.vertices, &part);
    }
}

// Only quads along the axes count, and of each only the pixels that it covers whole.
SDL_Rect Device::HiddenBy(std::span<const Piece> pieces) {
    SDL_Rect hidden{};
    for (const auto& [pass, batch, vertices] : pieces) {
        // What is blended or added lets the things beneath show through, so it hides nothing.
        if (BlendModeFor(batch->brush, vertices) != SDL_BLENDMODE_NONE) continue;

        const SDL_Rect clip = ToPixels(batch->brush.clip);
        for (std::size_t first = 0; first < vertices.size(); first += 4) {
            const Vertex* corner = &vertices[first];
            if (!IsAlongAxes(corner)) continue;
            const Rect area = Rect{corner[0].position, corner[0].position}.Including(corner[2].position);
            const auto in = [](float value) { return static_cast<int>(std::ceil(value)); };
            const auto out = [](float value) { return static_cast<int>(std::floor(value)); };
            // Rounded inwards: 10.2 to 50.7 becomes 11 to 50. A quad from 10.2 to 10.7 covers no
            // pixel whole and gets a width of -1, which SDL_IntersectRect takes as empty and turns
            // down.
            const SDL_Rect whole{in(area.min.x), in(area.min.y), out(area.max.x) - in(area.min.x),
                                 out(area.max.y) - in(area.min.y)};
            SDL_Rect seen;
            // The answer is the largest single rectangle and not a union, because Around can cut
            // out just one hole.
            if (SDL_IntersectRect(&whole, &clip, &seen) && seen.w * seen.h > hidden.w * hidden.h) hidden = seen;
        }
    }
    return hidden;
}

void Device::Copy(SDL_Texture* picture, SDL_Point size, std::span<const SDL_Rect> parts, bool upsideDown) {
    std::vector<SDL_Vertex> vertices;
    for (const SDL_Rect& strip : parts) {
        // Around gives back its area untouched where nothing is to be cut out of it, even an empty
        // one, so such strips can arrive here.
        if (strip.w <= 0 || strip.h <= 0) continue;
        const auto corner = [&](int x, int y) {
            // The place in the texture is a fraction of the view and does not depend on the
            // picture's size: the halved blurred picture is stretched over the view by the same
            // code that copies a kept one pixel for pixel. The argument `upsideDown` turns where
            // it is read, the member `_upsideDown` where it is drawn.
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

DeviceTexture Device::Create(int width, int height, SDL_TextureAccess access) const {
    return MakeTexture(Sdl(), width, height, access);
}

bool Device::Fit(DeviceTexture& picture, SDL_Point size) const {
    if (!FitTexture(picture, Sdl(), size, SDL_TEXTUREACCESS_TARGET)) return false;
    SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeNearest);
    return true;
}

Picture Device::Read(Surface& target) {
    Picture picture{target.Width(), target.Height(),
                    std::vector<Picture::Pixel>(static_cast<std::size_t>(target.Width()) * target.Height())};
    SDL_SetRenderTarget(Sdl(), CopyOf(target, 0));
    const bool read = SDL_RenderReadPixels(Sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                                           target.Width() * kBytesPerPixel) == 0;
    // Put back before the throw, so that a failed reading does not leave later drawing aimed at
    // the surface.
    SDL_SetRenderTarget(Sdl(), nullptr);
    if (!read) throw std::runtime_error(std::string("Cannot read what was drawn: ") + SDL_GetError());
    return picture;
}

SDL_Texture* Device::CopyOf(Surface& surface, int halvings) {
    Copies& all = _copies[surface.weak_from_this()];
    auto& copies = all.byHalvings;
    if (surface.TheKind() == Surface::Kind::Fixed) {
        // An upload leaves a picture at the most halved place too, so if that is empty nothing has
        // been uploaded yet. Where the halved detail came first, place 0 stays empty and place 1
        // is given in its stead.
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
    // StampsOf uses 0 for a batch without a surface, so a texture that has had no change yet still
    // gets a number of its own.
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
        // When the full picture arrives after the halved one, place 1 is filled already and the
        // loop ends after filling place 0. The test against the last place comes first, so the
        // index never passes it.
        if (halvings == Surface::kMostHalvings || copies[halvings + 1]) return;
        picture = Halved(picture);
        BleedEdges(picture);
    }
}

void Device::Aim(SDL_Texture* target) const {
    SDL_SetRenderTarget(Sdl(), target);
    SDL_SetRenderDrawColor(Sdl(), 0, 0, 0, 255);
    // A clear pays no heed to viewport or clip, so what lies outside the viewport turns black too.
    SDL_RenderClear(Sdl());
}

// Without a graphics card, not blending a backdrop saves a good part of the frame.
SDL_BlendMode Device::BlendModeFor(const Brush& brush, std::span<const Vertex> vertices) {
    if (brush.additive) return SDL_BLENDMODE_ADD;
    // The mark in `_copies` is set when the picture is uploaded, so CopyOf must have run for the
    // surface before this is asked. A single vertex with an alpha below 255 makes the whole batch
    // blend.
    const bool opaque = (!brush.surface || brush.opaque || _copies[brush.surface->weak_from_this()].opaque) &&
                        std::ranges::all_of(vertices, IsOpaque, &Vertex::color);
    return opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

void Device::DrawBatches(const Pass& pass) {
    for (const Piece& piece : Piece::Of({&pass, 1})) DrawBatch(piece.batch->brush, piece.vertices);
    // DrawBatch leaves its clip set, and it would cut whatever is drawn next.
    SDL_RenderSetClipRect(Sdl(), nullptr);
}

void Device::DrawBatch(const Brush& brush, std::span<const Vertex> vertices, const SDL_Rect* bounds) {
    if (vertices.empty()) return;
    SDL_Rect clip = ToPixels(brush.clip);
    if (bounds && !SDL_IntersectRect(&clip, bounds, &clip)) return;
    const std::size_t quads = vertices.size() / 4;
    // One list of indices serves all draws and just grows; the second quad gets 4, 5, 6, 4, 6, 7.
    // It has to be long enough before the way out to DrawShrunk, which uses it without adding to
    // it.
    for (auto first = static_cast<int>(_indices.size() / 6 * 4); _indices.size() < quads * 6; first += 4)
        _indices.insert(_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});

    if (brush.shrinks > 0 && brush.additive && _turnsSlowly) return DrawShrunk(brush, vertices, clip);

    SDL_Texture* texture = brush.surface ? CopyOf(*brush.surface, brush.halvings) : nullptr;
    const SDL_BlendMode blend = BlendModeFor(brush, vertices);
    texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(Sdl(), blend);
    const float* positions = &vertices.front().position.x;
    int stride = sizeof(Vertex);
    if (_upsideDown) {
        // A clip is mirrored by its lower edge: at a height of 100, one from 10 to 40 begins at
        // 60. Positions then come from `_turned` with a stride of their own, while colours and
        // texture places are still read from `vertices`.
        clip.y = _upsideDown - clip.y - clip.h;
        _turned.clear();
        for (const Vertex& vertex : vertices)
            _turned.push_back({vertex.position.x, static_cast<float>(_upsideDown) - vertex.position.y});
        positions = &_turned.front().x;
        stride = sizeof(Vec2);
    }
    SDL_RenderSetClipRect(Sdl(), &clip);
    // Reads straight out of the vertices, stepping over a whole Vertex at a time. The cast needs
    // the vertex colour to be laid out as SDL_Color is, in four bytes of red, green, blue and
    // alpha.
    SDL_RenderGeometryRaw(Sdl(), texture, positions, stride,
                          reinterpret_cast<const SDL_Color*>(&vertices.front().color), sizeof(Vertex),
                          &vertices.front().source.x, sizeof(Vertex), static_cast<int>(quads * 4), _indices.data(),
                          static_cast<int>(quads * 6), sizeof(int));
}

// Light that is added adds up to the same in a picture of its own, cleared to black, as it would where it is shown: the
// picture is then added as it is. Only the pixels that the light may touch within `clip` are drawn.
void Device::DrawShrunk(const Brush& brush, std::span<const Vertex> vertices, const SDL_Rect& clip) {
    SDL_Texture* const outer = SDL_GetRenderTarget(Sdl());
    SDL_Rect viewport{};
    SDL_RenderGetViewport(Sdl(), &viewport);
    const Piece piece{nullptr, nullptr, vertices};
    SDL_Rect area = AreaOf({&piece, 1}, {viewport.w, viewport.h});
    if (!SDL_IntersectRect(&area, &clip, &area)) return;
    // The small pixels keep their places as the light turns.
    const int factor = 1 << brush.shrinks;
    // Moves the corner back to a multiple of `factor`. With a factor of 4, an area from 10 to 30
    // becomes 8 to 30, and its 22 pixels take 6 small ones. AreaOf cuts to the view, so the corner
    // is not negative and neither is the remainder.
    const SDL_Point overhang{area.x % factor, area.y % factor};
    area = {area.x - overhang.x, area.y - overhang.y, area.w + overhang.x, area.h + overhang.y};
    const SDL_Point small{(area.w + factor - 1) / factor, (area.h + factor - 1) / factor};
    // The texture grows to the largest size asked for so far in either direction. Smaller light
    // uses its top left corner, which is why `right` and `bottom` below can be less than 1.
    if (small.x > _shrunkSize.x || small.y > _shrunkSize.y) {
        _shrunkSize = {std::max(small.x, _shrunkSize.x), std::max(small.y, _shrunkSize.y)};
        _shrunk = Create(_shrunkSize.x, _shrunkSize.y, SDL_TEXTUREACCESS_TARGET);
    }
    SDL_SetRenderTarget(Sdl(), _shrunk.get());
    const SDL_Rect inside{0, 0, small.x, small.y};
    SDL_RenderSetViewport(Sdl(), nullptr);
    SDL_RenderSetClipRect(Sdl(), &inside);
    // Added light leaves the cover as it is, and the picture is to be added whole.
    SDL_SetRenderDrawColor(Sdl(), 0, 0, 0, 255);
    SDL_RenderClear(Sdl());
    _shrunkVertices.assign(vertices.begin(), vertices.end());
    const Vec2 corner{static_cast<float>(area.x), static_cast<float>(area.y)};
    for (Vertex& vertex : _shrunkVertices) vertex.position = (vertex.position - corner) / static_cast<float>(factor);
    SDL_Texture* texture = CopyOf(*brush.surface, brush.halvings);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
    const int quads = static_cast<int>(vertices.size() / 4);
    SDL_RenderGeometryRaw(Sdl(), texture, &_shrunkVertices.front().position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&_shrunkVertices.front().color), sizeof(Vertex),
                          &_shrunkVertices.front().source.x, sizeof(Vertex), quads * 4, _indices.data(), quads * 6,
                          sizeof(int));

    // The target goes back before the viewport and the clip, since a change of target brings other
    // ones with it.
    SDL_SetRenderTarget(Sdl(), outer);
    SDL_RenderSetViewport(Sdl(), &viewport);
    // DrawBatch comes here before it mirrors the clip, so that is done now, for the outer target.
    // The clip also cuts off the small pixels' excess: six of them from 8 reach 32 where the area
    // ended at 30.
    const SDL_Rect drawn{clip.x, _upsideDown ? _upsideDown - clip.y - clip.h : clip.y, clip.w, clip.h};
    SDL_RenderSetClipRect(Sdl(), &drawn);
    const auto x = [&](int across) { return static_cast<float>(area.x + across * factor); };
    const auto y = [&](int down) {
        const int shown = area.y + down * factor;
        return static_cast<float>(_upsideDown ? _upsideDown - shown : shown);
    };
    const float right = static_cast<float>(small.x) / static_cast<float>(_shrunkSize.x);
    const float bottom = static_cast<float>(small.y) / static_cast<float>(_shrunkSize.y);
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex stretched[] = {
        {{x(0), y(0)}, white, {0, 0}},
        {{x(small.x), y(0)}, white, {right, 0}},
        {{x(small.x), y(small.y)}, white, {right, bottom}},
        {{x(0), y(0)}, white, {0, 0}},
        {{x(small.x), y(small.y)}, white, {right, bottom}},
        {{x(0), y(small.y)}, white, {0, bottom}},
    };
    SDL_SetTextureBlendMode(_shrunk.get(), SDL_BLENDMODE_ADD);
    SDL_SetTextureAlphaMod(_shrunk.get(), 255);
    SDL_RenderGeometry(Sdl(), _shrunk.get(), stretched, 6, nullptr, 0);
}

std::vector<std::uint64_t> Device::StampsOf(const Pass& pass) {
    std::vector<std::uint64_t> stamps;
    for (const Batch& batch : pass.batches) {
        Surface* surface = batch.brush.surface;
        // Called for its effect: it may upload a change and raise the stamp, so it has to come
        // before the stamp is read.
        if (surface) CopyOf(*surface, batch.brush.halvings);
        stamps.push_back(surface ? _copies[surface->weak_from_this()].stamp : 0);
    }
    return stamps;
}

// The view is drawn and read back for the processor to blur.
SDL_Texture* Device::DrawBlurred(const Pass& pass) {
    std::vector<std::uint64_t> stamps = StampsOf(pass);
    // The same pass with the same stamps would give the same picture, so the drawing, reading back
    // and blurring are all left out.
    if (SDL_Texture* kept = _keptBlur.Find(pass, stamps)) return kept;

    const SDL_Rect size = ToPixels({{}, pass.size});
    Fit(_unblurred, {size.w, size.h});
    Aim(_unblurred.get());
    DrawBatches(pass);
    Picture drawn{size.w, size.h, std::vector<Picture::Pixel>(static_cast<std::size_t>(size.w) * size.h)};
    SDL_RenderReadPixels(Sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, drawn.pixels.data(), size.w * kBytesPerPixel);
    SDL_SetRenderTarget(Sdl(), nullptr);

    SDL_Texture* blurred = _view.Blur(Sdl(), drawn, pass.blur);
    // The texture belongs to `_view`, which writes over it or replaces it at the next blur, so
    // what is kept has to be renewed after each one.
    _keptBlur.Keep(pass, std::move(stamps), blurred);
    return blurred;
}

}  // namespace plinth::engine
