#pragma once

#include "engine/scene/fields.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace plinth {

/// The parts of one row of a damage meter, for its owner to fill.
class DamageMeterItem final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Link("Icon", Icon);
        fields.Link("Number", Number);
        fields.Link("Damage", Damage);
        fields.Link("Bar", Bar);
    }

    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> Number;
    engine::Ref<engine::Text> Damage;
    engine::Ref<engine::Node> Bar;
};

}  // namespace plinth
