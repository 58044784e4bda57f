/*
 * Returns the text that the build defines as PLINTH_VERSION.
 */
#include "front/app/version.h"

namespace plinth {

std::string_view ApplicationVersion() { return PLINTH_VERSION; }

}  // namespace plinth
