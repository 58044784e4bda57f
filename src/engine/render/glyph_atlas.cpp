/*
 * Packs glyphs into square pages of white pixels, with the coverage as alpha. GlyphAtlas::Add
 * tries the last page only and opens another when that is full. A page puts the glyph on a shelf
 * and widens its range of changed rows, which TakeChange hands over once. Quads point to their
 * page without owning it, so they must not outlive it.
 */
#include "engine/render/glyph_atlas.h"

#include <utility>

namespace plinth::engine {

class GlyphAtlas::Page final : public Surface {
public:
    static constexpr int kSide = 1024;

    Page() : Surface(Kind::Changing, kSide, kSide), _pixels(kSide * kSide, {255, 255, 255, 0}) {}

    /// The top left corner of where it has put the glyph, or nothing when it has no room.
    std::optional<Vec2> Add(const Coverage& glyph) {
        Shelf* shelf = ShelfFor(glyph.width + kGap, glyph.height + kGap);
        if (!shelf) return std::nullopt;
        const int left = std::exchange(shelf->used, shelf->used + glyph.width + kGap);
        for (int y = 0; y < glyph.height; ++y)
            for (int x = 0; x < glyph.width; ++x)
                _pixels[(shelf->top + y) * kSide + left + x].a = glyph.alpha[y * glyph.width + x];
        _firstChanged = std::min(_firstChanged, shelf->top);
        _endChanged = std::max(_endChanged, shelf->top + glyph.height);
        return Vec2{static_cast<float>(left), static_cast<float>(shelf->top)};
    }

    std::optional<Change> TakeChange() override {
        // From kSide to 0 is the empty range, from which the next glyph's min and max take exactly
        // its own rows.
        const int first = std::exchange(_firstChanged, kSide);
        const int end = std::exchange(_endChanged, 0);
        if (first >= end) return std::nullopt;
        return Change{&_pixels[first * kSide], first, end - first};
    }

private:
    static constexpr int kGap = 1;
    /// Shelves come in few heights, so that glyphs of like size share one.
    static constexpr int kShelfStep = 8;

    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    Shelf* ShelfFor(int width, int height) {
        // A glyph 17 high asks for 18 with its gap and gets a shelf of 24.
        height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
        for (Shelf& shelf : _shelves)
            if (shelf.height == height && shelf.used + width <= kSide) return &shelf;
        const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
        // The pointer is good only until another shelf is added, which may move them all.
        return top + height <= kSide && width <= kSide ? &_shelves.emplace_back(Shelf{top, height}) : nullptr;
    }

    std::vector<Picture::Pixel> _pixels;
    std::vector<Shelf> _shelves;
    // A new page counts as changed all over, so the first change carries its clear pixels too.
    int _firstChanged = 0;
    int _endChanged = kSide;
};

GlyphQuad GlyphAtlas::Add(const Coverage& glyph) {
    if (glyph.alpha.empty()) return {};
    std::optional<Vec2> corner = _pages.empty() ? std::nullopt : _pages.back()->Add(glyph);
    if (!corner) corner = _pages.emplace_back(std::make_shared<Page>())->Add(glyph);
    // A glyph of more than 1023 pixels either way does not fit even an empty page with its gap,
    // and comes out blank.
    if (!corner) return {};

    const Vec2 size{static_cast<float>(glyph.width), static_cast<float>(glyph.height)};
    const Vec2 bottomLeft{static_cast<float>(glyph.left), static_cast<float>(glyph.top - glyph.height)};
    return {_pages.back().get(), {bottomLeft, bottomLeft + size}, {*corner, *corner + size}};
}

}  // namespace plinth::engine
