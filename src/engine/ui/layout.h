#pragma once

#include <optional>
#include <span>

#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace plinth::engine {

/// Places the shown children of its node before every drawing. It goes by their rectangles, not their scale.
class Layout : public Component {
public:
    void Describe(Fields& fields) override;

    /// Places them now, for code that needs the result at once.
    void Arrange();

    Insets padding;
    /// Where they go in room that is to spare, as fractions from the bottom left.
    Vec2 align{0.5f, 0.5f};
    /// Its node takes the length that they need: for a grid, the height.
    bool hug = false;

protected:
    virtual void Place(std::span<Node* const> children) = 0;

    /// What is inside the padding, after hugging `length` along `axis`.
    Rect Room(int axis, float length) const;
    /// Moves the child so that its top left corner lies there.
    void Put(Node& child, Vec2 topLeft) const;

private:
    void OnLayout() override { Arrange(); }
};

/// One after another along an axis.
class LineLayout : public Layout {
public:
    void Describe(Fields& fields) override;

    float spacing = 0;
    /// Gives all the same length: this, or less if they would not fit.
    std::optional<float> squeeze;

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    void Place(std::span<Node* const> children) override;

    int _axis;
};

class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Row by row from the top left, each child at the size of a cell.
class GridLayout final : public Layout {
public:
    GridLayout() { align = {0, 1}; }

    void Describe(Fields& fields) override;

    Vec2 cell{100, 100};
    Vec2 spacing;
    /// With 0, as many as fit.
    int columns = 0;

private:
    void Place(std::span<Node* const> children) override;
};

}  // namespace plinth::engine
