/*
 * Keeps a scene's popups in a stack and shows one mask directly beneath the top panel. Pushing and
 * popping both end in SetupSubPanel, which restores the drawing order and the mask's alpha, and
 * both post a notification. The root shows itself on a push and hides once the last panel has
 * gone.
 */
#include "screen/framework/mono_popup_root.h"

#include <algorithm>

#include "core/notifications/notification_center.h"
#include "engine/scene/fields.h"
#include "engine/tween/animate.h"
#include "engine/ui/button.h"

namespace plinth {
namespace {

constexpr float kOpeningScale = 0.3f;

engine::Ref<MonoPopupRoot> current;

}  // namespace

MonoPopupRoot& MonoPopupRoot::Instance() { return *current; }

void MonoPopupRoot::Describe(engine::Fields& fields) {
    fields.Link("Mask", _mask);
    fields.Action("PointerOutside", [this] { PointerOutside(); });
    fields.Action("PopSubPanel", [this] { PopSubPanel(); });
}

void MonoPopupRoot::OnCreated() { current = this; }

void MonoPopupRoot::PushSubPanel(engine::Node& subPanel, bool modal, bool animator, float mask) {
    Show();
    _panels.push_back({subPanel, modal, mask});
    subPanel.SetParent(Object());
    subPanel.SetScale(1);
    // A press on the panel's bare background must not fall through to the mask.
    if (!subPanel.Find<engine::TouchArea>()) subPanel.Add<engine::TouchArea>();
    SetupSubPanel();

    if (animator) {
        subPanel.SetScale(kOpeningScale);
        engine::Animate::Scale(subPanel, 1, ANIM_DURATION, engine::Ease::OutExpo);
    }
    // The push notification carries the mask's alpha, while the one for a pop carries the number
    // of panels left.
    Post(NotificationName::NotifyPopupPush, mask);
}

// The panel may lie anywhere in the stack: taking B out of A, B, C leaves C on top. For a node
// that is not in the stack nothing is destroyed, but the notification is still posted.
void MonoPopupRoot::PopSubPanel(engine::Node& subPanel) {
    const auto found = std::ranges::find_if(_panels, [&](const Panel& panel) { return panel.node == &subPanel; });
    if (found != _panels.end()) {
        _panels.erase(found);
        subPanel.Destroy();
    }

    if (_panels.empty()) {
        Hide();
    } else {
        SetupSubPanel();
    }
    Post(NotificationName::NotifyPopupPop, static_cast<int>(_panels.size()));
}

void MonoPopupRoot::PopSubPanel() {
    if (!_panels.empty()) PopSubPanel(*_panels.back().node);
}

bool MonoPopupRoot::IsOnTop(const engine::Node& subPanel) const {
    return _panels.empty() || _panels.back().node == &subPanel;
}

void MonoPopupRoot::PointerOutside() {
    // Only the top panel's flag counts, so a modal panel on top also shields those below it.
    if (!_panels.empty() && !_panels.back().modal) PopSubPanel();
}

// Needs a stack that is not empty. The mask goes to the front first and the top panel after it,
// which leaves the mask above all the other panels. The reverse order would dim the top panel as
// well.
void MonoPopupRoot::SetupSubPanel() {
    const Panel& top = _panels.back();
    _mask->color = engine::kBlack.WithAlpha(top.mask);
    _mask->Object().MoveToFront();
    top.node->MoveToFront();
}

}  // namespace plinth
