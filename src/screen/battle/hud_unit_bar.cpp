/*
 * Draws health as the filled part of an image over a background, both white unless a flick has
 * darkened them.
 */
#include "screen/battle/hud_unit_bar.h"

#include "core/settings/game_constant.h"
#include "engine/scene/fields.h"
#include "engine/tween/animate.h"

namespace plinth {

using namespace engine;

namespace {

constexpr float FLICK_DURATION = 0.5f;

}  // namespace

void HudUnitBar::Describe(Fields& fields) {
    fields.Link("HealthBarBg", _healthBarBg);
    fields.Link("HealthBar", _healthBar);
}

void HudUnitBar::OnCreated() { Object().SetScale(1 / GameConstant::PIXELS_PER_METER); }

// Recycling may come in the middle of a flick, and the grey would otherwise pass to the next unit.
void HudUnitBar::Recycle() { _healthBarBg->color = _healthBar->color = kWhite; }

void HudUnitBar::SetHealth(int health, int maxHealth) {
    _healthBarBg->Show(health != maxHealth);
    _healthBar->Show(health != maxHealth);
    // Health of 30 out of 120 fills 0.25; the clamp holds any excess at 1, and a maximum of 0
    // gives an empty bar.
    _healthBar->fill =
        maxHealth > 0 ? std::clamp(static_cast<float>(health) / static_cast<float>(maxHealth), 0.0f, 1.0f) : 0;
}

void HudUnitBar::ShowNothing() {
    _healthBarBg->Hide();
    _healthBar->Hide();
}

void HudUnitBar::Flick() {
    for (const Ref<Image>& image : {_healthBarBg, _healthBar}) {
        image->color = Color::Grey(0.5f);
        Animate::Tint(image, kWhite, FLICK_DURATION);
    }
}

}  // namespace plinth
