#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace plinth {

/// A number that springs up from a hit and then goes back to its pool.
class HudFloatingText final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// `start` is a point of the world.
    void Play(engine::Vec2 start, std::string_view text, int fontSize, engine::Color fontColor);

private:
    engine::Ref<engine::Text> _text;
};

namespace FXCreator {

/// `position` is a point of the battle, and `fontColor` is 0xRRGGBBAA.
void FloatingDamage(engine::Node& parent, Vec3 position, std::string_view text, int fontSize, std::uint32_t fontColor);

}  // namespace FXCreator

}  // namespace plinth
