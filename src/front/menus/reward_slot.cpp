/*
 * Draws one slot from the profile, looking the box up at each call and keeping no pointer to it.
 * Refresh sets what depends on which box is there, then hands over to UpdateImp for what changes
 * with time: countdown, ready mark and glow.
 */
#include "front/menus/reward_slot.h"

#include "core/assets/audio_manager.h"
#include "core/notifications/notification_center.h"
#include "core/settings/names.h"
#include "data/model/game_data.h"
#include "engine/scene/fields.h"
#include "engine/tween/animate.h"
#include "front/home/card_parts.h"
#include "front/menus/box_looks.h"

namespace plinth {

void RewardSlot::Describe(engine::Fields& fields) {
    fields.Value("Index", _index);
    fields.Link("Empty", _empty);
    fields.Link("Glow", _glow);
    fields.Link("Box", _box);
    fields.Link("BoxIcon", _boxIcon);
    fields.Link("StarIcons", _starIcons);
    fields.Link("Countdown", _countdown);
    fields.Link("CountdownIcon", _countdownIcon);
    fields.Link("Ready", _ready);
    fields.Action("ShowBoxInfo", [this] { ShowBoxInfo(); });
}

void RewardSlot::Refresh() {
    const Box* box = TheProfile().GetBox(_index);
    _empty->Show(!box);
    _box->Show(box != nullptr);
    // The glow has to be stopped here, because UpdateImp returns before DoGlow when the slot is
    // empty.
    if (!box) return DoGlow(false);

    _boxIcon->sprite = BoxPicture(box->Entry);
    ShowFirst(_starIcons, box->Medal);
    _countdownIcon->sprite = BoxTimeIcon(*box);
    UpdateImp(Clock::Now());
}

void RewardSlot::ShowBoxInfo() const {
    PlaySound(AssetName::UI_switch);
    Post(NotificationName::NotifyBoxInfo, int{_index});
}

void RewardSlot::UpdateImp(Clock::Ticks now) {
    const Box* box = TheProfile().GetBox(_index);
    if (!box) return;

    const bool due = IsDue(*box, now);
    _countdown->SetText(BoxTimeText(*box, now));
    _countdown->Show(!due);
    _ready->Show(due);
    DoGlow(due);
}

void RewardSlot::DoGlow(bool running) {
    using engine::Animate::Fade;
    _glow->Show(running);
    // The endless pulse is built once and afterwards only paused and resumed. While a box is due,
    // each update calls this with true, and without the check new timelines would pile up on the
    // same glow.
    if (running && !_pulse.IsAlive())
        _pulse = engine::Timeline(*this).Then(Fade(_glow, 0.3f, 1)).Then(Fade(_glow, 1, 1)).Forever();
    _pulse.SetPaused(!running);
}

}  // namespace plinth
