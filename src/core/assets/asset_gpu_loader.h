#pragma once

#include "engine/render/camera.h"

namespace plinth {

/// Draws what its camera sees where nobody looks, which brings those pictures to the graphics device ahead of need.
class AssetGPULoader final : public engine::Component {
public:
    /// The object has to be in the camera's view.
    void PreLoadObject(const engine::Node& object) const { SnapshotObject(object); }
    void SnapshotObject(const engine::Node& object) const;

private:
    void Describe(engine::Fields& fields) override;
    void OnCreated() override;

    engine::Ref<engine::Camera> _activeCamera;
};

}  // namespace plinth
