#include "online/service/refusal.h"

#include <algorithm>

#include <fmt/core.h>

namespace plinth::online {

void TextLimit::Check(std::string_view text) const {
    if (text.size() < minBytes || text.size() > maxBytes) {
        throw Refusal(Status::BadRequest, fmt::format("{} must take {} to {} bytes", name, minBytes, maxBytes));
    }
    if (!allowsControls && std::ranges::any_of(text, [](unsigned char byte) { return byte < ' ' || byte == 0x7F; })) {
        throw Refusal(Status::BadRequest, fmt::format("{} must hold no control characters", name));
    }
}

}  // namespace plinth::online
