#pragma once

// Figures of frames that the game's benchmarks share.

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

#include "driver/driver.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/surface.h"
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

/// Those rows of a picture.
inline std::vector<engine::Picture::Pixel> RowsOf(const engine::Picture& picture, Rows rows) {
    const auto row = [&](float share) {
        return picture.pixels.begin() +
               static_cast<std::ptrdiff_t>(std::floor(share * static_cast<float>(picture.height))) * picture.width;
    };
    return {row(rows.from), row(rows.to)};
}

/// Of `frames` frames that `frame` draws, in how many those rows changed.
inline int FramesChanged(engine::Window& window, Rows rows, int frames, const std::function<void()>& frame) {
    std::vector<engine::Picture::Pixel> before;
    int changed = 0;
    for (int i = 0; i <= frames; ++i) {
        frame();
        std::vector<engine::Picture::Pixel> seen = RowsOf(window.ReadPixels(), rows);
        if (i > 0 && seen != before) ++changed;
        before = std::move(seen);
    }
    return changed;
}

/// In how many of the frames those rows changed: as drawn in the window, and as the same frames drawn afresh, as if no
/// popup were up, into a picture that the device keeps nothing for. What lies beneath a popup may move in spells, so
/// the two are told from the same frames.
struct Changes {
    int drawn = 0;
    int afresh = 0;
};
inline Changes FramesChangedAlsoAfresh(engine::Driver& game, Rows rows, int frames,
                                       const std::function<void()>& frame) {
    engine::Window& window = game.TheWindow();
    engine::Renderer renderer;
    const auto target = std::make_shared<engine::RenderTarget>(static_cast<int>(window.PixelSize().x),
                                                               static_cast<int>(window.PixelSize().y));
    std::vector<engine::Pass> passes;
    Changes changes;
    std::vector<engine::Picture::Pixel> drawnBefore;
    std::vector<engine::Picture::Pixel> afreshBefore;
    for (int i = 0; i <= frames; ++i) {
        frame();
        std::vector<engine::Picture::Pixel> drawn = RowsOf(window.ReadPixels(), rows);
        const auto composed = renderer.ComposeScreen(game.TheStage().Root(), window.PixelSize(), window.SheetDetail());
        passes.assign(composed.begin(), composed.end());
        for (engine::Pass& pass : passes) pass.covered = false;
        window.DrawInto(*target, passes);
        std::vector<engine::Picture::Pixel> afresh = RowsOf(window.ReadPixels(*target), rows);
        if (i > 0) {
            changes.drawn += drawn != drawnBefore;
            changes.afresh += afresh != afreshBefore;
        }
        drawnBefore = std::move(drawn);
        afreshBefore = std::move(afresh);
    }
    return changes;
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

}  // namespace plinth::figures
