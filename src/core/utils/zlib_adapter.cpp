/*
 * Packs bytes into a zlib stream and unpacks them piece by piece, with a limit on the result.
 */
#include "core/utils/zlib_adapter.h"

#include <array>
#include <memory>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace plinth::ZlibAdapter {

Bytes Compress(ByteView input) {
    uLongf size = compressBound(input.size());
    Bytes stream(size);
    // `size` goes in as the worst-case capacity and comes back as the length written, to which the
    // buffer is then cut.
    if (compress2(stream.data(), &size, input.data(), input.size(), Z_BEST_COMPRESSION) != Z_OK) throw std::bad_alloc();
    stream.resize(size);
    return stream;
}

Bytes Uncompress(ByteView input) {
    z_stream stream{.next_in = input.data(), .avail_in = static_cast<uInt>(input.size())};
    if (inflateInit(&stream) != Z_OK) throw std::bad_alloc();
    // Frees the inflate state on every way out, the throws included.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> release(&stream, inflateEnd);

    Bytes payload;
    std::array<std::uint8_t, 1024> buffer;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        stream.next_out = buffer.data();
        stream.avail_out = buffer.size();
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that ends early lands here too: inflate then makes no progress and reports
        // Z_BUF_ERROR.
        if (status != Z_OK && status != Z_STREAM_END) throw DataError("The compressed data is damaged or cut short.");

        payload.insert(payload.end(), buffer.data(), stream.next_out);
        // Checked after every piece, so the payload exceeds the limit by 1024 bytes at most before
        // this throws.
        if (payload.size() > kMaxPayload) throw DataError("The compressed data is too large.");
    }
    return payload;
}

}  // namespace plinth::ZlibAdapter
