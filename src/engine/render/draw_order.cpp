/*
 * Flattens a node tree into a list from back to front. Visit goes from parent to child, folding
 * each node's transform, opacity and depth into the state it hands down, and Collect then sorts
 * pointers to what was gathered.
 */
#include "engine/render/draw_order.h"

#include <tuple>

#include "engine/scene/node.h"

namespace plinth::engine {

std::span<const DrawOrder::Item* const> DrawOrder::Collect(const Node& root) {
    _items.clear();
    Visit(root, {.layer = SortingLayer::Default()});

    _sorted.clear();
    // Pointers are taken once Visit is done, as a growing _items would move what they point to.
    for (const Item& item : _items) _sorted.push_back(&item);
    // Depth is compared the other way round, so the greater depth comes first, further back.
    std::ranges::stable_sort(_sorted, [](const Item* a, const Item* b) {
        return std::tie(a->state.layer.index, a->state.order, b->state.depth) <
               std::tie(b->state.layer.index, b->state.order, a->state.depth);
    });
    return _sorted;
}

void DrawOrder::Visit(const Node& node, const DrawState& parent) {
    DrawState state = parent;
    state.toWorld = parent.toWorld * node.ToParent(parent.bounds);
    state.bounds = node.BoundsWithin(parent.bounds);
    state.tint.a *= node.opacity;
    state.depth += node.depth;

    const std::size_t first = _items.size();
    for (const auto& component : node.OwnedComponents()) {
        Drawable* drawable = component->IsRunning() ? component->AsDrawable() : nullptr;
        if (!drawable) continue;
        drawable->Style(state);
        _items.push_back({drawable});
    }
    // Set only after all of the node's drawables have styled the state, so a later one also
    // changes those before it.
    for (Item& item : std::span(_items).subspan(first)) item.state = state;

    for (const auto& child : node.OwnedChildren())
        if (child->IsActive()) Visit(*child, state);
}

}  // namespace plinth::engine
