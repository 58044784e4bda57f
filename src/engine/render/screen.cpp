#include "engine/render/screen.h"

namespace plinth::engine {

Vec2 Screen::For(Vec2 pixels) {
    if (!(pixels.x > 0 && pixels.y > 0)) return kScreenSize;
    const float shape = std::clamp(pixels.x / pixels.y, kNarrowest, kWidest);
    // The safe shape itself comes out exactly, so that a window of it shows what it always has.
    if (shape * kScreenSize.y > kScreenSize.x) return {kScreenSize.y * shape, kScreenSize.y};
    if (shape * kScreenSize.y < kScreenSize.x) return {kScreenSize.x, kScreenSize.x / shape};
    return kScreenSize;
}

Vec2 Screen::Shown(Vec2 pixels) {
    if (!(pixels.x > 0 && pixels.y > 0)) return pixels;
    const float shape = std::clamp(pixels.x / pixels.y, kNarrowest, kWidest);
    return pixels.x / pixels.y > shape ? Vec2{pixels.y * shape, pixels.y} : Vec2{pixels.x, pixels.x / shape};
}

}  // namespace plinth::engine
