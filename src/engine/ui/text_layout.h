#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/render/fonts.h"

namespace plinth::engine {

/// All that decides where the letters of a text stand.
struct TextFormat {
    enum class Align { Left, Centre, Right };
    enum class VerticalAlign { Top, Middle, Bottom };

    bool operator==(const TextFormat&) const = default;

    Font font = Font::Body;
    float size = 40;
    Align align = Align::Centre;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    /// From baseline to baseline, as a multiple of the size.
    float lineSpacing = 1.2f;
    bool wrap = false;
    /// Gets smaller rather than leave a box that has an extent.
    bool shrink = true;
    /// Reads <color=#rrggbb> and </color>. Never for what a player has typed.
    bool tags = false;
    /// Gives every digit the width of the widest, so that a count keeps its place as it changes.
    bool evenDigits = false;
};

struct TextLayout {
    struct Letter {
        char32_t character = 0;
        /// Its start on the baseline.
        Vec2 pen;
        float advance = 0;
        /// From a tag.
        std::optional<Color> color;
    };

    /// Breaks lines where the rules of Unicode allow it, and in Chinese only between words.
    static TextLayout Of(std::string_view text, const TextFormat& format, const Rect& box, Fonts& fonts);
    /// Names and terms that a line splits only when one alone is wider than the line, in place of those before.
    /// A word that begins or ends with a letter of a script written with spaces counts only where it stands apart.
    /// Not while texts are laid out on other threads.
    static void KeepWhole(std::span<const std::string_view> words);

    /// Every character but the tags, blanks included.
    std::vector<Letter> letters;
    /// After shrinking.
    float size = 0;
    Vec2 extent;
    int lines = 0;
    /// Where a further letter would start.
    Vec2 end;
};

}  // namespace plinth::engine
