#pragma once

#include <cstdint>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace plinth::engine {
class Image;
}

namespace plinth {

struct CardTableData;

/// The sound of every button.
void PlayClick();
/// A picture of the interface sheet, or null.
engine::SpriteRef UiSprite(std::string_view name);

namespace MonoUtils {

/// Colours travel in notifications and tables as 0xRRGGBBAA.
std::uint32_t ColorToValue(engine::Color color);
constexpr engine::Color ValueToColor(std::uint32_t value) { return engine::Color::Unpack(value); }

/// `rectangle` is the canvas or anything on it.
inline engine::Vec2 ScreenPointToLocalPointInCanvas(const engine::Node& rectangle, engine::Vec2 screenPoint) {
    return rectangle.WorldToLocal(screenPoint);
}
inline bool RectangleContainsScreenPoint(const engine::Node& rectangle, engine::Vec2 screenPoint) {
    return rectangle.Contains(screenPoint);
}
/// Where the rectangle shows on the screen, upright round it.
inline engine::Rect RectangleOnScreen(const engine::Node& rectangle) { return rectangle.ToWorld()(rectangle.Bounds()); }

/// Moves a box, which is anchored to the centre of its canvas, sideways until it clears the edges of the screen.
void ScreenBoundaryConstraint(engine::Node& box);

/// Shows the card's statue standing on the image's position. Changes nothing when the statue has no picture.
void SetStatueSprite(engine::Image& photo, const CardTableData& cardTableData, float localScale);

}  // namespace MonoUtils
}  // namespace plinth
