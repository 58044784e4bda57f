/*
 * Changes one side of a battle and moves it to and from bytes. The stored fields carry no names,
 * so ReadFrom and WriteTo must go through them in the same order.
 */
#include "data/model/agent.h"

#include "data/model/stored_items.h"

namespace plinth {

void Agent::BecomeOpponent(const std::string& name) {
    Alliance = kAlliance::Red;
    OracleID = kOracleID::Oracle2;
    UserTag = UserName = name;
}

void Agent::RemoveLastCard() {
    if (Cards.empty()) return;
    // The deck comes first, since the id is taken from the card that pop_back destroys.
    TheDeck.RemoveCard(Cards.back().ID());
    Cards.pop_back();
}

void Agent::ReadFrom(ByteReader& reader) {
    Alliance = static_cast<kAlliance>(reader.ReadInt32());
    OracleID = static_cast<kOracleID>(reader.ReadInt32());
    UserTag = reader.ReadString();
    UserName = reader.ReadString();
    Cards.assign(reader.ReadCount(Card::kRecordSize), {});
    for (Card& card : Cards) card.ReadFrom(reader);
    TheDeck.ReadFrom(reader);

    // This waits for the deck, as only then can a card be matched to its piece. An unknown entry
    // fails the first test and skips the second.
    std::erase_if(Cards, [this](const Card& card) {
        return !AcceptStoredEntry<CardTableData>(card.Entry()) ||
               !AcceptStored(TheDeck.Layout().Contains(card.ID()), "unplaced card", card.ID());
    });
}

void Agent::WriteTo(ByteWriter& writer) const {
    writer.WriteInt32(static_cast<int>(Alliance));
    writer.WriteInt32(static_cast<int>(OracleID));
    writer.WriteString(UserTag);
    writer.WriteString(UserName);
    writer.WriteCount(Cards.size());
    for (const Card& card : Cards) card.WriteTo(writer);
    TheDeck.WriteTo(writer);
}

}  // namespace plinth
