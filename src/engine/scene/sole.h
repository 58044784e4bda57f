#pragma once

#include <stdexcept>

namespace plinth::engine {

/// A class with at most one object at a time, which any code can reach while its owner keeps it.
template <class T>
class Sole {
public:
    Sole(const Sole&) = delete;
    Sole& operator=(const Sole&) = delete;

    static bool Exists() { return _current != nullptr; }
    static T& Current() {
        if (!_current) throw std::logic_error("That part of the engine is not running");
        return static_cast<T&>(*_current);
    }

protected:
    Sole() {
        if (_current) throw std::logic_error("That part of the engine is running already");
        _current = this;
    }
    ~Sole() { _current = nullptr; }

private:
    static inline Sole* _current = nullptr;
};

}  // namespace plinth::engine
