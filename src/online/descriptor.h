/*
 * Holds a descriptor number and closes it on destruction; ownership can be moved but not copied,
 * and a negative number means that nothing is held.
 */
#pragma once

#include <utility>

#include <unistd.h>

namespace plinth::online {

/// Owns an open file or socket.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : _number(number) {}
    Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
    // The parameter leaves with the old number, and its destructor closes it.
    Descriptor& operator=(Descriptor other) noexcept {
        std::swap(_number, other._number);
        return *this;
    }
    ~Descriptor() {
        if (IsOpen()) ::close(_number);
    }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

}  // namespace plinth::online
