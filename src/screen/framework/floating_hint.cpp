/*
 * Shows a notification as a rising line of text. Float takes an instance from the pool, copies the
 * hint into it, puts it under the canvas and calls Play, which sets up the label and starts the
 * tweens. The end of the rise hands the node back to the pool.
 */
#include "screen/framework/floating_hint.h"

#include "core/assets/recycle_center.h"
#include "core/notifications/notify_hint.h"
#include "core/settings/names.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/tween/animate.h"
#include "engine/ui/text.h"
#include "screen/framework/screen_utils.h"

namespace plinth {
namespace {

constexpr float kFlashSeconds = 0.5f;
constexpr float kFlashScale = 0.5f;

}  // namespace

void FloatingHint::Float(const NotifyHint& hint) {
    auto& floating = RecycleCenter::Take<FloatingHint>({AssetInfoKey::MiscTemplates, AssetName::FloatingHint});
    floating.text = hint.text;
    floating.color = hint.color;
    floating.startY = hint.startY;
    floating.endY = hint.endY;
    floating.flash = hint.flash;
    floating.Object().SetParent(engine::Stage::Current().Find("Canvas"));
    floating.Play();
}

void FloatingHint::Describe(engine::Fields& fields) {
    fields.Value("size", size);
    fields.Value("duration", duration);
}

void FloatingHint::Play() {
    using engine::Ease;
    namespace Animate = engine::Animate;

    engine::Node& node = Object();
    auto& label = node.Get<engine::Text>();
    label.SetText(text);
    label.size = static_cast<float>(size);
    label.color = MonoUtils::ValueToColor(color);

    // A pooled node may still carry the scale and position of its last use, so both are set anew
    // before the tweens start.
    node.SetScale(1);
    node.position = {0, startY};
    Animate::MoveY(node, endY, duration, Ease::OutExpo).OnDone([&node] { RecycleCenter::RecycleOrDestroy(node); });
    if (!flash) return;

    // The exchange makes the label transparent black and passes its former colour on as the
    // target, so the text fades in to the hint's colour.
    Animate::Tint(label, std::exchange(label.color, engine::kBlack.WithAlpha(0)), kFlashSeconds, Ease::OutBack);
    node.SetScale(kFlashScale);
    Animate::Scale(node, 1, kFlashSeconds, Ease::OutBack);
}

}  // namespace plinth
