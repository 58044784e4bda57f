#pragma once

#include "online/wire.h"

namespace plinth::online {

/// A way to the service.
class Transport {
public:
    virtual ~Transport() = default;

    /// Waits for the answer. May throw, which counts as a failed call.
    virtual Response Send(const Request& request) = 0;

    /// From another thread: makes the Send in progress, and all later ones, give up as soon as they can.
    virtual void Close() {}
};

}  // namespace plinth::online
