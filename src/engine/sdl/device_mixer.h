#pragma once

#include <memory>

#include "engine/audio/mixer.h"

namespace plinth::engine {

/// The mixer of the default audio device, or a silent one when there is none.
std::unique_ptr<Mixer> OpenDeviceMixer();

}  // namespace plinth::engine
