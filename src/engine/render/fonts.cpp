/*
 * Finds, measures and cuts glyphs on first use and keeps the results. Find picks a face for a
 * character, Advance adds kerning to its width, and Cut draws its shape once, then adds one atlas
 * quad for each rounded size, growth and shift. Tidy drops quads and pages together, since quads
 * point into pages, while glyphs and shapes stay.
 */
#include "engine/render/fonts.h"

#include <stdexcept>

#include <fmt/core.h>

#include "engine/sdl/typeface.h"

namespace plinth::engine {
namespace {

struct FontFile {
    const char* path;
    const char* package;
    float embolden;
};

/// In the order of falling back.
constexpr FontFile kFiles[] = {
    {"/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf", "fonts-league-spartan", 0},
    {"/usr/share/fonts/truetype/lato/Lato-Black.ttf", "fonts-lato", 0},
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "fonts-wqy-microhei", 0.018f},
};

constexpr std::size_t kMostPages = 3;
constexpr float kStepsPerPixel = 4;

int ToSteps(float pixels) { return static_cast<int>(std::lround(pixels * kStepsPerPixel)); }

}  // namespace

Fonts::Fonts() {
    for (const FontFile& file : kFiles) {
        auto typeface = Typeface::Open(file.path, GlyphShape::kMasterSize);
        if (!typeface)
            throw std::runtime_error(
                fmt::format("Cannot read the font {}. Is the package {} installed?", file.path, file.package));
        _faces.push_back({std::move(typeface), file.embolden});
    }
}

Fonts::~Fonts() = default;

float Fonts::Advance(Font font, char32_t character, char32_t next) {
    Glyph& glyph = Find(font, character);
    // Only two glyphs of one face are kerned, and the last face not at all. Finding `next` may add
    // an entry, but a std::map never moves those it has, so `glyph` stays good.
    if (next == 0 || glyph.face == &_faces.back() || Find(font, next).face != glyph.face) return glyph.advance;
    const auto [kerning, isNew] = glyph.kerning.try_emplace(next);
    if (isNew) kerning->second = glyph.face->typeface->Kerning(character, next);
    return glyph.advance + kerning->second;
}

const GlyphQuad& Fonts::Cut(Font font, char32_t character, float size, float grow, float pixelFraction) {
    Glyph& glyph = Find(font, character);
    // Near positions share a quad: a pen at 0.3 gives 1.2, so 1 step, and is cut at a shift of
    // 0.25.
    const int shiftSteps = ToSteps(pixelFraction);
    const auto [quad, isNew] = _quads.try_emplace({&glyph, ToSteps(size), ToSteps(grow * size), shiftSteps});
    if (isNew) {
        if (!glyph.shape) glyph.shape.emplace(glyph.face->typeface->Draw(glyph.character));
        quad->second = _atlas.Add(glyph.shape->Cut(size, grow + glyph.face->embolden, shiftSteps / kStepsPerPixel));
    }
    return quad->second;
}

void Fonts::Tidy() {
    if (_atlas.Pages() <= kMostPages) return;
    _quads.clear();
    _atlas.Clear();
    ++_generation;
}

Fonts::Glyph& Fonts::Find(Font font, char32_t character) {
    const auto [entry, isNew] = _glyphs.try_emplace({font, character});
    Glyph& glyph = entry->second;
    if (!isNew) return glyph;

    // Body text starts at the second face, so the first serves Display alone.
    const auto first = _faces.begin() + (font == Font::Display ? 0 : 1);
    const auto face =
        std::find_if(first, _faces.end(), [=](const Face& each) { return each.typeface->Has(character); });
    // With no face for it, a question mark from the first face allowed is kept under the character
    // asked for.
    glyph.face = face != _faces.end() ? &*face : &*first;
    glyph.character = face != _faces.end() ? character : U'?';
    // The glyph grows on its left and its right, hence twice.
    glyph.advance = glyph.face->typeface->Advance(glyph.character) + 2 * glyph.face->embolden;
    return glyph;
}

}  // namespace plinth::engine
