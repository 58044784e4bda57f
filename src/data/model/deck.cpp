/*
 * Fills a formation and moves it to and from bytes: the capacity, a count, then one record for
 * each piece. Faulty data ends the reading with DataError, which leaves the pieces read so far in
 * place.
 */
#include "data/model/deck.h"

#include <fmt/core.h>

namespace plinth {
namespace {

// A card id and three coordinates, 4 + 3 * 4 bytes.
constexpr std::size_t kPieceRecordSize = 16;
/// Far beyond the grid, yet near enough for the battle's arithmetic to stay finite.
constexpr float kFarthestPiece = 100;

}  // namespace

void Deck::AddCard(int cardID, Vec3 position) {
    if (!_layout.Add(cardID, position)) throw DataError(fmt::format("The card {} is placed twice.", cardID));
}

void Deck::ReadFrom(ByteReader& reader) {
    Capacity = reader.ReadInt32();
    // Without this, reading into a used deck would throw in AddCard at the first id it already
    // holds.
    _layout.Clear();
    for (std::size_t left = reader.ReadCount(kPieceRecordSize); left > 0; --left) {
        const int cardID = reader.ReadInt32();
        const Vec3 position{reader.ReadFloat(), reader.ReadFloat(), reader.ReadFloat()};
        // Written as a negation so that NaN, for which each comparison is false, is refused too.
        if (!(position.Magnitude() < kFarthestPiece)) throw DataError("A piece stands nowhere.");
        AddCard(cardID, position);
    }
}

void Deck::WriteTo(ByteWriter& writer) const {
    writer.WriteInt32(Capacity);
    writer.WriteCount(_layout.size());
    for (const auto& [cardID, position] : _layout) {
        writer.WriteInt32(cardID);
        for (const float coordinate : {position.x, position.y, position.z}) writer.WriteFloat(coordinate);
    }
}

}  // namespace plinth
