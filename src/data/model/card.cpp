/*
 * Makes, copies and stores cards. A record is nine 32-bit numbers, 9 * 4 = 36 bytes, which
 * kRecordSize must match.
 */
#include "data/model/card.h"

#include "base/arithmetic.h"
#include "core/tables/table_data_manager.h"

namespace plinth {

CardCounters Card::Counters;

// The counter moves before it is used: from 0, the first card gets id 1 and IDCount stays at 1.
Card Card::Create(int entry) { return Create(entry, Counters.IDCount = WrappingAdd(Counters.IDCount, 1)); }

Card Card::Create(int entry, int id) {
    Card card;
    card._id = id;
    card._entry = entry;
    return card;
}

Card Card::Clone(const Card& card) {
    Card clone = card;
    clone.SetExtraTarget(card._extraTarget);
    clone.IsNew = false;
    return clone;
}

const CardTableData& Card::Row() const { return GetRow<CardTableData>(_entry); }

void Card::ReadFrom(ByteReader& reader) {
    _id = reader.ReadInt32();
    // Kept as read, unlike the extra target, since clamping could turn an unknown entry into a
    // known one before Agent::ReadFrom tests it.
    _entry = reader.ReadInt32();
    SetStar(reader.ReadInt32());
    SetLevel(reader.ReadInt32());
    Exp = reader.ReadInt32();
    // Clamped before the cast, so that a stored 99 becomes Orange.
    Quality = static_cast<kCardQuality>(std::clamp(reader.ReadInt32(), 0, static_cast<int>(kCardQuality::Orange)));
    ExtraType = reader.ReadInt32();
    SetExtraTarget(reader.ReadInt32());
    ExtraValue = reader.ReadInt32();
}

void Card::WriteTo(ByteWriter& writer) const {
    for (const int value :
         {_id, _entry, _star, _level, Exp, static_cast<int>(Quality), ExtraType, _extraTarget, ExtraValue}) {
        writer.WriteInt32(value);
    }
}

}  // namespace plinth
