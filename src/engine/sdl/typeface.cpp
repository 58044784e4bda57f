#include "engine/sdl/typeface.h"

#include <SDL_ttf.h>

#include "engine/sdl/owned.h"

namespace plinth::engine {
namespace {

/// The library rounds its measures to pixels, so they are taken at a size where that does not matter.
constexpr int kMeasuringSize = 1000;

struct FontLibrary {
    FontLibrary() { TTF_Init(); }
    ~FontLibrary() { TTF_Quit(); }
};

Owned<TTF_Font, TTF_CloseFont> OpenUnhinted(const char* file, int size) {
    Owned<TTF_Font, TTF_CloseFont> font(TTF_OpenFont(file, size));
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

class FileTypeface final : public Typeface {
public:
    FileTypeface(const char* file, int size)
        : _drawing(OpenUnhinted(file, size)), _measuring(OpenUnhinted(file, kMeasuringSize)) {}

    bool IsOpen() const { return _drawing && _measuring; }

    bool Has(char32_t character) override { return TTF_GlyphIsProvided32(_drawing.get(), character) != 0; }

    float Advance(char32_t character) override {
        int advance = 0;
        TTF_GlyphMetrics32(_measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
        return static_cast<float>(advance) / kMeasuringSize;
    }

    // Only the shaping of a whole string reads the kerning tables of newer fonts. The blanks keep overhanging ink out
    // of the widths.
    float Kerning(char32_t first, char32_t second) override {
        if (first > 0xFFFF || second > 0xFFFF) return 0;
        const Uint16 pair[] = {' ', static_cast<Uint16>(first), static_cast<Uint16>(second), ' ', 0};
        const auto width = [&](bool kerned) {
            TTF_SetFontKerning(_measuring.get(), kerned);
            int pixels = 0;
            TTF_SizeUNICODE(_measuring.get(), pair, &pixels, nullptr);
            return pixels;
        };
        return static_cast<float>(width(true) - width(false)) / kMeasuringSize;
    }

    Coverage Draw(char32_t character) override {
        int left = 0, right = 0, bottom = 0, top = 0;
        TTF_GlyphMetrics32(_drawing.get(), character, &left, &right, &bottom, &top, nullptr);
        const Owned<SDL_Surface, SDL_FreeSurface> line(
            TTF_RenderGlyph32_Shaded(_drawing.get(), character, {255, 255, 255, 255}, {0, 0, 0, 255}));
        if (!line || right <= left || top <= bottom) return {};

        // The picture is of a whole line, grown where the glyph sticks out. Its palette runs evenly from paper to ink.
        const SDL_Rect whole{0, 0, line->w, line->h};
        const SDL_Rect inked{std::max(left, 0), std::max(TTF_FontAscent(_drawing.get()) - top, 0), right - left,
                             top - bottom};
        SDL_Rect ink;
        if (!SDL_IntersectRect(&whole, &inked, &ink)) return {};

        Coverage glyph{left, top, ink.w, ink.h};
        for (int y = ink.y; y < ink.y + ink.h; ++y) {
            const auto* row = static_cast<const Uint8*>(line->pixels) + y * line->pitch + ink.x;
            glyph.alpha.insert(glyph.alpha.end(), row, row + ink.w);
        }
        return glyph;
    }

private:
    FontLibrary _library;
    Owned<TTF_Font, TTF_CloseFont> _drawing;
    Owned<TTF_Font, TTF_CloseFont> _measuring;
};

}  // namespace

std::unique_ptr<Typeface> Typeface::Open(const char* file, int size) {
    auto typeface = std::make_unique<FileTypeface>(file, size);
    return typeface->IsOpen() ? std::move(typeface) : nullptr;
}

}  // namespace plinth::engine
