/*
 * Paints one sheet of pixels in code, turns it into a texture by way of a PNG, and cuts four
 * sprites from it. The constructor files them under their names for FindSprite, while templates
 * and scenes both come from the public map of sources, which its user fills.
 */
#include "driver/sample_assets.h"

#include "base/files.h"
#include "engine/render/texture.h"
#include "engine/sdl/window.h"
#include "support/temporary_folder.h"

namespace plinth::engine {
namespace {

constexpr int kSide = 64;
// Pictures stand 72 apart but are 64 wide, so 8 unpainted pixels lie between neighbours.
constexpr int kPitch = 72;

std::shared_ptr<Texture> PaintSheet() {
    constexpr Picture::Pixel kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
    constexpr Picture::Pixel kLight{255, 255, 255, 255}, kDark{0, 0, 0, 255};

    Picture sheet{3 * kPitch, kPitch, std::vector<Picture::Pixel>(3 * kPitch * kPitch)};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            Picture::Pixel* pixel = &sheet.pixels[y * sheet.width + x];
            pixel[0] = y < 32 ? (x < 32 ? kRed : kGreen) : (x < 32 ? kBlue : kLight);
            // Red within 16 of any edge: (20, 10) is red and (20, 40) white. The slices of the
            // Frame sprite are cut at the same 16.
            pixel[kPitch] = std::min(x, y) < 16 || std::max(x, y) >= 48 ? kRed : kLight;
            pixel[2 * kPitch] = x % 4 == 0 ? kLight : kDark;
        }
    }
    const TemporaryFolder folder;
    SavePng(sheet, folder.Path() / "sheet.png");
    const auto file = std::make_shared<Bytes>(ReadFile(folder.Path() / "sheet.png"));
    // The second part shares ownership of the bytes that the first one views, so they can outlive
    // this function.
    return std::make_shared<Texture>("sheet", SharedBytes{*file, file});
}

}  // namespace

SampleAssets::SampleAssets() {
    const auto texture = PaintSheet();
    Sprite frame{"Frame", texture, {kPitch, 0, kSide, kSide}, {0.5f, 0.5f}, {16, 16, 16, 16}};
    Sprite panel = frame;
    panel.name = "Panel";
    panel.opaqueMiddle = true;
    for (const Sprite& sprite : {Sprite{"Quarters", texture, {0, 0, kSide, kSide}, {0, 0}}, frame, panel,
                                 Sprite{"Stripes", texture, {2 * kPitch, 0, kSide, kSide}}})
        _sprites[sprite.name] = std::make_shared<Sprite>(sprite);
}

SpriteRef SampleAssets::FindSprite(std::string_view name) {
    const auto found = _sprites.find(name);
    return found != _sprites.end() ? found->second : nullptr;
}

std::optional<SourceText> SampleAssets::FindTemplate(std::string_view name) {
    const auto found = sources.find(name);
    if (found == sources.end()) return std::nullopt;
    return SourceText{found->first + ".yaml", found->second};
}

}  // namespace plinth::engine
