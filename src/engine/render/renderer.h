#pragma once

#include <span>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/pass.h"

namespace plinth::engine {

/// Turns a tree into passes for the device. It keeps its buffers from frame to frame, so each result is good until the
/// next call.
class Renderer {
public:
    /// The screen at that many pixels: a pass for each run of layers that one camera, or none, shows.
    std::span<const Pass> ComposeScreen(const Node& root, Vec2 pixels, Detail detail);
    /// What a camera sees, at the size of its target.
    std::span<const Pass> ComposeTarget(const Node& root, const Camera& camera, Detail detail);

private:
    /// Of a screen that many units large.
    void AddPass(std::span<const DrawOrder::Item* const> items, const Camera* camera, Vec2 pixels, Vec2 screen,
                 Detail detail);

    DrawOrder _order;
    std::vector<Pass> _passes;
    std::size_t _used = 0;
};

}  // namespace plinth::engine
