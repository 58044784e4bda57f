#pragma once

#include "engine/scene/node.h"

namespace plinth {

/// Two layers of light rays that turn against each other behind a reward.
class RotationRaysCtrl final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Each call adds to the speed of the turning.
    void Open();
    void Close();

private:
    engine::Ref<engine::Node> _bgLight;
    engine::Ref<engine::Node> _fgLight;
};

}  // namespace plinth
