#pragma once

#include <string>
#include <vector>

#include "core/settings/battle_codes.h"
#include "data/model/card.h"
#include "data/model/deck.h"

namespace plinth {

/// One side of a battle, with its own copies of the cards that it fields.
struct Agent {
    kAlliance Alliance = kAlliance::Clear;
    kOracleID OracleID = kOracleID::Oracle0;
    std::string UserTag;
    std::string UserName;
    std::vector<Card> Cards;
    Deck TheDeck;
    /// For a ladder keeper, the bit of Profile::GradeGates that beating it sets. Not stored.
    int KeeperIndex = 0;

    /// Makes it the red side, under that name.
    void BecomeOpponent(const std::string& name);
    /// Takes the last card off the list and off the deck: the handicap of a newcomer's opponents.
    void RemoveLastCard();

    /// A card that the tables do not know, or that has no piece, is skipped with NotifyError.
    void ReadFrom(ByteReader& reader);
    void WriteTo(ByteWriter& writer) const;

    bool operator==(const Agent&) const = default;
};

}  // namespace plinth
