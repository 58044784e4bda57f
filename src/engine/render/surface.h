#pragma once

#include <memory>
#include <optional>

#include "engine/geometry.h"
#include "engine/render/picture.h"

namespace plinth::engine {

/// Pixels that quads can be cut from. The window keeps a copy on the device for as long as the surface lives, so a
/// surface is always owned by a shared_ptr.
class Surface : public std::enable_shared_from_this<Surface> {
public:
    /// Sprites lie four pixels apart, so a third halving would run them together.
    static constexpr int kMostHalvings = 2;

    enum class Kind {
        /// Never changes, and is drawn from a halved copy when it is small on screen.
        Fixed,
        /// Painted on while in use.
        Changing,
        /// Drawn into by a camera.
        Target,
    };

    /// Some rows of a changing surface.
    struct Change {
        const Picture::Pixel* pixels = nullptr;
        int firstRow = 0;
        int rows = 0;
    };

    virtual ~Surface() = default;

    Kind TheKind() const { return _kind; }
    /// At full detail.
    int Width() const { return _width; }
    int Height() const { return _height; }
    Vec2 Size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }

    /// Of a fixed surface.
    virtual Picture TakePicture(Detail) { return {}; }
    /// Of a fixed surface: whether TakePicture would not have to wait. Asking sets the work going.
    virtual bool IsPictureReady(Detail) { return true; }
    /// Of a changing surface: what has been painted since the last call.
    virtual std::optional<Change> TakeChange() { return std::nullopt; }

protected:
    Surface(Kind kind, int width, int height) : _kind(kind), _width(width), _height(height) {}

private:
    Kind _kind;
    int _width;
    int _height;
};

class RenderTarget final : public Surface {
public:
    RenderTarget(int width, int height) : Surface(Kind::Target, width, height) {}
};

}  // namespace plinth::engine
