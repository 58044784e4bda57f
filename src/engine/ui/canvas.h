#pragma once

#include "engine/render/drawable.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace plinth::engine {

/// The top of an interface: makes its node the size of the screen, whatever the window's shape.
class Canvas final : public Drawable {
    void OnAttached() override { Object().size = Screen::Size(); }
    void OnLayout() override { Object().size = Screen::Size(); }
};

}  // namespace plinth::engine
