#pragma once

#include "core/tables/column_values.h"

/// The commands that change the profile. Each either refuses, changes nothing and returns false, or applies its rule
/// and asks for the saves of the parts that it changed.
namespace plinth::GameRequest {

/// Unlocks a kind of statue and gives some of it. Refused when it is unlocked already, or its grade not yet reached.
bool UnlockCard(int cardEntry, int cardNumber);
bool GiveSpecifiedCards(int cardEntry, kCardQuality cardQuality, int cardNumber);
/// Fuses the food into the eater. The food's id stays in the decks.
bool SwallowCard(int eaterCardID, int foodCardID);
/// Statues cannot be sold: always refused.
bool SellCard(int cardID);

/// Puts a box into the first free slot or, with `isMedal`, spreads `number` medals over the boxes that have room.
bool AddBox(bool isMedal, int number);
/// Starts a box's countdown. Refused while another is running.
bool UnlockBox(int boxIndex);
/// Opens a slot's box, for gems when it is not yet due, and posts NotifyBoxOpen.
bool OpenSlotBox(int boxIndex);

// These three put NotifyBoxOpen on the queue.
bool OpenFreeBox();
/// The caller takes the price.
bool OpenShopBox(int goodsEntry);
bool OpenSpecifiedBox(int boxEntry, int number);

}  // namespace plinth::GameRequest
