#pragma once

#include <optional>
#include <string_view>

#include "engine/geometry.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/component.h"

namespace plinth::engine {

class Painter;

/// What a node hands down to its children while a frame is put together.
struct DrawState {
    Affine toWorld;
    /// The node's rectangle in its own space.
    Rect bounds;
    Color tint;
    /// In the world.
    std::optional<Rect> clip;
    SortingLayer layer;
    int order = 0;
    float depth = 0;
};

/// A component that has a place in the drawing order, where it may paint, catch touches or change how others look.
class Drawable : public Component {
public:
    void Describe(Fields& fields) override;
    Drawable* AsDrawable() final { return this; }

    /// Changes the state for all of its node and all below that.
    virtual void Style(DrawState& state) const;
    virtual void Paint(Painter&) {}
    /// Whether a touch at that point of its node's space goes no further down the drawing order.
    virtual bool Catches(Vec2, const DrawState&) const { return false; }

    void SetLayer(std::string_view name) { layer = SortingLayer::Named(name); }

    /// For its node and all below; inherited when empty.
    std::optional<SortingLayer> layer;
    std::optional<int> order;
};

/// Gives a subtree a layer and an order, and nothing else.
class Layer final : public Drawable {};

/// Hides whatever leaves its node's rectangle, from the eye and from the finger.
class Clip final : public Drawable {
public:
    void Style(DrawState& state) const override;
};

/// Marks a mask: what is drawn before it, and the mask itself, lie under what follows, and are drawn only where that
/// leaves them seen.
class Backdrop final : public Drawable {};

/// Something to be seen.
class Visual : public Drawable {
public:
    void Describe(Fields& fields) override;

    Color color;
};

}  // namespace plinth::engine
