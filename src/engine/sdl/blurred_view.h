#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <SDL.h>

#include "engine/render/picture.h"
#include "engine/sdl/device_texture.h"
#include "engine/sdl/kept_pictures.h"

// The view beneath a popup that blurs it. The processor blurs it, and lays the popup's veil over it, for less than the
// renderer would take to blend copies of it over each other, with a graphics card behind it or without.

namespace plinth::engine {

/// The last view blurred, and the same with a veil laid over it, each remade only when what it shows has changed.
class BlurredView {
public:
    /// Halves and blurs what was drawn of the view, spread as far as that many passes of averaging it with four copies
    /// moved diagonally, further every time, would spread it.
    SDL_Texture* Blur(SDL_Renderer* renderer, const Picture& drawn, int passes);
    /// The last view blurred, with that colour laid over it.
    SDL_Texture* Veiled(Picture::Pixel veil);

private:
    DeviceTexture _blurred;
    Picture _picture;
    /// How many times a view has been blurred.
    std::uint64_t _blurs = 0;
    /// Of that colour, over the view as it was after that many blurs.
    DeviceTexture _veiled;
    Picture::Pixel _veiledWith;
    std::uint64_t _veiledBlurs = 0;
};

/// Of the four corners of a quad, going round it.
bool IsAlongAxes(const Vertex* corner);
/// Whether it is one quad of one plain colour, laid over the whole of a view of that many pixels.
bool IsVeil(const Piece& piece, SDL_Point size);
/// Parts the pieces round the first quad that veils the whole view, and gives its place: their number if none.
std::size_t SplitAtVeil(std::vector<Piece>& pieces, SDL_Point size);

}  // namespace plinth::engine
