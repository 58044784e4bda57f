#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include <SDL.h>

#include "engine/render/pass.h"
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

private:
    using DeviceTexture = Owned<SDL_Texture, SDL_DestroyTexture>;
    struct Copies {
        std::array<DeviceTexture, Surface::kMostHalvings + 1> byHalvings;
        bool opaque = false;
        /// Changes whenever what the copies hold does, and is never the same for two surfaces.
        std::uint64_t stamp = 0;
    };
    /// A batch of a pass, with its vertices.
    struct Piece {
        const Pass* pass = nullptr;
        const Batch* batch = nullptr;
        std::span<const Vertex> vertices;
    };
    /// Enough to tell what is at rest from what moves now and then.
    static constexpr int kSteadyFramesBeforeKeeping = 2;
    /// Batches that have shown the same as in the frame before, frame after frame.
    struct Steady {
        /// Counts a frame in which the batches from `from` to `to` did; whether they are now worth keeping.
        bool Saw(std::size_t from, std::size_t to) {
            frames = from == first && to == end ? frames + 1 : 1;
            first = from;
            end = to;
            return to > from && frames >= kSteadyFramesBeforeKeeping;
        }

        std::size_t first = 0;
        std::size_t end = 0;
        int frames = 0;
    };
    /// Batches kept as a layer over what changes beneath them, and those that may soon be.
    struct KeptLayer {
        std::size_t first = 0;
        std::size_t end = 0;
        /// Of pixels, all that the layer covers.
        SDL_Rect area{};
        Steady steady;
    };
    /// What lies over a mask, as last drawn, and how much of it is in the picture kept of it.
    struct KeptOver {
        std::vector<Pass> passes;
        /// Of the picture of what lies under the mask, then of the surfaces of every batch.
        std::vector<std::uint64_t> stamps;
        SDL_Point size{};
        /// The batches, from the first, that the picture holds.
        std::size_t pictured = 0;
        /// More of them than it holds.
        Steady steady;
        KeptLayer layer;
    };
    /// A blurred view, and all that it was made from.
    struct KeptBlur {
        Pass pass;
        std::vector<std::uint64_t> stamps;
        SDL_Texture* blurred = nullptr;
    };

    DeviceTexture Create(int width, int height, SDL_TextureAccess access) const;
    /// Makes `picture` a picture to draw into of that size, unless it is one; whether it had to.
    bool Fit(DeviceTexture& picture, SDL_Point size) const;
    SDL_Texture* CopyOf(Surface& surface, int halvings);
    void UploadFixed(Surface& surface, Detail detail, Copies& all);

    /// Into `target`, or the window for null, over `under` unless a blurred pass hides it.
    void DrawPasses(std::span<const Pass> passes, SDL_Texture* target, const SDL_Rect& viewport, SDL_Texture* under);
    /// Into `target`, or the window for null, over `under`.
    void DrawPieces(std::span<const Piece> pieces, SDL_Texture* target, const SDL_Rect& viewport, SDL_Texture* under,
                    bool underUpsideDown = false);
    static std::vector<Piece> PiecesOf(std::span<const Pass> passes);
    /// The largest rectangle of pixels that an opaque quad of the passes paints over whole.
    SDL_Rect HiddenBy(std::span<const Piece> pieces);
    /// A picture that fills the viewport, but for what is hidden.
    void DrawAround(SDL_Texture* picture, SDL_Point size, const SDL_Rect& hidden, bool upsideDown = false);
    /// Into the window, over the picture of what lies under the mask.
    void DrawOver(std::span<const Pass> over, SDL_Texture* covered, const SDL_Rect& viewport);
    /// Whether it has drawn the frame with a layer kept of some of the pieces; `before` are those of the last frame.
    bool DrawOverLayer(std::span<const Piece> pieces, std::span<const Piece> before,
                       const std::vector<std::uint64_t>& stamps, SDL_Texture* covered, const SDL_Rect& viewport);
    /// Of the pixels that the pieces' quads may touch.
    static SDL_Rect AreaOf(std::span<const Piece> pieces, SDL_Point size);
    /// Parts of a picture that fills the viewport, each to its own place, blended as the picture says.
    void Copy(SDL_Texture* picture, SDL_Point size, std::span<const SDL_Rect> parts, bool upsideDown);
    /// The picture of passes that lie under a mask, drawn again only when they have changed or are due.
    SDL_Texture* DrawCovered(std::span<const Pass> passes, const SDL_Rect& viewport);
    /// What must be the same for a kept picture of the passes to be shown again.
    void Describe(std::span<const Pass> passes, const SDL_Rect& viewport, std::vector<std::uint64_t>& what) const;

    void Aim(SDL_Texture* target) const;
    SDL_BlendMode BlendModeFor(const Brush& brush, std::span<const Vertex> vertices);
    void DrawBatches(const Pass& pass);
    void DrawBatch(const Brush& brush, std::span<const Vertex> vertices);
    SDL_Texture* DrawBlurred(const Pass& pass);
    /// Of the surfaces that the pass draws from, batch by batch, with their latest changes taken.
    std::vector<std::uint64_t> StampsOf(const Pass& pass);
    /// Whether they show the same, given the same surfaces.
    static bool IsSame(const Pass& one, const Pass& other);
    static bool IsSame(const Piece& one, const Piece& other);

    Owned<SDL_Renderer, SDL_DestroyRenderer> _renderer;
    std::map<std::weak_ptr<Surface>, Copies, std::owner_less<>> _copies;
    Detail _detail = Detail::Full;
    std::uint64_t _lastStamp = 0;
    std::vector<int> _indices;
    /// What is to be blurred, and the two of half its size that the passes go back and forth between.
    DeviceTexture _unblurred;
    std::array<DeviceTexture, 2> _blurred;
    /// Drawn again only when what it shows changes, which under a popup is seldom.
    KeptBlur _keptBlur;
    /// All that lies under a popup's mask, and what it showed.
    DeviceTexture _covered;
    std::vector<std::uint64_t> _coveredShows;
    std::vector<std::uint64_t> _shows;
    /// Changes whenever the picture of all under the mask is drawn again.
    std::uint64_t _coveredStamp = 0;
    /// The window as last drawn with a mask, while what is over that keeps still.
    DeviceTexture _over;
    /// Holds the colours of what it covers already multiplied by how much of each pixel it does.
    DeviceTexture _layer;
    /// Whether the renderer can lay it over as it should: not every one blends premultiplied colours.
    bool _layerBlends = false;
    static inline const SDL_BlendMode kPremultiplied =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    KeptOver _keptOver;
    /// While a picture is drawn upside down, its height. The window's pixels fall then as they would in the window: a
    /// picture the right way up would break ties on edges through pixels' centres the other way, and a popup would
    /// shift by a pixel here and there as it came to rest.
    int _upsideDown = 0;
    std::vector<Vec2> _turned;
};

}  // namespace plinth::engine
