#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include "online/wire.h"

namespace plinth::online {

/// Ends a request with an error for the caller. Whatever its transaction had changed is undone.
class Refusal : public std::runtime_error {
public:
    Refusal(Status refusalStatus, const std::string& reason) : std::runtime_error(reason), status(refusalStatus) {}

    Status status;
};

inline void Require(bool holds, Status status, const char* reason) {
    if (!holds) throw Refusal(status, reason);
}

/// What the service accepts for one kind of text.
struct TextLimit {
    std::string_view name;
    std::size_t minBytes = 0;
    std::size_t maxBytes = 0;
    bool allowsControls = false;

    /// Throws a Refusal, which never quotes the text.
    void Check(std::string_view text) const;
};

}  // namespace plinth::online
