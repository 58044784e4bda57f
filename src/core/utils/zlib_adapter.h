#pragma once

#include "base/bytes.h"

namespace plinth::ZlibAdapter {

/// The most that Uncompress gives: what it reads comes from other players.
inline constexpr std::size_t kMaxPayload = 1 << 20;

Bytes Compress(ByteView input);

/// Bytes after the end of the stream are ignored. Throws DataError on a stream that is damaged, cut or too large.
Bytes Uncompress(ByteView input);

}  // namespace plinth::ZlibAdapter
