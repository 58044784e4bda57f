#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/model/agent.h"

// Formations as text: Base64 of a zlib stream.
namespace plinth::GameHelper {

/// The share code of one of the player's decks: five bytes a piece.
std::string DeckToBase64(const Deck& deck);
/// The same for any cards, each of which has a piece in the deck.
std::string DeckToBase64(const Deck& deck, std::span<const Card> cards);

/// Whether the pieces of a share code have to fit in a deck's energy. Another player's always do; a formation written
/// to try a battle on tables of its own need not.
enum class EnergyLimit { Deck, None };

/// Appends the cards of another player's share code, with ids from -1 down, and places their pieces.
/// At a fault, an impossible formation included, it logs, keeps what it has read and returns false.
bool Base64ToDeck(std::string_view code, Deck& deck, std::vector<Card>& cards, EnergyLimit limit = EnergyLimit::Deck);

/// The template code of a whole side, as the lessons hold it. Reading throws DataError.
std::string AgentToBase64(const Agent& agent);
Agent Base64ToAgent(std::string_view code);

}  // namespace plinth::GameHelper
