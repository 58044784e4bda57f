#pragma once

#include "core/tables/column_values.h"

/// The rules behind the commands of GameRequest, applied in memory only.
namespace plinth::GameResponse {

bool UnlockCard(int cardEntry, int cardNumber);
bool GiveSpecifiedCards(int cardEntry, kCardQuality cardQuality, int cardNumber);
bool SwallowCard(int eaterCardID, int foodCardID);
bool AddBox(bool isMedal, int number);
bool UnlockBox(int boxIndex);
bool OpenSlotBox(int boxIndex);
bool OpenFreeBox();
bool OpenShopBox(int goodsEntry);
bool OpenSpecifiedBox(int boxEntry, int number);

}  // namespace plinth::GameResponse
