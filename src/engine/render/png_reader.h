#pragma once

#include <memory>
#include <string>

#include "base/bytes.h"
#include "engine/render/picture.h"

namespace plinth::engine {

/// Reads a PNG file of any colour type row by row. A bad or interlaced file throws DataError.
class PngReader {
public:
    static constexpr int kMaxSide = 4096;

    explicit PngReader(ByteView file);
    ~PngReader();

    int Width() const;
    int Height() const;
    /// `row` has room for Width pixels.
    void ReadRow(Picture::Pixel* row);

private:
    struct Decoder;

    std::unique_ptr<Decoder> _decoder;
};

}  // namespace plinth::engine
