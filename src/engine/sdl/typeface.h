#pragma once

#include <memory>

#include "engine/render/glyph_shape.h"

namespace plinth::engine {

/// One font file. Measures are in ems.
class Typeface {
public:
    /// Null when it cannot be read. Draw works at `size` pixels to an em.
    static std::unique_ptr<Typeface> Open(const char* file, int size);
    virtual ~Typeface() = default;

    virtual bool Has(char32_t character) = 0;
    virtual float Advance(char32_t character) = 0;
    virtual float Kerning(char32_t first, char32_t second) = 0;
    /// Cropped to its ink.
    virtual Coverage Draw(char32_t character) = 0;
};

}  // namespace plinth::engine
