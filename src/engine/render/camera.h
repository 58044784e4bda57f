#pragma once

#include <memory>
#include <span>

#include "engine/geometry.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/surface.h"
#include "engine/scene/component.h"

namespace plinth::engine {

/// Shows a range of layers as seen from its node. The layers that no camera claims are drawn in screen units.
class Camera final : public Component {
public:
    /// The first camera that draws to the screen, or null.
    static Camera* Main();
    /// The running camera that draws that layer to the screen, or null.
    static const Camera* Showing(SortingLayer layer);

    void Describe(Fields& fields) override;

    bool Sees(SortingLayer layer) const;
    Affine WorldToScreen() const;
    Vec2 ScreenToWorld(Vec2 point) const { return WorldToScreen().Inverse()(point); }

    /// Half the height of what it sees of the screen's safe part, in world units.
    float halfHeight = kScreenSize.y / 2;
    /// When set, a screen taller than that comes closer rather than see more than this height of the world.
    std::optional<float> tallest;
    std::optional<SortingLayer> firstLayer;
    std::optional<SortingLayer> lastLayer;
    /// The number of blurring passes, each wider than the last. A blurred view hides the layers behind it.
    int blur = 0;
    /// When set, it leaves the screen alone and draws here on Engine::Render.
    std::shared_ptr<RenderTarget> target;

private:
    void OnCreated() override;
    void OnDestroyed() override;
};

}  // namespace plinth::engine
