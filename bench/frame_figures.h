#pragma once

// Figures of frames that the game's benchmarks share.

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <numeric>
#include <vector>

#include "driver/driver.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/sdl/window.h"
#include "engine/ui/image.h"

namespace plinth::figures {

inline double Percentile99(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() * 99 / 100);
}

inline double Mean(const std::vector<double>& samples) {
    return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

/// Of the window's rows, from the top: those that lie wholly above a popup's panel, and those wholly below it, less a
/// margin for what it throws round itself.
struct Rows {
    float from = 0;
    float to = 0;
};
inline Rows Above(const engine::Node& panel, float margin = 0.05f) {
    const engine::Rect bounds = panel.ToWorld()(panel.Bounds());
    return {0, std::max(0.0f, 1 - engine::Screen::Bounds().FractionAt(bounds.max).y - margin)};
}
inline Rows Below(const engine::Node& panel, float margin = 0.05f) {
    const engine::Rect bounds = panel.ToWorld()(panel.Bounds());
    return {std::min(1.0f, 1 - engine::Screen::Bounds().FractionAt(bounds.min).y + margin), 1};
}

/// Of `frames` frames that `frame` draws, in how many those rows changed.
inline int FramesChanged(engine::Window& window, Rows rows, int frames, const std::function<void()>& frame) {
    std::vector<engine::Picture::Pixel> before;
    int changed = 0;
    for (int i = 0; i <= frames; ++i) {
        frame();
        const engine::Picture picture = window.ReadPixels();
        const auto row = [&](float share) {
            return picture.pixels.begin() +
                   static_cast<std::ptrdiff_t>(std::floor(share * static_cast<float>(picture.height))) * picture.width;
        };
        std::vector<engine::Picture::Pixel> seen(row(rows.from), row(rows.to));
        if (i > 0 && seen != before) ++changed;
        before = std::move(seen);
    }
    return changed;
}

/// The same with the popup stack's mask made clear meanwhile: dimmed, a small change beneath it often comes out as the
/// same pixels.
inline int FramesChangedUnderClearMask(engine::Driver& game, Rows rows, int frames,
                                       const std::function<void()>& frame) {
    auto& mask = game.Get<engine::Image>("PopupRoot/Mask");
    const float alpha = mask.color.a;
    mask.color.a = 0;
    const int changed = FramesChanged(game.TheWindow(), rows, frames, frame);
    mask.color.a = alpha;
    return changed;
}

/// Draws the stage as if no popup were up: the device keeps nothing from this frame for the next, and draws all that
/// lies under the mask anew.
inline void DrawAfresh(engine::Window& window, const engine::Node& root) {
    static engine::Renderer renderer;
    std::vector<engine::Pass> passes;
    std::ranges::copy(renderer.ComposeScreen(root, window.PixelSize(), window.SheetDetail()),
                      std::back_inserter(passes));
    for (engine::Pass& pass : passes) pass.covered = false;
    window.Draw(passes);
    window.WaitForDrawing();
}

/// In how many frames those rows change when every frame is drawn afresh: what the screen beneath a popup really does
/// there, for the figures of the frames drawn as ever to be read against. `step` plays one frame without drawing it.
inline int FramesChangedDrawnAfresh(engine::Driver& game, Rows rows, int frames, const std::function<void()>& step) {
    return FramesChanged(game.TheWindow(), rows, frames, [&] {
        step();
        DrawAfresh(game.TheWindow(), game.TheStage().Root());
    });
}

}  // namespace plinth::figures
