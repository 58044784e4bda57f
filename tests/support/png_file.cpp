/*
 * Encodes tightly packed RGBA pixels as a PNG in memory through libpng.
 */
#include "support/png_file.h"

#include <png.h>

namespace plinth {

Bytes PngFile(unsigned width, unsigned height, ByteView rgba) {
    png_image image{.version = PNG_IMAGE_VERSION, .width = width, .height = height, .format = PNG_FORMAT_RGBA};
    // An upper bound; the write puts the real length into size, and the resize drops the rest.
    std::size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes file(size);
    png_image_write_to_memory(&image, file.data(), &size, 0, rgba.data(), 0, nullptr);
    file.resize(size);
    return file;
}

}  // namespace plinth
