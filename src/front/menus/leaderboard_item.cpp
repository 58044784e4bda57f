/*
 * Fills one row from a player's data and works out the power from the formation code in it. Init
 * can run again on the same row, so it sets each part anew and replaces the click handler.
 */
#include "front/menus/leaderboard_item.h"

#include "battle/core/launch.h"
#include "data/model/game_data.h"
#include "data/online/leaderboard_data.h"
#include "data/rules/card_rules.h"
#include "data/rules/share_code.h"
#include "engine/scene/fields.h"
#include "front/home/home_popups.h"

namespace plinth {
namespace {

// A code that can't be decoded gives a power of 0.
int PowerOf(std::string_view shareCode) {
    Deck deck;
    std::vector<Card> cards;
    return GameHelper::Base64ToDeck(shareCode, deck, cards) ? GameHelper::CalDeckPower(cards) : 0;
}

}  // namespace

void LeaderboardItem::Describe(engine::Fields& fields) {
    fields.Link("NO", _no);
    fields.Link("Name", _name);
    fields.Link("Power", _power);
    fields.Link("Score", _score);
    fields.OptionalLink("View", _view);
    fields.Link("Rosettes", _rosettes);
    fields.Link("OwnMark", _ownMark);
}

void LeaderboardItem::Init(const LeaderboardPlayer& player) {
    _no->SetText(player.NO);
    _name->SetText(player.Name);
    _power->SetText(PowerOf(player.Url));
    _score->SetText(player.Score);
    // Player 2 gets the second rosette alone; a player ranked beyond the last rosette gets none.
    for (int rank = 1; const auto& rosette : _rosettes) rosette->Show(rank++ == player.NO);

    const bool own = player.ID == TheProfile().UserTag;
    _ownMark->Show(own);
    if (!_view) return;
    _view->Show(!own);
    // The player is captured by value, so the handler still works after the list's data has been
    // refilled.
    _view->click.Replace(*this, [player] {
        if (RequireFormation()) GameHelper::StartInspectGame(player);
    });
}

}  // namespace plinth
