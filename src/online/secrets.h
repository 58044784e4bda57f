#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace plinth::online {

/// That many unguessable bytes, in hexadecimal.
std::string RandomHex(std::size_t bytes);

/// A quick one-way hash in hexadecimal, for secrets that are too random to be guessed.
std::string Digest(std::string_view secret);

/// A salted hash that is slow on purpose, and takes 64 MB. Neither call may be made while others wait on a lock.
std::string HashPassword(std::string_view password);
bool PasswordMatches(const std::string& hash, std::string_view password);

}  // namespace plinth::online
