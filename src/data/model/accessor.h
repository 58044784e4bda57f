#pragma once

#include <string_view>

#include "base/bytes.h"
#include "data/model/access_key.h"

/// Turns the parts of the current profile into their save records, and back.
namespace plinth::Accessor {

/// Empty for an unknown key.
Bytes Serialize(std::string_view key);

/// Returns whether the record could be read. At a fault it posts NotifyError and keeps what it has read so far.
bool Deserialize(std::string_view key, ByteView record);

}  // namespace plinth::Accessor
