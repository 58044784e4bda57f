/*
 * Shows a formation's figures, worked out afresh from the cards at each refresh, and flashes the
 * energy text when there is too little.
 */
#include "front/home/deck_info.h"

#include "core/tables/local_text.h"
#include "data/rules/card_rules.h"
#include "engine/scene/fields.h"
#include "engine/tween/animate.h"

namespace plinth {

using namespace engine;

void DeckInfo::Describe(Fields& fields) {
    fields.Link("Cost", _cost);
    fields.Link("Power", _power);
    fields.Link("Endurance", _endurance);
}

void DeckInfo::Refresh(std::span<const Card> cards, int capacity) {
    _cost->SetText(fmt::format("{}{}{}", GameHelper::CalDeckCost(cards), LocalText::DIV(), capacity));
    _power->RunTo(GameHelper::CalDeckPower(cards));
    _endurance->RunTo(GameHelper::CalNexusHP(cards));
}

void DeckInfo::Shake() {
    Animate::Shake(_cost, {80, 0}, 1, {.scatter = 0});
    // An earlier fade may still be running; left alone, it would go on writing the colour that is
    // set to red here.
    _blush.Cancel();
    _cost->color = {1, 0, 0, 1};
    _blush = Animate::Tint(_cost, kWhite, 2, Ease::InQuint);
}

}  // namespace plinth
