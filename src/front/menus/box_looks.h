#pragma once

#include <string>

#include "data/model/box.h"
#include "engine/render/sprite.h"

// What the slots and the popups show alike of a box.
namespace plinth {

engine::SpriteRef BoxPicture(int boxEntry);
/// A clock once its countdown has been started, and a lock before.
engine::SpriteRef BoxTimeIcon(const Box& box);
/// The time left as "01:59:07" once its countdown has been started, and the whole hours that it takes before.
std::string BoxTimeText(const Box& box, Clock::Ticks now);

inline bool IsDue(const Box& box, Clock::Ticks now) { return box.Unlocked && now >= box.OpenTimestamp; }

}  // namespace plinth
