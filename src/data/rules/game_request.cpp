/*
 * Runs commands through the rule of the same name in GameResponse and, when the rule reports
 * success, requests saves of the parts listed beside it. A rule that comes to change a further
 * part needs that part added to its list, or the change stays in memory until something else saves
 * it.
 */
#include "data/rules/game_request.h"

#include "data/model/access_key.h"
#include "data/rules/game_response.h"

namespace plinth::GameRequest {
namespace {

using namespace AccessKey;

// The rule has already run by now, as its result is an argument here; a refusal passes through
// without a save.
bool SaveIf(bool done, std::initializer_list<std::string_view> parts) {
    if (done) RequestSave(parts);
    return done;
}

}  // namespace

bool UnlockCard(int cardEntry, int cardNumber) {
    return SaveIf(GameResponse::UnlockCard(cardEntry, cardNumber), {Locks, Cards});
}

bool GiveSpecifiedCards(int cardEntry, kCardQuality cardQuality, int cardNumber) {
    return SaveIf(GameResponse::GiveSpecifiedCards(cardEntry, cardQuality, cardNumber), {Cards});
}

bool SwallowCard(int eaterCardID, int foodCardID) {
    return SaveIf(GameResponse::SwallowCard(eaterCardID, foodCardID), {Base, Cards, Decks});
}

bool SellCard(int /*cardID*/) { return false; }
bool AddBox(bool isMedal, int number) { return SaveIf(GameResponse::AddBox(isMedal, number), {Boxs}); }
bool UnlockBox(int boxIndex) { return SaveIf(GameResponse::UnlockBox(boxIndex), {Base, Boxs}); }
bool OpenSlotBox(int boxIndex) { return SaveIf(GameResponse::OpenSlotBox(boxIndex), {Base, Cards, Boxs}); }
bool OpenFreeBox() { return SaveIf(GameResponse::OpenFreeBox(), {Base, Cards}); }
bool OpenShopBox(int goodsEntry) { return SaveIf(GameResponse::OpenShopBox(goodsEntry), {Base, Cards}); }
bool OpenSpecifiedBox(int boxEntry, int number) {
    return SaveIf(GameResponse::OpenSpecifiedBox(boxEntry, number), {Base, Cards});
}

}  // namespace plinth::GameRequest
