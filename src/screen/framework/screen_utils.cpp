/*
 * Small helpers shared by the screens: the click sound, sprite lookup, colour packing, keeping a
 * box on the screen and showing a card's statue.
 */
#include "screen/framework/screen_utils.h"

#include <algorithm>

#include "core/assets/audio_manager.h"
#include "core/assets/global_asset.h"
#include "core/settings/names.h"
#include "core/tables/card_rows.h"
#include "engine/ui/image.h"

namespace plinth {

void PlayClick() { PlaySound(AssetName::UI_click); }

engine::SpriteRef UiSprite(std::string_view name) { return GlobalAsset::GetSpriteFromSheet(AssetName::UISheet, name); }

namespace MonoUtils {

std::uint32_t ColorToValue(engine::Color color) {
    // Channels outside 0 to 1 are clamped so that they can't spill into a neighbouring byte, and
    // fractions are cut off: (1, 0.5, 0, 1) becomes 0xFF7F00FF.
    const auto byte = [](float channel) { return static_cast<std::uint32_t>(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return byte(color.r) << 24 | byte(color.g) << 16 | byte(color.b) << 8 | byte(color.a);
}

void ScreenBoundaryConstraint(engine::Node& box) {
    constexpr float kMargin = 16;
    const float edge = box.Root().Width() / 2 - kMargin;
    const engine::Rect bounds = box.Bounds();
    // On a canvas 1000 wide the edge is at 484. A box reaching 200 to each side of x = 400 would
    // end at 600, so it moves to 284.
    if (box.position.x + bounds.max.x > edge) {
        box.position.x = edge - bounds.max.x;
    } else if (box.position.x + bounds.min.x < -edge) {
        box.position.x = -edge - bounds.min.x;
    }
}

void SetStatueSprite(engine::Image& photo, const CardTableData& cardTableData, float localScale) {
    const engine::SpriteRef sprite = GlobalAsset::GetSpriteFromSheet(AssetName::StatueSheet, cardTableData.Statue);
    if (!sprite) return;

    photo.SetEnabled(true);
    photo.sprite = sprite;
    // The node is fitted only after the new sprite is in place, since its size comes from that
    // sprite.
    photo.FitNodeToSprite();
    photo.sharp = true;
    photo.Object().SetScale(cardTableData.StatueScale * localScale);
}

}  // namespace MonoUtils
}  // namespace plinth
