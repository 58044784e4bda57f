#pragma once

#include "engine/render/sprite_view.h"

namespace plinth {

/// Leaves fading images of a spinning projectile along its way.
class MonoMoonGlaive final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnFixedStep() override;

    engine::Ref<engine::SpriteView> _body;
    engine::Ref<engine::SpriteView> _tail;
    int _stepsSinceTail = 0;
};

}  // namespace plinth
