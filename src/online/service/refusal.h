#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "online/wire.h"

namespace plinth::online {

/// Ends a request with an error for the caller. Whatever its transaction had changed is undone.
class Refusal : public std::runtime_error {
public:
    Refusal(Status refusalStatus, const std::string& reason, std::string_view refusalCode = {},
            std::optional<int> callersBalance = std::nullopt, std::optional<int> lastPurchaseVoid = std::nullopt)
        : std::runtime_error(reason),
          status(refusalStatus),
          code(refusalCode),
          balance(callersBalance),
          purchase(lastPurchaseVoid) {}

    Status status;
    /// Given where the caller's program has to tell this refusal from others, or from a failure on the way.
    std::string code;
    std::optional<int> balance;
    std::optional<int> purchase;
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
