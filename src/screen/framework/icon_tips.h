#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace plinth::engine {
class Image;
class Text;
}  // namespace plinth::engine

namespace plinth {

struct CardTableData;

/// A scene's tooltip, shown while a finger rests on an icon.
class IconTips final : public engine::Component {
public:
    static constexpr float SHOW_DURATION = 0.2f;

    /// That of the running scene. Throws std::logic_error in a scene without one.
    static IconTips& Instance();

    void Describe(engine::Fields& fields) override;

    /// `position` is a point of the canvas. Component::Hide puts the tooltip away.
    void Show(engine::Vec2 position, std::string_view title, std::string_view content,
              engine::SpriteRef sprite = nullptr, engine::Vec2 spriteSize = {});
    /// With the card's statue over the icon.
    void Show(engine::Vec2 position, std::string_view title, std::string_view content, engine::SpriteRef sprite,
              engine::Vec2 spriteSize, const CardTableData& cardTableData, float localScale, float photoOffsetY);

private:
    void OnCreated() override;
    void ShowContents(bool shown);

    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _content;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _photo;
    /// Points at what the tooltip is about, also when the box had to move aside.
    engine::Ref<engine::Node> _tail;
    /// As laid out: the box itself is narrower while it grows.
    float _fullWidth = 0;
    engine::Tween _growth;
};

}  // namespace plinth
