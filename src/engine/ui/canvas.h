#pragma once

#include "engine/render/drawable.h"
#include "engine/scene/node.h"

namespace plinth::engine {

/// The top of an interface: makes its node the size of the screen.
class Canvas final : public Drawable {
    void OnAttached() override { Object().size = kScreenSize; }
};

}  // namespace plinth::engine
