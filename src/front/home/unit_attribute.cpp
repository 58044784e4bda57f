/*
 * Fills one attribute row for a card from the table row of the unit it generates. SetAttribute
 * picks the figure by key, runs health and damage through GameHelper together with the card and
 * its formation, and takes the other figures straight from the unit's row. Labelled figures go
 * through Set, which writes both texts at once.
 */
#include "front/home/unit_attribute.h"

#include "battle/core/battle_lookups.h"
#include "core/tables/battle_rows.h"
#include "engine/scene/fields.h"

namespace plinth {
namespace {

// A word that matches none of the four names reads as medium.
LocalText::Text SpeedText(std::string_view word) {
    if (word == UnitMovementSpeedName::VerySlow) return LocalText::WORD_VERY_SLOW;
    if (word == UnitMovementSpeedName::Slow) return LocalText::WORD_SLOW;
    if (word == UnitMovementSpeedName::Fast) return LocalText::WORD_FAST;
    if (word == UnitMovementSpeedName::VeryFast) return LocalText::WORD_VERY_FAST;
    return LocalText::WORD_MEDIUM;
}

// Melee wins over the number: a melee unit reads as melee whatever its range, a ranged one with 5
// reads "5", and a range of zero or less leaves the value blank.
std::string RangeText(const UnitTableData& unit) {
    if (unit.Melee) return LocalText::MELEE();
    return unit.AttackRange > 0 ? fmt::format("{}", unit.AttackRange) : "";
}

}  // namespace

void UnitAttribute::Describe(engine::Fields& fields) {
    fields.Link("Label", _label);
    fields.Link("Value", _value);
}

void UnitAttribute::SetAttribute(const Card& card, kUnitAttributeKey key, std::span<const Card> formation,
                                 std::optional<int> toLevel) {
    // The gain is the difference between two full calculations: 100 now and 130 at `toLevel` give
    // "100" followed by the marker for 30. Without `toLevel` only the 100 is shown.
    const auto grown = [&](int base) {
        const int value = GameHelper::CalAttributeValue(key, base, card, formation);
        if (!toLevel) return std::to_string(value);
        const int gain = GameHelper::CalAttributeValue(key, base, card, formation, *toLevel) - value;
        return std::to_string(value) + LocalText::LEVEL_UP_LIME(gain);
    };

    const auto& unit = GetRow<UnitTableData>(card.Row().Generate);
    switch (key) {
        case kUnitAttributeKey::Health: return Set(LocalText::WORD_HEALTH(), grown(unit.Health));
        case kUnitAttributeKey::Damage: return Set(LocalText::WORD_DAMAGE(), grown(unit.Damage));
        case kUnitAttributeKey::MovementSpeed:
            return Set(LocalText::WORD_MOVEMENTSPEED(), SpeedText(unit.MovementSpeed)());
        case kUnitAttributeKey::HitSpeed:
            return Set(LocalText::WORD_ATTACKSPEED(), fmt::format("{}", unit.AttackInterval));
        case kUnitAttributeKey::Targets:
            return _value->SetText(
                BattleHelper::GetSortMaskLabel(BattleHelper::GetSortMaskWithStrings(unit.Targets))());
        case kUnitAttributeKey::Range: return _value->SetText(RangeText(unit));
    }
}

void UnitAttribute::Set(std::string_view label, std::string_view value) {
    _label->SetText(label);
    _value->SetText(value);
}

}  // namespace plinth
