#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "base/bytes.h"
#include "engine/render/picture.h"

namespace plinth::engine {

/// Halved pictures kept in a folder as plain pixels, so that a later start reads them instead of decoding their files
/// again. Each is stored with the size and checksum of the file it came from and of its own pixels: a copy that is
/// damaged, cut short or made from another file is not used, and the next write replaces it. Any thread may call it.
class PictureCache {
public:
    explicit PictureCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// The picture stored under that name for exactly that file, if there is a sound one.
    std::optional<Picture> Read(std::string_view name, ByteView file) const;
    /// Stores it in one step, so no reader sees half of it. A folder that cannot be written is logged once a run.
    void Write(std::string_view name, ByteView file, const Picture& picture) const;

private:
    std::filesystem::path PathOf(std::string_view name) const;

    std::filesystem::path _folder;
};

}  // namespace plinth::engine
