#pragma once

#include "base/bytes.h"
#include "base/ordered_map.h"
#include "base/vec3.h"
#include "core/settings/game_constant.h"

namespace plinth {

/// A formation: where each card stands. It may still name a card that is gone, which every reader passes over.
class Deck {
public:
    Deck() = default;
    explicit Deck(int capacity) : Capacity(capacity) {}

    /// The centre of each card's piece, by card id, in the order placed.
    const OrderedMap<int, Vec3>& Layout() const { return _layout; }
    int CardCount() const { return static_cast<int>(_layout.size()); }

    /// Throws DataError when the card is placed already.
    void AddCard(int cardID, Vec3 position);
    void RemoveCard(int cardID) { _layout.Remove(cardID); }
    void MoveCard(int cardID, Vec3 position) { _layout[cardID] = position; }

    void ReadFrom(ByteReader& reader);
    void WriteTo(ByteWriter& writer) const;

    bool operator==(const Deck&) const = default;

    /// The energy that its cards may cost together.
    int Capacity = GameConstant::DECK_CAPACITY;

private:
    OrderedMap<int, Vec3> _layout;
};

}  // namespace plinth
