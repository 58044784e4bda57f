#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include <SDL.h>

#include "engine/render/pass.h"
#include "engine/render/picture.h"
#include "engine/sdl/blurred_view.h"
#include "engine/sdl/kept_pictures.h"
#include "engine/sdl/owned.h"

namespace plinth::engine {

/// Draws passes, and keeps the device's copies of the surfaces that they use.
class Device {
public:
    /// Throws std::runtime_error.
    Device(SDL_Window* window, bool waitForDisplay);

    SDL_Renderer* Sdl() const { return _renderer.get(); }

    /// Into `target`, or the window for null. All outside `viewport` is black.
    void Draw(std::span<const Pass> passes, Surface* target, const SDL_Rect& viewport, Detail detail);
    /// What has been drawn into `target`. Throws std::runtime_error.
    Picture Read(Surface& target);

private:
    struct Copies {
        std::array<DeviceTexture, Surface::kMostHalvings + 1> byHalvings;
        bool opaque = false;
        /// Changes whenever what the copies hold does, and is never the same for two surfaces.
        std::uint64_t stamp = 0;
    };

    DeviceTexture Create(int width, int height, SDL_TextureAccess access) const;
    /// Makes `picture` a picture to draw into of that size, unless it is one; whether it had to. Such a picture is
    /// only copied pixel for pixel, which a renderer without a graphics card does far faster from the nearest texel
    /// than by filtering, to the same pixels.
    bool Fit(DeviceTexture& picture, SDL_Point size) const;
    SDL_Texture* CopyOf(Surface& surface, int halvings);
    void UploadFixed(Surface& surface, Detail detail, Copies& all);

    /// Into `target`, or the window for null, all but what lies wholly in `hidden`.
    void DrawPasses(std::span<const Pass> passes, SDL_Texture* target, const SDL_Rect& viewport,
                    const SDL_Rect& hidden = {});
    /// Into the window: what lies under a mask, then what lies over it, from the kept layer as far as it keeps still.
    void DrawMasked(std::span<const Pass> under, std::span<const Pass> over, const SDL_Rect& viewport);
    /// Draws the run into the kept layer.
    void DrawLayer(std::span<const Piece> run, SDL_Point size);
    /// Lays the kept layer over what is drawn.
    void LayOver(SDL_Point size);
    /// Each piece, but for what lies wholly in `hidden`: once for each strip round it that it reaches.
    void DrawAround(std::span<const Piece> pieces, const SDL_Rect& hidden, SDL_Point size);
    /// The largest rectangle of pixels that an opaque quad of the pieces paints over whole.
    SDL_Rect HiddenBy(std::span<const Piece> pieces);
    /// Of the pixels that the pieces' quads may touch.
    static SDL_Rect AreaOf(std::span<const Piece> pieces, SDL_Point size);
    /// Parts of a picture that fills the viewport, each to its own place, blended as the picture says.
    void Copy(SDL_Texture* picture, SDL_Point size, std::span<const SDL_Rect> parts, bool upsideDown);

    void Aim(SDL_Texture* target) const;
    SDL_BlendMode BlendModeFor(const Brush& brush, std::span<const Vertex> vertices);
    void DrawBatches(const Pass& pass);
    /// Only within `bounds`, of pixels, when it is given.
    void DrawBatch(const Brush& brush, std::span<const Vertex> vertices, const SDL_Rect* bounds = nullptr);
    /// Of a brush that shrinks: small into a picture of its own, then stretched over its place.
    void DrawShrunk(const Brush& brush, std::span<const Vertex> vertices, const SDL_Rect& clip);
    SDL_Texture* DrawBlurred(const Pass& pass);
    /// The blurred view over the strips `seen`, with the pieces that follow it up to a veil, if the last is one.
    void DrawBackdrop(SDL_Texture* blurred, std::span<const Piece> veiled, std::span<const SDL_Rect> seen,
                      const SDL_Rect& hidden, SDL_Point size);
    /// Of the surfaces that the pass draws from, batch by batch, with their latest changes taken.
    std::vector<std::uint64_t> StampsOf(const Pass& pass);

    Owned<SDL_Renderer, SDL_DestroyRenderer> _renderer;
    std::map<std::weak_ptr<Surface>, Copies, std::owner_less<>> _copies;
    Detail _detail = Detail::Full;
    std::uint64_t _lastStamp = 0;
    std::vector<int> _indices;
    /// What is to be blurred, drawn, and then blurred.
    DeviceTexture _unblurred;
    BlurredView _view;
    KeptBlur _keptBlur;
    /// Where shrunk light is drawn, in its top left; it grows as need be.
    DeviceTexture _shrunk;
    SDL_Point _shrunkSize{};
    std::vector<Vertex> _shrunkVertices;
    KeptUnder _under;
    KeptLayer _layer;
    /// Whether the renderer can lay the layer over as it is drawn: not every one blends premultiplied colours.
    bool _layerBlends = false;
    static inline const SDL_BlendMode kPremultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    /// Whether the renderer rasterises into a picture upside down. Drawn into one upside down, the pixels then fall
    /// as they would in the window: the right way up, ties on edges through pixels' centres would break the other
    /// way, and a popup would shift by a pixel here and there as it came to rest.
    bool _targetsUpsideDown = false;
    /// Whether the renderer draws a turned quad far more slowly than a plain copy, as the software one does. Only there
    /// does light that shrinks pay for the picture that it is drawn into.
    bool _turnsSlowly = false;
    /// While a picture is drawn upside down, its height.
    int _upsideDown = 0;
    std::vector<Vec2> _turned;
    std::vector<Picture::Pixel> _read;
};

}  // namespace plinth::engine
