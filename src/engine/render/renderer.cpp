#include "engine/render/renderer.h"

#include "engine/render/painter.h"
#include "engine/render/screen.h"

namespace plinth::engine {
namespace {

/// A view that is to be blurred is drawn small, and at one size, so the blur is cheap and alike in every window. A
/// screen of another shape is squeezed into it, and stretched back with the blur.
constexpr Vec2 kBlurredSize = kScreenSize / 4;

}  // namespace

std::span<const Pass> Renderer::ComposeScreen(const Node& root, Vec2 pixels, Detail detail) {
    _used = 0;
    auto items = _order.Collect(root);
    // A pass ends with the last mask, so that the device can tell what lies under it from what lies over it.
    Backdrop* mask = nullptr;
    auto covered = items.begin();
    for (auto item = items.begin(); item != items.end(); ++item) {
        if (auto* backdrop = dynamic_cast<Backdrop*>((*item)->drawable)) {
            mask = backdrop;
            covered = item + 1;
        }
    }

    while (!items.empty()) {
        const Camera* camera = Camera::Showing(items.front()->state.layer);
        auto end = items.begin();
        while (end != items.end() && Camera::Showing((*end)->state.layer) == camera)
            end =
                std::ranges::upper_bound(items, (*end)->state.layer, {}, [](auto* item) { return item->state.layer; });
        if (mask && items.begin() < covered && covered < end) end = covered;
        AddPass({items.begin(), end}, camera, pixels, Screen::Size(), detail);
        if (mask && end == covered) _passes[_used - 1].covered = true;
        items = {end, items.end()};
    }
    return std::span(_passes).first(_used);
}

std::span<const Pass> Renderer::ComposeTarget(const Node& root, const Camera& camera, Detail detail) {
    std::vector<const DrawOrder::Item*> seen;
    for (const DrawOrder::Item* item : _order.Collect(root))
        if (camera.Sees(item->state.layer)) seen.push_back(item);
    _used = 0;
    const Vec2 pixels = camera.target->Size();
    AddPass(seen, &camera, pixels, Vec2{pixels.x / pixels.y, 1} * kScreenSize.y, detail);
    return std::span(_passes).first(_used);
}

void Renderer::AddPass(std::span<const DrawOrder::Item* const> items, const Camera* camera, Vec2 pixels, Vec2 screen,
                       Detail detail) {
    if (_used == _passes.size()) _passes.emplace_back();
    Pass& pass = _passes[_used++];
    pass.blur = camera ? camera->blur : 0;
    pass.covered = false;
    pass.size = pass.blur > 0 ? kBlurredSize : pixels;
    pass.vertices.clear();
    pass.batches.clear();

    const Vec2 scale = pass.size / screen;
    const Affine screenToPixels{{scale.x, 0}, {0, -scale.y}, pass.size / 2};
    Painter painter(pass, camera ? screenToPixels * camera->WorldToScreen() : screenToPixels, Halvings(detail));
    for (const DrawOrder::Item* item : items) {
        painter.Begin(item->state);
        item->drawable->Paint(painter);
    }
}

}  // namespace plinth::engine
