#pragma once

#include "engine/scene/node.h"

namespace plinth {

/// Spins a picture, its own unless the template names another, for as long as it is shown.
class Waiting final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnFixedStep() override;

    engine::Ref<engine::Node> _image;
};

}  // namespace plinth
