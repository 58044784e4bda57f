#include "online/service/refusal.h"

#include <fmt/core.h>

#include "base/text.h"

namespace plinth::online {
namespace {

/// Control characters, and the marks that turn the direction of the text after them, so that what a player sees
/// need not be what was written.
bool IsControl(char32_t character) {
    return character < U' ' || (character >= U'\x7F' && character <= U'\x9F') ||
           (character >= U'\u202A' && character <= U'\u202E') || (character >= U'\u2066' && character <= U'\u2069');
}

bool HoldsControls(std::string_view text) {
    while (!text.empty()) {
        if (IsControl(TakeCodePoint(text))) return true;
    }
    return false;
}

}  // namespace

void TextLimit::Check(std::string_view text) const {
    if (text.size() < minBytes || text.size() > maxBytes) {
        throw Refusal(Status::BadRequest, fmt::format("{} must take {} to {} bytes", name, minBytes, maxBytes));
    }
    if (!allowsControls && HoldsControls(text)) {
        throw Refusal(Status::BadRequest, fmt::format("{} must hold no control characters", name));
    }
}

}  // namespace plinth::online
