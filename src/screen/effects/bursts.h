#pragma once

#include "engine/scene/node.h"

/// The interface's standard effects, each shown where a node is.
namespace plinth::MonoUtils {

/// The flash with which a card or a box is revealed.
void BurstFX(const engine::Node& where);
void BurstSmokeFX(const engine::Node& where);

}  // namespace plinth::MonoUtils
