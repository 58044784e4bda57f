/*
 * Offers the application's version without exposing the macro behind it.
 */
#pragma once

#include <string_view>

namespace plinth {

std::string_view ApplicationVersion();

}  // namespace plinth
