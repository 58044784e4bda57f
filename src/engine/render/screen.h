#pragma once

#include "engine/geometry.h"

namespace plinth::engine {

/// What the window shows of the interface. Layouts are made for kScreenSize, which every window shows whole; a window
/// of another shape shows more on its long side, up to the narrowest and the widest shapes below, and bars beyond.
class Screen {
public:
    /// Width to height.
    static constexpr float kNarrowest = 9.0f / 21;
    static constexpr float kWidest = 3.0f / 4;

    /// In screen units, around the origin.
    static Vec2 Size() { return _size; }
    static Rect Bounds() { return Rect::Around({}, _size); }
    /// The screen that a part of a window that many pixels large shows.
    static Vec2 For(Vec2 pixels);
    /// The largest part of a window that many pixels large that has a shape that the screen can take.
    static Vec2 Shown(Vec2 pixels);
    /// Follows a window whose screen takes that many pixels.
    static void Follow(Vec2 pixels) { _size = For(pixels); }

private:
    static inline Vec2 _size = kScreenSize;
};

}  // namespace plinth::engine
