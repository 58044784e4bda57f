#pragma once

#include "battle/entities/decoration.h"
#include "battle/entities/entity_handle.h"
#include "engine/render/sprite_view.h"

namespace plinth {

/// Shows the sprite of its template, and that sprite's shadow, where a decoration stands.
class MonoDecoration final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Attach(const Decoration& decoration, engine::SpriteView& shadow);

private:
    void OnFixedStep() override;

    engine::Ref<engine::SpriteView> _decorationRender;
    EntityHandle<Decoration> _decoration;
};

}  // namespace plinth
