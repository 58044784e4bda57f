#pragma once

#include <future>
#include <string>

#include "base/shared_bytes.h"
#include "engine/render/picture.h"

namespace plinth::engine {

/// A picture that sprites are cut from. It keeps only its file: the pixels go to the renderer, which holds them on
/// the device for as long as the texture lives.
class Texture {
public:
    /// Throws DataError when the file does not begin as a PNG.
    Texture(std::string name, SharedBytes png);

    /// At full detail.
    int Width() const { return _width; }
    int Height() const { return _height; }

    /// Begins to decode on another thread, so that TakePicture has little or nothing to wait for.
    void Prepare(Detail detail);
    /// The pixels, with their edges bled. A file that turns out to be bad is logged and gives one clear pixel.
    Picture TakePicture(Detail detail);

private:
    Picture Decode(Detail detail) const;

    std::string _name;
    SharedBytes _png;
    int _width = 0;
    int _height = 0;
    Detail _preparedDetail = Detail::Full;
    /// Last, because destroying it waits for the thread, which reads the members above.
    std::future<Picture> _prepared;
};

}  // namespace plinth::engine
