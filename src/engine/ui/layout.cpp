/*
 * Sizes and places the shown children of a node in a line or a grid. Arrange first lets the
 * children that hug their content find their size, then hands over to Place, which differs by
 * layout. Place works out the length it needs and passes it to Room, which may resize the node,
 * and only then positions the children with Put. Coordinates grow upwards, so rows and columns run
 * towards lower y.
 */
#include "engine/ui/layout.h"

#include "engine/scene/fields.h"
#include "engine/ui/text.h"

namespace plinth::engine {
namespace {

// Adds the difference, since size and extent need not be equal: with a size of -20 and bounds 300
// long, asking for 200 gives a size of -120.
void SetExtent(Node& node, int axis, float length) { node.size[axis] += length - node.Bounds().Size()[axis]; }

/// The top left corner of something of that size, put in `room` as `align` says.
Vec2 TopLeft(const Rect& room, Vec2 size, Vec2 align) {
    return room.min + (room.Size() - size) * align + Vec2{0, size.y};
}

}  // namespace

void Layout::Describe(Fields& fields) {
    fields.Value("padding", padding);
    fields.Value("align", align);
    fields.Value("hug", hug);
}

void Layout::Arrange() {
    std::vector<Node*> children = Object().Children();
    std::erase_if(children, [](const Node* child) { return !child->IsShown(); });
    // Inner sizes must be final before Place measures them. A layout that does not hug is left
    // out, as arranging it would not change its own size.
    for (Node* child : children) {
        if (auto* text = child->Find<Text>()) text->Hug();
        if (auto* layout = child->Find<Layout>(); layout && layout->hug) layout->Arrange();
    }
    Place(children);
}

Rect Layout::Room(int axis, float length) const {
    // The node is resized before its bounds are read, so the room returned already has the new
    // length.
    if (hug) SetExtent(Object(), axis, length + padding.Total()[axis]);
    return padding.Shrink(Object().Bounds());
}

void Layout::Put(Node& child, Vec2 topLeft) const {
    const Rect bounds = child.Bounds();
    // With the position cleared, ToParent yields only the offset that remains without it. The old
    // position would otherwise be subtracted from the new one.
    child.position = {};
    child.position = topLeft - Vec2{bounds.min.x, bounds.max.y} - child.ToParent(Object().Bounds()).origin;
}

void LineLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Value("spacing", spacing);
    fields.Value("squeeze", squeeze);
}

void LineLayout::Place(std::span<Node* const> children) {
    const auto count = static_cast<float>(children.size());
    float length = spacing * std::max(count - 1, 0.0f);
    // Three children with a spacing of 10 in 320 units have 300 to share, so a squeeze of 120
    // gives them 100 each.
    const float share = children.empty() ? 0 : (padding.Shrink(Object().Bounds()).Size()[_axis] - length) / count;
    for (Node* child : children) {
        if (squeeze) SetExtent(*child, _axis, std::min(*squeeze, share));
        length += child->Bounds().Size()[_axis];
    }

    const Rect room = Room(_axis, length);
    float along = TopLeft(room, {length, length}, align)[_axis];
    for (Node* child : children) {
        const Vec2 size = child->Bounds().Size();
        Vec2 corner = TopLeft(room, size, align);
        corner[_axis] = along;
        Put(*child, corner);
        // TopLeft gives the upper edge, so a column steps down from there while a row steps right.
        along += (size[_axis] + spacing) * (_axis == 0 ? 1 : -1);
    }
}

void GridLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Value("cell", cell);
    fields.Value("spacing", spacing);
    fields.Value("columns", columns);
}

void GridLayout::Place(std::span<Node* const> children) {
    const Vec2 pitch = cell + spacing;
    // The last cell in a row needs no spacing after it, so one is added to the width: 320 units
    // hold three cells of 100 spaced by 10, as 330 / 110. The small extra keeps rounding from
    // losing a cell that just fits.
    const float fitting = (padding.Shrink(Object().Bounds()).Size().x + spacing.x + 0.01f) / std::max(pitch.x, 1.0f);
    const int perRow = columns > 0 ? columns : std::max(1, static_cast<int>(fitting));
    const auto count = static_cast<int>(children.size());
    const int rows = (count + perRow - 1) / perRow;

    const float height = std::max(rows * pitch.y - spacing.y, 0.0f);
    const Rect room = Room(1, height);
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        // Each row is aligned by its own width, so a short last row may be centred.
        const float width = std::min(perRow, count - row * perRow) * pitch.x - spacing.x;
        for (const int axis : {0, 1}) SetExtent(*children[i], axis, cell[axis]);
        Put(*children[i], TopLeft(room, {width, height}, align) + Vec2{(i % perRow) * pitch.x, -row * pitch.y});
    }
}

}  // namespace plinth::engine
