#pragma once

#include "base/bytes.h"

namespace plinth {

/// The PNG file of a picture given as red, green, blue and alpha bytes.
Bytes PngFile(unsigned width, unsigned height, ByteView rgba);

}  // namespace plinth
