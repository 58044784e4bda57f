#pragma once

#include <memory>

#include "base/bytes.h"

namespace plinth {

/// Bytes that keep alive whatever they lie in.
struct SharedBytes {
    ByteView view;
    std::shared_ptr<const void> owner;
};

}  // namespace plinth
