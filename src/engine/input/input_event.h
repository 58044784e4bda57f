#pragma once

#include <string>

#include "engine/geometry.h"

namespace plinth::engine {

enum class Key { Left, Right, Home, End, Backspace, Delete, Enter };

/// Something that the player did.
struct InputEvent {
    enum class Kind {
        Down,
        Move,
        Up,
        /// The touch ended without the player's doing, so it clicks nothing.
        Lost,
        Wheel,
        Typed,
        /// What an input method shows while it has not yet decided; empty when it has.
        Composing,
        Key,
    };

    Kind kind = Kind::Move;
    /// In screen units.
    Vec2 position;
    /// Of the wheel, away from the player.
    float notches = 0;
    std::string text;
    Key key = Key::Enter;
};

}  // namespace plinth::engine
