#pragma once

#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "engine/render/glyph_atlas.h"
#include "engine/scene/sole.h"

namespace plinth::engine {

class Typeface;

/// A character that a font lacks comes from the body font, or else from the Chinese one.
enum class Font { Body, Display };

/// The measures and pictures of all characters. Measures are in ems and unhinted, so a text breaks alike at any size.
class Fonts final : public Sole<Fonts> {
public:
    /// Throws std::runtime_error, naming the file and its package, when a font is missing.
    Fonts();
    ~Fonts();

    /// From the pen at `character` to the pen at `next`, which is 0 at the end.
    float Advance(Font font, char32_t character, char32_t next);
    /// At `size` pixels to an em, grown all round by `grow` ems, with the pen that far into a pixel.
    const GlyphQuad& Cut(Font font, char32_t character, float size, float grow, float pixelFraction);

    /// Starts the atlas afresh if it has grown large. Call it between frames.
    void Tidy();
    /// Changes when quads from before are no longer good.
    int Generation() const { return _generation; }
    /// How many glyphs the atlas holds.
    std::size_t CutCount() const { return _quads.size(); }

private:
    struct Face {
        std::unique_ptr<Typeface> typeface;
        /// Ems that its glyphs are grown by, to match the weight of the others.
        float embolden = 0;
    };
    struct Glyph {
        const Face* face = nullptr;
        char32_t character = 0;
        float advance = 0;
        std::optional<GlyphShape> shape;
        std::map<char32_t, float> kerning;
    };

    Glyph& Find(Font font, char32_t character);

    std::vector<Face> _faces;
    std::map<std::pair<Font, char32_t>, Glyph> _glyphs;
    std::map<std::tuple<const Glyph*, int, int, int>, GlyphQuad> _quads;
    GlyphAtlas _atlas;
    int _generation = 0;
};

}  // namespace plinth::engine
