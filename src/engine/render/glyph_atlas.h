#pragma once

#include <memory>
#include <vector>

#include "engine/render/glyph_shape.h"
#include "engine/render/surface.h"

namespace plinth::engine {

/// A glyph in the atlas. A blank has no surface.
struct GlyphQuad {
    Surface* surface = nullptr;
    /// In pixels from the pen, y up.
    Rect area;
    Rect texels;
};

/// White glyphs on shelves, on as many pages as they need.
class GlyphAtlas {
public:
    GlyphQuad Add(const Coverage& glyph);
    std::size_t Pages() const { return _pages.size(); }
    void Clear() { _pages.clear(); }

private:
    class Page;

    std::vector<std::shared_ptr<Page>> _pages;
};

}  // namespace plinth::engine
