/*
 * Makes linearly filtered RGBA textures, and replaces an existing one only when its size differs
 * from the size asked for.
 */
#include "engine/sdl/device_texture.h"

#include <stdexcept>

#include <fmt/core.h>

namespace plinth::engine {

DeviceTexture MakeTexture(SDL_Renderer* renderer, int width, int height, SDL_TextureAccess access) {
    DeviceTexture texture(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height));
    if (!texture)
        throw std::runtime_error(fmt::format("Cannot make a texture of {} x {}: {}", width, height, SDL_GetError()));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

bool FitTexture(DeviceTexture& texture, SDL_Renderer* renderer, SDL_Point size, SDL_TextureAccess access) {
    int width = 0;
    int height = 0;
    // A null texture counts as 0 x 0. Only the size is compared, not the access. The old texture
    // is freed after the new one is made, so a throw leaves it in place.
    if (texture) SDL_QueryTexture(texture.get(), nullptr, nullptr, &width, &height);
    if (width == size.x && height == size.y) return false;
    texture = MakeTexture(renderer, size.x, size.y, access);
    return true;
}

}  // namespace plinth::engine
