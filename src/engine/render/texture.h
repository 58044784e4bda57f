#pragma once

#include <future>
#include <string>

#include "base/shared_bytes.h"
#include "engine/render/surface.h"

namespace plinth::engine {

class PictureCache;
class PngReader;

/// A picture that sprites are cut from. It keeps only its file: the pixels go to the renderer, which holds them on
/// the device for as long as the texture lives.
class Texture final : public Surface {
public:
    /// Throws DataError when the file does not begin as a PNG. With a cache, the picture at half detail is read from
    /// there when it can be, and stored there when it has had to be decoded.
    Texture(std::string name, const SharedBytes& png, std::shared_ptr<const PictureCache> cache = nullptr);

    /// How many pictures have been sent to be decoded since the program started: for benchmarks.
    static int DecodingsBegun();

    /// Begins to decode on another thread, so that TakePicture has little or nothing to wait for.
    void Prepare(Detail detail);
    /// The pixels, with their edges bled. A file that turns out to be bad is logged and gives one clear pixel.
    Picture TakePicture(Detail detail) override;
    bool IsPictureReady(Detail detail) override;

private:
    Texture(std::string name, const SharedBytes& png, std::shared_ptr<const PictureCache> cache,
            const PngReader& header);

    Picture Decode(Detail detail) const;

    std::string _name;
    SharedBytes _png;
    std::shared_ptr<const PictureCache> _cache;
    Detail _preparedDetail = Detail::Full;
    /// Last, because destroying it waits for the thread, which reads the members above.
    std::future<Picture> _prepared;
};

}  // namespace plinth::engine
