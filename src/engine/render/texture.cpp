/*
 * Decodes a PNG on demand or ahead of time on another thread. Prepare leaves a future that
 * TakePicture uses up if the detail matches; otherwise it decodes on the spot. Both paths end in
 * Decode, which tries the cache first at half detail.
 */
#include "engine/render/texture.h"

#include "base/log.h"
#include "engine/render/picture_cache.h"
#include "engine/render/png_reader.h"

namespace plinth::engine {
namespace {

// Raised by the calling thread, not in Decode, and counts pictures that the cache then supplies.
// It is not atomic, so those calls belong on one thread.
int decodingsBegun = 0;

}  // namespace

int Texture::DecodingsBegun() { return decodingsBegun; }

// The temporary reader lives until the private constructor has taken the size from it.
Texture::Texture(std::string name, const SharedBytes& png, std::shared_ptr<const PictureCache> cache)
    : Texture(std::move(name), png, std::move(cache), PngReader(png.view)) {}

Texture::Texture(std::string name, const SharedBytes& png, std::shared_ptr<const PictureCache> cache,
                 const PngReader& header)
    : Surface(Kind::Fixed, header.Width(), header.Height()),
      _name(std::move(name)),
      _png(png),
      _cache(std::move(cache)) {}

void Texture::Prepare(Detail detail) {
    ++decodingsBegun;
    _preparedDetail = detail;
    // Replacing an unfinished future waits for its thread.
    _prepared = std::async(std::launch::async, &Texture::Decode, this, detail);
}

Picture Texture::TakePicture(Detail detail) {
    // Moving it out leaves none behind, so a second call decodes again.
    std::future<Picture> prepared = std::move(_prepared);
    if (prepared.valid() && _preparedDetail == detail) return prepared.get();

    ++decodingsBegun;
    return Decode(detail);
}

bool Texture::IsPictureReady(Detail detail) {
    // Asking again for the same detail starts nothing new until the picture is taken.
    if (!_prepared.valid() || _preparedDetail != detail) Prepare(detail);
    return _prepared.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Only the halved picture is worth keeping: at full detail, decoding reads no more pixels than it keeps.
Picture Texture::Decode(Detail detail) const {
    const PictureCache* cache = detail == Detail::Half ? _cache.get() : nullptr;
    if (cache) {
        if (std::optional<Picture> kept = cache->Read(_name, _png.view)) return std::move(*kept);
    }
    try {
        Picture picture = DecodePng(_png.view, detail);
        // Bled before it is stored, so a cached copy is ready to use.
        BleedEdges(picture);
        if (cache) cache->Write(_name, _png.view, picture);
        return picture;
    } catch (const DataError& error) {
        Log::Error("Cannot decode {}: {}", _name, error.what());
        return {1, 1, {Picture::Pixel{}}};
    }
}

}  // namespace plinth::engine
