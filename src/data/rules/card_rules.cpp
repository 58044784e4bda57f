/*
 * Works out what cards are worth in power, attributes and experience. Grow is the base of power
 * and attributes alike: it raises a value exponentially with the level, by the numbers of the
 * star's row. Auras are percentages that a card of the same deck or formation gives to cards of
 * the entry it targets. The experience functions compute results from a card without changing it.
 */
#include "data/rules/card_rules.h"

#include <cmath>

#include "base/arithmetic.h"
#include "core/tables/battle_rows.h"
#include "core/tables/table_data_manager.h"

namespace plinth::GameHelper {
namespace {

int Grow(int baseValue, int star, int level) {
    const auto& row = GetRow<CardStarTableData>(star);
    // Level 1 uses PowerStartExponent itself: with a base number of 2 and a start of 3, a value of
    // 10 becomes 80, and 160 at level 2. Summing in double keeps an extreme level from
    // overflowing.
    const double exponent = static_cast<double>(level) + row.PowerStartExponent - 1;
    return ToInt(std::floor(baseValue * std::pow(static_cast<double>(row.PowerBaseNumber), exponent)));
}

bool Strengthens(const Card& giver, int auraType, const Card& card) {
    return giver.ExtraType == auraType && giver.ExtraTarget() == card.Entry();
}

/// 100, plus the auras of one type that aim at the card.
int PercentWithAuras(std::span<const Card> cards, int auraType, const Card& card) {
    int percent = 100;
    for (const Card& giver : cards) {
        // Auras add up and do not compound: 20 and 10 give 130.
        if (Strengthens(giver, auraType, card)) percent = SaturatingAdd(percent, giver.ExtraValue);
    }
    return percent;
}

int ScaleExp(int exp, const Card& card) {
    return SaturatingMul(SaturatingMul(exp, GetRow<CardStarTableData>(card.Star()).ExpFactor), card.Row().Cost);
}

}  // namespace

int CalCardPower(int star, int level, int cost) { return Grow(cost * GameConstant::POWER_UNIT, star, level); }

int CalDeckPower(std::span<const Card> cards) {
    int total = 0;
    for (const Card& card : cards) {
        const int power = CalCardPower(card.Star(), card.Level(), card.Row().Cost);
        // The factor is the geometric mean of both percentages: health 144 and attack 100 give the
        // root of 14400, 120, and so 1.2 times the power.
        const int auras = SaturatingMul(PercentWithAuras(cards, CardExtraType::HealthAura, card),
                                        PercentWithAuras(cards, CardExtraType::AttackAura, card));
        total = SaturatingAdd(total, ToInt(power * (std::sqrt(static_cast<double>(auras)) / 100)));
    }
    return total;
}

int CalNexusHP(std::span<const Card> cards) {
    return ToInt(static_cast<float>(CalDeckPower(cards)) * GameConstant::NEXUS_POWER_FACTOR);
}

int CalDeckCost(std::span<const Card> cards) {
    int cost = 0;
    for (const Card& card : cards) cost += card.Row().Cost;
    return cost;
}

int GetAttributeValue(kUnitAttributeKey key, const Card& card) {
    const auto& unit = GetRow<UnitTableData>(card.Row().Generate);
    // Keys other than health and damage start from 0.
    const int baseValue = key == kUnitAttributeKey::Damage   ? unit.Damage
                          : key == kUnitAttributeKey::Health ? unit.Health
                                                             : 0;
    return Grow(baseValue, card.Star(), card.Level());
}

int CalAttributeValue(kUnitAttributeKey key, int baseValue, const Card& card, std::span<const Card> formation) {
    return CalAttributeValue(key, baseValue, card, formation, card.Level());
}

int CalAttributeValue(kUnitAttributeKey key, int baseValue, const Card& card, std::span<const Card> formation,
                      int level) {
    const int grown = Grow(baseValue, card.Star(), level);
    if (key != kUnitAttributeKey::Health && key != kUnitAttributeKey::Damage) return grown;

    const int auraType = key == kUnitAttributeKey::Health ? CardExtraType::HealthAura : CardExtraType::AttackAura;
    int value = grown;
    for (const Card& giver : formation) {
        if (!Strengthens(giver, auraType, card)) continue;
        // Each share is taken of the grown value, not of the running sum: 200 with auras of 10 and
        // 20 becomes 260. The 64-bit product cannot overflow.
        value = SaturatingAdd(value, ToInt(static_cast<float>(std::int64_t{giver.ExtraValue} * grown) / 100));
    }
    return value;
}

int MaxLevel(const Card& card) { return GetRow<CardStarTableData>(card.Star()).MaxLevel; }

int ExpToNextLevel(const Card& card, int level) {
    const auto* next = FindRow<CardLevelTableData>(SaturatingAdd(level, 1));
    return next ? ScaleExp(next->ExpRequired, card) : 0;
}

CardProgress CardExpIncrease(const Card& card, int addedExp) {
    CardProgress progress{card.Level(), SaturatingAdd(card.Exp, addedExp)};
    // With needs of 100 and 150, a level 1 card holding 180 in total reaches level 2 with 80 left.
    // Exact payment also lifts the level.
    for (; progress.level < MaxLevel(card); ++progress.level) {
        const int need = ExpToNextLevel(card, progress.level);
        if (progress.exp < need) return progress;
        progress.exp -= need;
    }
    return {MaxLevel(card), 0};
}

int CalExpGained(const Card& card) {
    // Only a damaged save holds a level beyond the highest, and the level table ends there.
    const auto& level = GetRow<CardLevelTableData>(std::min(card.Level(), MaxLevel(card)));
    return SaturatingAdd(card.Exp, ScaleExp(level.DissolveExpGained, card));
}

}  // namespace plinth::GameHelper
