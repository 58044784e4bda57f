#pragma once

// Figures of frames that the game's benchmarks share.

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/sdl/window.h"

namespace plinth::figures {

inline double Percentile99(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() * 99 / 100);
}

inline double Mean(const std::vector<double>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

/// The share of the window's rows that lie wholly above a popup's panel, less a margin for what it throws round itself.
inline float ShareAbove(const engine::Node& panel, float margin = 0.05f) {
    const engine::Rect bounds = panel.ToWorld()(panel.Bounds());
    return std::max(0.0f, 1 - engine::Screen::Bounds().FractionAt(bounds.max).y - margin);
}

/// Of `frames` frames that `frame` draws, in how many that share of the window's rows, from the top, changed.
inline int FramesChanged(engine::Window& window, float share, int frames, const std::function<void()>& frame) {
    std::vector<engine::Picture::Pixel> before;
    int changed = 0;
    for (int i = 0; i <= frames; ++i) {
        frame();
        const engine::Picture picture = window.ReadPixels();
        const auto rows = static_cast<std::ptrdiff_t>(std::floor(share * static_cast<float>(picture.height)));
        std::vector<engine::Picture::Pixel> top(picture.pixels.begin(), picture.pixels.begin() + rows * picture.width);
        if (i > 0 && top != before) ++changed;
        before = std::move(top);
    }
    return changed;
}

}  // namespace plinth::figures
