#include "base/base64.h"

#include <algorithm>

#include <sodium.h>

namespace plinth::Base64 {

std::string Encode(ByteView bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    text.pop_back();  // The terminator that libsodium counts.
    return text;
}

Bytes Decode(std::string_view text) {
    // libsodium reads a zero byte as white space, and bytes above 127 as digits where char is signed.
    const bool ascii = std::ranges::all_of(AsBytes(text), [](std::uint8_t byte) { return byte > 0 && byte < 128; });

    Bytes bytes(text.size() + 1);
    std::size_t size = 0;
    if (!ascii || sodium_base642bin(bytes.data(), bytes.size(), text.empty() ? "" : text.data(), text.size(), " \t\r\n",
                                    &size, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        throw DataError("The text is not valid Base64.");
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace plinth::Base64
