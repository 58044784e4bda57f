#pragma once

#include <string>
#include <vector>

#include "data/model/agent.h"

// The player's decks as lists of cards and as sides of a battle. An id whose card is gone is passed over.
namespace plinth::GameHelper {

/// Copies of the deck's cards, in the order placed.
std::vector<Card> GetCardsInMyDeck(const Deck& deck);

/// The blue side, under the player's name.
Agent DeckToPlayerAgent(const Deck& deck);
/// The red side, with its cards renumbered from -1 down.
Agent DeckToOpponentAgent(const Deck& deck, const std::string& userName);

}  // namespace plinth::GameHelper
