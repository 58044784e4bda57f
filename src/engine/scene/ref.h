#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace plinth::engine {

/// What a handle compares itself with. Its memory is never freed, so a handle may outlive anything.
struct Generations {
    std::uint32_t life = 0;
    std::uint32_t lease = 0;
};

/// Something that handles can point to.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    const Generations& CurrentGenerations() const { return *_generations; }

protected:
    Tracked();
    ~Tracked();

    void ExpireLeases() { ++_generations->lease; }

private:
    Generations* _generations;
};

[[noreturn]] void FailOnEmptyHandle();

/// A pointer that knows when it has gone stale. Following an empty one throws std::logic_error.
template <class T, std::uint32_t Generations::*Generation>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& target) : Handle(&target) {}
    Handle(T* target) : _target(target) {
        if (!target) return;
        _current = &(target->CurrentGenerations().*Generation);
        _expected = *_current;
    }
    template <class U, std::uint32_t Generations::*Other>
    requires std::convertible_to<U*, T*> Handle(const Handle<U, Other>& other) : Handle(other.Get()) {}

    T* Get() const { return _current && *_current == _expected ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) FailOnEmptyHandle();
        return *_target;
    }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    const std::uint32_t* _current = nullptr;
    std::uint32_t _expected = 0;
};

/// Reads as empty once its node or component is gone, which is at the end of the frame that destroys it.
template <class T>
using Ref = Handle<T, &Generations::life>;

/// For what is borrowed from a pool: reads as empty from the moment its node is given back or told to be destroyed.
template <class T>
using Lease = Handle<T, &Generations::lease>;

}  // namespace plinth::engine
