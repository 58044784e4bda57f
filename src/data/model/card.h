#pragma once

#include <algorithm>
#include <limits>
#include <memory>

#include "base/bytes.h"
#include "core/settings/game_constant.h"
#include "core/tables/card_rows.h"

namespace plinth {

namespace CardExtraType {
inline constexpr int None = 0;
inline constexpr int AttackAura = 1;
inline constexpr int HealthAura = 2;
}  // namespace CardExtraType

/// What is counted across all cards, and stored with them.
struct CardCounters {
    /// The last id handed out.
    int IDCount = 0;
    /// Each quality has a run of draws, a place in it (Slot) and the one place that wins (Ball). The runs start spent.
    int BlueSlotPt = std::numeric_limits<int>::max();
    int BlueBallPt = 0;
    int OrangeSlotPt = std::numeric_limits<int>::max();
    int OrangeBallPt = 0;

    bool operator==(const CardCounters&) const = default;
};

/// One statue: the player's, with an id above 0, or an opponent's.
class Card {
public:
    static constexpr std::size_t kRecordSize = 36;
    static CardCounters Counters;

    /// Takes the next id.
    static Card Create(int entry);
    static Card Create(int entry, int id);
    /// A copy of what is stored, without the marks that the screens keep on a card.
    static Card Clone(const Card& card);

    int ID() const { return _id; }
    int Entry() const { return _entry; }
    int Star() const { return _star; }
    int Level() const { return _level; }
    /// The entry of the cards that its aura strengthens.
    int ExtraTarget() const { return _extraTarget; }
    const CardTableData& Row() const;

    void ModifyID(int id) { _id = id; }
    void SetEntry(int entry) { _entry = ClampEntry(entry); }
    void SetStar(int star) { _star = std::clamp(star, GameConstant::CARD_STAR_MIN, GameConstant::CARD_STAR_MAX); }
    void SetLevel(int level) { _level = std::max(level, 1); }
    void SetExtraTarget(int entry) { _extraTarget = ClampEntry(entry); }

    void ReadFrom(ByteReader& reader);
    void WriteTo(ByteWriter& writer) const;

    bool operator==(const Card&) const = default;

    int Exp = 0;
    kCardQuality Quality = kCardQuality::White;
    int ExtraType = CardExtraType::None;
    /// The aura's strength in percent.
    int ExtraValue = 0;

    /// Gained and not yet seen. Not stored.
    bool IsNew = false;

private:
    static int ClampEntry(int entry) {
        return std::clamp(entry, GameConstant::CARD_ENTRY_MIN, GameConstant::CARD_ENTRY_MAX);
    }

    int _id = 0;
    int _entry = 0;
    int _star = 1;
    int _level = 1;
    int _extraTarget = 0;
};

/// An owned card. The screens share it with the profile, and may still show it after it has been fused away.
using CardPtr = std::shared_ptr<Card>;

}  // namespace plinth
