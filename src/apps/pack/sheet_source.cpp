/*
 * Reads a sheet's YAML index together with its PNG and returns its sprites in the order of the
 * index. Each entry is parsed, checked against the names so far and the picture's size, and only
 * then tested for opacity. Errors of either file leave as std::runtime_error with the index's
 * path.
 */
#include "apps/pack/sheet_source.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include "engine/render/picture.h"
#include "engine/render/surface.h"

namespace plinth {
namespace {

using engine::Sprite;

// Tests for the key first, so that the error names it and carries the entry's position. A list
// that has not exactly Count numbers throws in the conversion.
template <std::size_t Count>
std::array<float, Count> Numbers(const YAML::Node& entry, const char* key) {
    if (!entry[key]) throw YAML::Exception(entry.Mark(), fmt::format("{} is missing", key));
    return entry[key].as<std::array<float, Count>>();
}

Sprite ReadSprite(const YAML::Node& entry, float pixelsPerUnit) {
    const auto [x, y, width, height] = Numbers<4>(entry, "rect");
    const auto [pivotX, pivotY] = Numbers<2>(entry, "pivot");
    // Without a border all four sides are zero, and the middle is then the whole sprite.
    const auto [left, top, right, bottom] = entry["border"] ? Numbers<4>(entry, "border") : std::array<float, 4>{};
    return {.name = entry["name"].as<std::string>(),
            .rect = {x, y, width, height},
            .pivot = {pivotX, pivotY},
            .border = {left, top, right, bottom},
            .pixelsPerUnit = pixelsPerUnit};
}

// Touching the edge is allowed: x 96 with width 32 fits a picture 128 wide. An empty rectangle is
// refused.
bool LiesInside(const engine::Sprite::Area& rect, const engine::Picture& picture) {
    return rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 && rect.x + rect.width <= picture.width &&
           rect.y + rect.height <= picture.height;
}

// The game halves a sheet up to twice, and each pixel of a halved copy mixes a square of the full one. So the
// rectangle counts as opaque only if all of it, widened to those squares, is.
bool IsOpaque(const engine::Sprite::Area& rect, const engine::Picture& picture) {
    // Two halvings make a square of 1 << 2 = 4 pixels a side.
    constexpr int kSquare = 1 << engine::Surface::kMostHalvings;
    // With squares of 4, a left edge of 10 becomes 8.
    const auto down = [](float value) { return static_cast<int>(value) / kSquare * kSquare; };
    // A right edge of 21.5 is first raised to 22 and then to 24. The limit keeps the loops inside
    // a picture whose size is no multiple of the square.
    const auto up = [](float value, int limit) {
        return std::min(limit, (static_cast<int>(std::ceil(value)) + kSquare - 1) / kSquare * kSquare);
    };
    for (int y = down(rect.y); y < up(rect.y + rect.height, picture.height); ++y)
        for (int x = down(rect.x); x < up(rect.x + rect.width, picture.width); ++x)
            if (picture.pixels[static_cast<std::size_t>(y) * picture.width + x].a != 255) return false;
    return true;
}

}  // namespace

std::vector<Sprite> ReadSheetSource(const std::filesystem::path& index, ByteView png) try {
    const engine::Picture picture = engine::DecodePng(png, engine::Detail::Full);
    const YAML::Node sheet = YAML::LoadFile(index);
    const auto pixelsPerUnit = sheet["pixelsPerUnit"].as<float>();

    std::vector<Sprite> sprites;
    std::set<std::string> names;
    for (const YAML::Node& entry : sheet["sprites"]) {
        Sprite& sprite = sprites.emplace_back(ReadSprite(entry, pixelsPerUnit));
        if (!names.insert(sprite.name).second) throw YAML::Exception(entry.Mark(), sprite.name + " is listed twice");
        // Has to come before IsOpaque, which reads the pixels without checking the bounds itself.
        if (!LiesInside(sprite.rect, picture)) throw YAML::Exception(entry.Mark(), sprite.name + " leaves the picture");
        sprite.opaque = IsOpaque(sprite.rect, picture);
        const Sprite::Area middle{sprite.rect.x + sprite.border.left, sprite.rect.y + sprite.border.top,
                                  sprite.rect.width - sprite.border.Total().x,
                                  sprite.rect.height - sprite.border.Total().y};
        // Borders that use up the whole width or height leave no middle, which then does not count
        // as opaque.
        sprite.opaqueMiddle = middle.width > 0 && middle.height > 0 && IsOpaque(middle, picture);
    }
    return sprites;
} catch (const YAML::Exception& error) {
    // yaml-cpp counts lines from zero, hence the added one.
    throw std::runtime_error(fmt::format("{}:{}: {}", index.string(), error.mark.line + 1, error.msg));
} catch (const DataError& error) {
    throw std::runtime_error(fmt::format("{}: its picture cannot be read: {}", index.string(), error.what()));
}

}  // namespace plinth
