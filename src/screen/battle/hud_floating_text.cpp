/*
 * Shows damage numbers: FloatingDamage takes one from the pool, puts it under a parent and plays
 * it, and the number recycles itself when its rise is done.
 */
#include "screen/battle/hud_floating_text.h"

#include "core/assets/recycle_center.h"
#include "core/settings/game_constant.h"
#include "core/settings/names.h"
#include "engine/scene/fields.h"
#include "engine/tween/animate.h"
#include "screen/framework/coordinate_transform.h"

namespace plinth {

using namespace engine;

namespace {

constexpr float TWEEN_DURATION = 0.6f;
constexpr float SCALE_START = 0.1f;
constexpr Vec2 END_OFFSET{0, 2};
// Font sizes are in pixels and the world is in metres, so full size is one over the pixels in a
// metre.
constexpr float kFullScale = 1 / GameConstant::PIXELS_PER_METER;
/// In front of the health bars of the nearest units.
constexpr int kOrder = 1;

/// Pure red is too dark to be read against ink.
Color OutlineFor(Color color) {
    // Pure red comes to 0.3 and gets the first, light outline; yellow comes to 0.9 and gets the
    // dark one.
    const float brightness = 0.3f * color.r + 0.6f * color.g + 0.1f * color.b;
    return Color::Unpack(brightness < 0.5f ? 0xFFF3D6FF : 0x1D1A30FF);
}

}  // namespace

void HudFloatingText::Describe(Fields& fields) { fields.Link("Text", _text, "."); }

void HudFloatingText::Play(Vec2 start, std::string_view text, int fontSize, Color fontColor) {
    // The whole look is set anew, as a number from the pool may still carry its last one.
    _text->SetText(text);
    _text->size = static_cast<float>(fontSize);
    _text->color = fontColor;
    _text->outline = OutlineFor(fontColor);
    _text->order = kOrder;

    Object().SetWorldPosition(start);
    Object().SetScale(SCALE_START * kFullScale);
    Animate::Scale(*this, kFullScale, TWEEN_DURATION, Ease::OutBack);
    // Both tweens last equally long, so the number has reached full size when this one recycles
    // it.
    Animate::MoveInWorld(*this, start + END_OFFSET, TWEEN_DURATION, Ease::OutExpo).OnDone([this] {
        RecycleCenter::RecycleOrDestroy(Object());
    });
}

void FXCreator::FloatingDamage(Node& parent, Vec3 position, std::string_view text, int fontSize,
                               std::uint32_t fontColor) {
    auto& number = RecycleCenter::Take<HudFloatingText>({AssetInfoKey::MiscTemplates, AssetName::HudFloatingDamage});
    number.Object().SetParent(parent);

    const Vec3 start = CoordinateTransform::VirtualWorldToEngineWorld(position);
    number.Play({start.x, start.y}, text, fontSize, Color::Unpack(fontColor));
}

}  // namespace plinth
