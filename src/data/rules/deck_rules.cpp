/*
 * Turns a deck's ids and positions into card values that a battle can own. Both sides start from
 * the same lookup in the profile and then clone each card.
 */
#include "data/rules/deck_rules.h"

#include "data/model/game_data.h"

namespace plinth::GameHelper {

std::vector<Card> GetCardsInMyDeck(const Deck& deck) {
    std::vector<Card> cards;
    for (const auto& [id, position] : deck.Layout()) {
        if (const CardPtr card = TheProfile().GetCard(id)) cards.push_back(*card);
    }
    return cards;
}

Agent DeckToPlayerAgent(const Deck& deck) {
    Agent agent{kAlliance::Blue,       kOracleID::Oracle1,     TheProfile().UserTag,
                TheProfile().UserName, GetCardsInMyDeck(deck), deck};
    for (Card& card : agent.Cards) card = Card::Clone(card);
    return agent;
}

Agent DeckToOpponentAgent(const Deck& deck, const std::string& userName) {
    Agent agent{.TheDeck = Deck(deck.Capacity)};
    agent.BecomeOpponent(userName);
    // The new id is the card's own and also its key in the side's deck, so both take it before it
    // steps down; the position is still looked up under the old id.
    for (int id = -1; const Card& card : GetCardsInMyDeck(deck)) {
        agent.Cards.emplace_back(Card::Clone(card)).ModifyID(id);
        agent.TheDeck.AddCard(id--, deck.Layout().At(card.ID()));
    }
    return agent;
}

}  // namespace plinth::GameHelper
