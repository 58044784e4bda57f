#pragma once

#include <span>
#include <vector>

#include "engine/render/drawable.h"

namespace plinth::engine {

/// The running drawables of a tree from the back to the front: by layer, order, depth and place in the tree.
class DrawOrder {
public:
    struct Item {
        Drawable* drawable = nullptr;
        DrawState state;
    };

    /// The result is good until the tree changes or this is called again.
    std::span<const Item* const> Collect(const Node& root);

private:
    void Visit(const Node& node, const DrawState& parent);

    std::vector<Item> _items;
    std::vector<const Item*> _sorted;
};

}  // namespace plinth::engine
