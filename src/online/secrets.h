#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace plinth::online {

/// That many unguessable bytes, in hexadecimal.
std::string RandomHex(std::size_t bytes);

/// A quick one-way hash in hexadecimal, for secrets that are too random to be guessed.
std::string Digest(std::string_view secret);

/// A salted hash that is slow on purpose, and takes 64 MB. Neither call may be made while others wait on a lock. Each
/// throws std::bad_alloc when the memory cannot be had.
std::string HashPassword(std::string_view password);
bool PasswordMatches(const std::string& hash, std::string_view password);

/// While one lives, the password hashes of its thread work in memory that it keeps from one to the next. Memory taken
/// from the system and given back for every hash would make each wait on a lock of the whole process, and every other
/// thread that maps memory or touches a new page wait on it in turn.
class KeptHashingMemory {
public:
    KeptHashingMemory();
    ~KeptHashingMemory();
    KeptHashingMemory(const KeptHashingMemory&) = delete;
    KeptHashingMemory& operator=(const KeptHashingMemory&) = delete;

    /// At least that many bytes, which stay this one's; null when the system has not so many. It is called from C,
    /// which nothing may be thrown through.
    std::uint8_t* Take(std::size_t bytes) noexcept;

private:
    std::unique_ptr<std::uint8_t[]> _memory;
    std::size_t _bytes = 0;
    KeptHashingMemory* _outer;
};

}  // namespace plinth::online
