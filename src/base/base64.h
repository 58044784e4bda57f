#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"

namespace plinth::Base64 {

/// The standard alphabet, padded.
std::string Encode(ByteView bytes);

/// White space is passed over. Throws DataError on anything else that is not Base64.
Bytes Decode(std::string_view text);

}  // namespace plinth::Base64
