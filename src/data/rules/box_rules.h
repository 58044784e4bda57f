#pragma once

#include <vector>

#include "data/model/box.h"
#include "data/model/card.h"

namespace plinth {

/// What came out of a box.
struct NotifyBoxOpen {
    Box box;
    /// In the order drawn.
    std::vector<CardPtr> cards;
    int Gem = 0;
};

namespace GameHelper {

/// Draws the box's contents, as of the player's present grade, into the profile.
NotifyBoxOpen OpenBox(Box box);

/// A shuffle in which every number moves.
std::vector<int> GetRandomList(const std::vector<int>& numbers, int seed);

/// The boxes whose countdown is running.
int TheNumberOfBoxOpening(Clock::Ticks now);
/// The gems that it costs to open a slot's box now.
int BoxOpenPrice(const Box& box, Clock::Ticks now);
/// The kind of the next box to be won into a slot.
int NextBoxEntry();

}  // namespace GameHelper
}  // namespace plinth
