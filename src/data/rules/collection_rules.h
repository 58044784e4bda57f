#pragma once

#include <vector>

#include "data/model/card.h"

// How cards come into the player's collection.
namespace plinth::GameHelper {

/// The star of cards that are given at the player's grade.
int GradeToCardStar();

/// The next quality of the draw: one blue in every run of 40 and one orange in every run of 72.
kCardQuality DecideCardQuality();
/// Gives the card a quality and, unless that is white, an aura aimed at a card of another role.
void DecideCardQuality(Card& card, kCardQuality quality, bool onlyUnlocked);

/// A new card of level 1, marked as new.
CardPtr CreateCardToProfile(int entry, int star, bool randomQuality);

/// The unlocked entries that draws may give, in table order.
std::vector<int> GetAvailableCardEntities();

int GetNewStatueNumber();
void UnsignalNewStatues();

}  // namespace plinth::GameHelper
