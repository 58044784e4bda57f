#pragma once

#include <SDL.h>

#include "engine/sdl/owned.h"

namespace plinth::engine {

using DeviceTexture = Owned<SDL_Texture, SDL_DestroyTexture>;

/// A texture of the renderer's, of RGBA pixels, filtered when it is stretched. Throws std::runtime_error.
DeviceTexture MakeTexture(SDL_Renderer* renderer, int width, int height, SDL_TextureAccess access);
/// Makes `texture` a new one of that size, unless it is of that size; whether it had to.
bool FitTexture(DeviceTexture& texture, SDL_Renderer* renderer, SDL_Point size, SDL_TextureAccess access);

}  // namespace plinth::engine
