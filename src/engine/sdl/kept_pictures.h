#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <SDL.h>

#include "engine/render/pass.h"
#include "engine/sdl/device_texture.h"

// The pictures that the device keeps from one frame to the next, and when each is drawn again. What they hold is drawn
// by the device; what is kept here is how far it may be trusted.

namespace plinth::engine {

/// Enough to tell what is at rest from what moves now and then.
constexpr int kSteadyFramesBeforeKeeping = 2;

/// A batch of a pass, with its vertices.
struct Piece {
    static std::vector<Piece> Of(std::span<const Pass> passes);

    /// Whether they show the same, given the same surfaces.
    bool IsSame(const Piece& other) const;

    const Pass* pass = nullptr;
    const Batch* batch = nullptr;
    std::span<const Vertex> vertices;
};

/// A blurred view, shown again for as long as the pass and all the surfaces that it draws from are unchanged.
class KeptBlur {
public:
    /// Null unless the picture kept shows the pass, drawn from surfaces of those stamps.
    SDL_Texture* Find(const Pass& pass, const std::vector<std::uint64_t>& stamps) const;
    void Keep(const Pass& pass, std::vector<std::uint64_t> stamps, SDL_Texture* blurred);

private:
    Pass _pass;
    std::vector<std::uint64_t> _stamps;
    SDL_Texture* _blurred = nullptr;
};

/// What lies under a mask, kept once it has drawn the same for a few frames, beside the same hidden part, and shown
/// from then on for as long as it does. What moves beneath a popup, moves in every frame; what does not, costs nothing.
class KeptUnder {
public:
    /// Whether the picture is to be shown, and whether it must be drawn first.
    struct Use {
        bool shown = false;
        bool due = false;
    };

    /// Of the passes under the mask in this frame, with the stamps of their surfaces, and the pixels left undrawn.
    Use Next(std::span<const Pass> under, std::vector<std::uint64_t> stamps, const SDL_Rect& hidden, SDL_Point size);
    void Forget();

    DeviceTexture picture;

private:
    std::vector<Pass> _passes;
    std::vector<std::uint64_t> _stamps;
    SDL_Rect _hidden{};
    SDL_Point _size{};
    int _steadyFrames = 0;
    bool _kept = false;
};

/// Of what lies over a mask, a run of batches that has shown the same for a few frames, kept as a layer that holds how
/// much of each pixel it covers. What lies under the mask is drawn anew every frame, and the layer is laid over it
/// with the batches before and after the run, which may move, as light turning behind a reward does.
class KeptLayer {
public:
    /// The batches from `first` to `end` are shown from the layer, which is to be drawn again first if `due`.
    struct Run {
        std::size_t first = 0;
        std::size_t end = 0;
        bool due = false;
    };

    /// Of the batches over the mask in this frame, with the stamps of their surfaces, batch by batch. Added light may
    /// be kept only where the layer is laid over with its colours as they are, already multiplied by its cover.
    Run Next(std::span<const Pass> over, std::vector<std::uint64_t> stamps, SDL_Point size, bool keepsAddedLight);
    /// Until what is over a mask has kept still again.
    void Forget();

    /// Drawn into, with colours multiplied by how much of each pixel is covered, and the picture upside down where
    /// the device's targets are.
    DeviceTexture drawn;
    /// The same with colours as they are, for a renderer that cannot lay the other over.
    DeviceTexture straight;
    /// Of pixels: all that the layer covers, and a part of that which it covers whole.
    SDL_Rect area{};
    SDL_Rect opaque{};
    /// What it covers whole and is copied without blending, which hides all drawn there before it.
    SDL_Rect Copied() const {
        SDL_Rect both{};
        SDL_IntersectRect(&opaque, &area, &both);
        return both;
    }

private:
    std::vector<Pass> _passes;
    std::vector<std::uint64_t> _stamps;
    SDL_Point _size{};
    Run _run;
    /// The run that has shown the same as in the frame before, and for how many frames.
    Run _steady;
    int _steadyFrames = 0;
};

}  // namespace plinth::engine
