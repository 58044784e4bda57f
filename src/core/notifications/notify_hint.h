#pragma once

#include <cstdint>
#include <string>

#include "core/notifications/notification_center.h"

namespace plinth {

/// A line of text to float up the screen.
struct NotifyHint {
    std::string text;
    /// 0 keeps the size that the hint's template has.
    int size = 0;
    /// 0xRRGGBBAA.
    std::uint32_t color = 0xF00000FF;
    float startY = -128;
    float endY = 128;
    /// In seconds.
    float duration = 1;
    bool flash = false;
};

inline void PostHint(std::string text) { Post(NotificationName::NotifyHint, NotifyHint{.text = std::move(text)}); }

}  // namespace plinth
