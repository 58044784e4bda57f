#pragma once

#include "engine/geometry.h"

namespace plinth::engine {

/// The one touch that counts, or the mouse with its button down. Points are in screen units.
struct Finger {
    /// Since the touch began, in points of which the screen is 576 wide: about those of a phone held in the hand.
    Vec2 Travel() const { return (position - start) / 2; }

    Vec2 position;
    Vec2 start;
    /// Since it was last reported.
    Vec2 step;
    /// At its end: it was taken away, as when the window lost the focus, and was not lifted by the player.
    bool lost = false;
};

}  // namespace plinth::engine
