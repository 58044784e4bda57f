#pragma once

#include "engine/render/sprite_view.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"

namespace plinth {

/// Slides the picture of its own object sideways for ever.
class ScrollTexture final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Value("scrollSpeed", _scrollSpeed);
        fields.Link("rend", _renderer, ".");
    }

private:
    void OnFrame() override {
        const double widths = engine::Stage::Current().Time() * _scrollSpeed;
        _renderer->textureOffset = {static_cast<float>(std::fmod(widths, 1)), 0};
    }

    /// In widths of the picture a second.
    float _scrollSpeed = 0.5f;
    engine::Ref<engine::SpriteVisual> _renderer;
};

}  // namespace plinth
