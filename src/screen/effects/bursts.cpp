/*
 * Spawns effect templates at a node's place in the world and starts them. The position is read
 * once, so an effect does not follow a node that moves afterwards.
 */
#include "screen/effects/bursts.h"

#include "core/assets/asset_loader.h"
#include "core/settings/names.h"
#include "screen/effects/frames_animation.h"
#include "screen/effects/sprite_particle_system.h"

namespace plinth::MonoUtils {
namespace {

void Emit(std::string_view name, engine::Vec2 at) {
    auto& emitter = AssetLoader::Spawn<SpriteParticleSystem>({AssetInfoKey::FXTemplates, name});
    emitter.EmitterPosition = {at.x, at.y, 0};
    emitter.Play();
}

}  // namespace

void BurstFX(const engine::Node& where) {
    // No handle is kept: a FramesAnimation that does not loop destroys itself after its pass.
    auto& flash = AssetLoader::Spawn<FramesAnimation>({AssetInfoKey::FXTemplates, AssetName::BurstFA});
    flash.Object().SetWorldPosition(where.WorldPosition());
    flash.Play();
    Emit(AssetName::BurstSPS, where.WorldPosition());
}

void BurstSmokeFX(const engine::Node& where) { Emit(AssetName::BurstSmokeSPS, where.WorldPosition()); }

}  // namespace plinth::MonoUtils
