#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace plinth {

struct NotifyHint;

/// A line of text that rises over the screen and then goes back to its pool.
class FloatingHint final : public engine::Component {
public:
    /// Plays one from the pool under the scene's "Canvas". Its size and duration are the template's.
    static void Float(const NotifyHint& hint);

    void Describe(engine::Fields& fields) override;
    void Play();

    std::string text;
    int size = 0;
    /// 0xRRGGBBAA.
    std::uint32_t color = 0;
    float startY = 0;
    float endY = 0;
    /// In seconds.
    float duration = 1;
    /// Whether it also fades in and pops in size.
    bool flash = false;
};

}  // namespace plinth
