#pragma once

#include "engine/scene/node.h"
#include "screen/effects/sprite_particle_system.h"

namespace plinth {

/// Moves an emitter of the interface to where a node is.
inline void PlaceEmitter(SpriteParticleSystem& emitter, const engine::Node& where) {
    const engine::Vec2 point = where.WorldPosition();
    emitter.EmitterPosition = {point.x, point.y, 0};
}

inline void PlayEmitterAt(SpriteParticleSystem& emitter, const engine::Node& where) {
    PlaceEmitter(emitter, where);
    emitter.Play();
}

}  // namespace plinth
