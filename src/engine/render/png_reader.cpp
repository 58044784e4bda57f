/*
 * Wraps libpng so that its faults come out as DataError and its rows as four bytes a pixel. The
 * constructor reads the header and sets up the conversions; each ReadRow then gives the next row
 * down. Only a view of the file is held, so its bytes must outlive the reader.
 */
#include "engine/render/png_reader.h"

#include <algorithm>

#include <png.h>

namespace plinth::engine {

struct PngReader::Decoder {
    ~Decoder() { png_destroy_read_struct(&png, &info, nullptr); }

    /// The library reports a fault by jumping out of `calls`, which therefore may own nothing.
    void Run(auto calls) {
        // Gives 0 when set and 1 when Fail jumps back. Each Run sets it anew, since a jump into a
        // call that has returned is undefined.
        if (setjmp(png_jmpbuf(png)) != 0) throw DataError(fault);
        calls();
    }

    static void Fail(png_structp png, png_const_charp message) {
        static_cast<Decoder*>(png_get_error_ptr(png))->fault = message;
        png_longjmp(png, 1);
    }

    static void Supply(png_structp png, png_bytep out, std::size_t count) {
        ByteView& rest = static_cast<Decoder*>(png_get_io_ptr(png))->rest;
        if (count > rest.size()) png_error(png, "the picture is cut short");
        std::ranges::copy(rest.first(count), out);
        rest = rest.subspan(count);
    }

    ByteView rest;
    std::string fault;
    // Made after `fault`, which Fail writes through the pointer passed here. Warnings are dropped.
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, Fail, [](png_structp, png_const_charp) {});
    png_infop info = png_create_info_struct(png);
};

PngReader::PngReader(ByteView file) : _decoder(std::make_unique<Decoder>()) {
    _decoder->rest = file;
    _decoder->Run([this, png = _decoder->png, info = _decoder->info] {
        png_set_read_fn(png, _decoder.get(), Decoder::Supply);
        png_set_user_limits(png, kMaxSide, kMaxSide);
        png_read_info(png, info);
        // Interlaced rows come in several passes, so reading once from top to bottom would not
        // give finished ones.
        if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) png_error(png, "the picture is interlaced");

        // These bring palettes, greys and 16-bit channels to 8-bit RGBA, with alpha 255 where the
        // file has none. ReadRow's cast to Pixel relies on that.
        png_set_expand(png);
        png_set_strip_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
        png_read_update_info(png, info);
    });
}

PngReader::~PngReader() = default;

int PngReader::Width() const { return static_cast<int>(png_get_image_width(_decoder->png, _decoder->info)); }

int PngReader::Height() const { return static_cast<int>(png_get_image_height(_decoder->png, _decoder->info)); }

void PngReader::ReadRow(Picture::Pixel* row) {
    _decoder->Run([&] { png_read_row(_decoder->png, reinterpret_cast<png_bytep>(row), nullptr); });
}

}  // namespace plinth::engine
