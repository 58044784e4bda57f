/*
 * Renders the active camera into its own 512 by 512 target, set on creation; the node passed in
 * does not affect what is drawn.
 */
#include "core/assets/asset_gpu_loader.h"

#include "engine/engine.h"
#include "engine/scene/fields.h"

namespace plinth {

void AssetGPULoader::SnapshotObject(const engine::Node&) const { engine::Engine::Current().Render(*_activeCamera); }

void AssetGPULoader::Describe(engine::Fields& fields) { fields.Link("ActiveCamera", _activeCamera); }

void AssetGPULoader::OnCreated() { _activeCamera->target = std::make_shared<engine::RenderTarget>(512, 512); }

}  // namespace plinth
