#pragma once

#include <span>

#include "data/model/card.h"

namespace plinth {

enum class kUnitAttributeKey { Health = 1, Damage = 2, MovementSpeed = 3, HitSpeed = 4, Targets = 5, Range = 6 };

struct CardProgress {
    int level = 1;
    int exp = 0;

    bool operator==(const CardProgress&) const = default;
};

// What cards are worth. Every result saturates: a share code may claim any level.
namespace GameHelper {

int CalCardPower(int star, int level, int cost);
/// With the auras that the cards give each other.
int CalDeckPower(std::span<const Card> cards);
int CalNexusHP(std::span<const Card> cards);
int CalDeckCost(std::span<const Card> cards);

/// The health or damage of the card's unit, without auras.
int GetAttributeValue(kUnitAttributeKey key, const Card& card);
/// `baseValue` grown to the card's level, or to the given one, plus the auras of `formation` that aim at the card.
int CalAttributeValue(kUnitAttributeKey key, int baseValue, const Card& card, std::span<const Card> formation);
int CalAttributeValue(kUnitAttributeKey key, int baseValue, const Card& card, std::span<const Card> formation,
                      int level);

int MaxLevel(const Card& card);
/// The experience that takes the card from `level` to the next; 0 beyond the level table.
int ExpToNextLevel(const Card& card, int level);
/// Where the card would stand with that much more experience. What passes its highest level is lost.
CardProgress CardExpIncrease(const Card& card, int addedExp);
/// The experience that fusing this card into another gives.
int CalExpGained(const Card& card);

}  // namespace GameHelper
}  // namespace plinth
