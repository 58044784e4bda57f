/*
 * Starts a battle between decks 0 and 1 of the profile once both are found to hold cards, and
 * shows a hint instead if either is empty.
 */
#include "front/menus/practices_mode.h"

#include "battle/core/launch.h"
#include "core/assets/audio_manager.h"
#include "core/notifications/notify_hint.h"
#include "core/tables/local_text.h"
#include "data/model/game_data.h"
#include "data/rules/deck_rules.h"
#include "engine/scene/fields.h"

namespace plinth {
namespace {

bool HasCards(int deckIndex) { return !GameHelper::GetCardsInMyDeck(*TheProfile().GetDeck(deckIndex)).empty(); }

void Team1VsTeam2() {
    if (!HasCards(0) || !HasCards(1)) return PostHint(LocalText::HINT_PRACTICE_NEED());
    GameHelper::StartTeam1VsTeam2Game();
    AudioManager::Instance().PlaySwitchSceneSound();
}

}  // namespace

void PracticesMode::Describe(engine::Fields& fields) {
    Popup::Describe(fields);
    // The action needs nothing from the popup, so a free function serves.
    fields.Action("Team1VsTeam2", Team1VsTeam2);
}

}  // namespace plinth
