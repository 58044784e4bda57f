/*
 * Applies the game's rules to the current profile: unlocking, giving and fusing cards, and
 * filling, timing and opening boxes. The commands make their checks first and change the profile
 * only when nothing can refuse any more, which is what lets false mean unchanged. Screens learn of
 * the results through notifications, posted or queued.
 */
#include "data/rules/game_response.h"

#include "core/notifications/notification_queue.h"
#include "core/notifications/notify_hint.h"
#include "core/tables/economy_rows.h"
#include "core/tables/local_text.h"
#include "data/model/game_data.h"
#include "data/rules/box_rules.h"
#include "data/rules/card_rules.h"
#include "data/rules/collection_rules.h"
#include "data/rules/draws.h"

namespace plinth::GameResponse {
namespace {

using namespace GameHelper;

bool Refuse(const LocalText::Text& hint) {
    PostHint(hint());
    return false;
}

bool AddSlotBox() {
    Profile& profile = TheProfile();
    for (int slot = 0; slot < GameConstant::BOX_NUMBER_MAX; ++slot) {
        if (profile.GetBox(slot)) continue;

        const int entry = NextBoxEntry();
        // A big box sets the seed back to 0 and any other box adds 1. The entry is chosen before
        // the seed moves.
        profile.BoxSeed = entry == BoxEntry::Big ? 0 : profile.BoxSeed + 1;
        profile.AddBox({.Index = slot, .Entry = entry, .Level = profile.Grade});
        // One bit a slot: slot 2 adds the value 4 and leaves the other slots' bits alone.
        GameData::Instance().FallBoxIndexMask |= 1 << slot;
        return true;
    }
    return false;
}

// The boxes with room are gathered anew for each medal, so one that has just filled up is not
// picked again. When none has room, the medal is dropped.
void AddMedal() {
    std::vector<Box*> withRoom;
    for (int slot = 0; slot < GameConstant::BOX_NUMBER_MAX; ++slot) {
        if (Box* box = TheProfile().GetBox(slot); box && box->Medal < GameConstant::BOX_MEDAL_MAX)
            withRoom.push_back(box);
    }
    if (RandomX random; !withRoom.empty()) ++PickOne(withRoom, random)->Medal;
}

}  // namespace

bool UnlockCard(int cardEntry, int cardNumber) {
    const CardUnlock* unlock = GameData::Instance().CardUnlockDict.Find(cardEntry);
    // An entry without an unlock row, or with a row of another type, is never too early.
    const bool tooEarly = unlock && unlock->type == UnlockType::Ladder && TheProfile().Grade < unlock->entry;
    if (tooEarly || TheProfile().IsUnlocked(cardEntry)) return false;

    TheProfile().UnlockCard(cardEntry);
    return GiveSpecifiedCards(cardEntry, kCardQuality::White, cardNumber);
}

bool GiveSpecifiedCards(int cardEntry, kCardQuality cardQuality, int cardNumber) {
    for (int i = 0; i < cardNumber; ++i) {
        // The quality is set by the second call, so the card is created without a random one. The
        // last false lets an aura aim at a card that is still locked.
        DecideCardQuality(*CreateCardToProfile(cardEntry, GradeToCardStar(), false), cardQuality, false);
    }
    Post(NotificationName::NotifyStatueNumber);
    return true;
}

bool SwallowCard(int eaterCardID, int foodCardID) {
    if (eaterCardID == foodCardID) return Refuse(LocalText::HINT_CANT_SWALLOW_SELF);
    const CardPtr eater = TheProfile().GetCard(eaterCardID);
    const CardPtr food = TheProfile().GetCard(foodCardID);
    if (!eater || !food) return false;
    if (eater->Level() >= MaxLevel(*eater)) return Refuse(LocalText::HINT_STATUES_LEVEL_MAX);

    TheProfile().RemoveCard(foodCardID);
    const auto [level, exp] = CardExpIncrease(*eater, CalExpGained(*food));
    // Compared before SetLevel overwrites the old level.
    const bool rose = level > eater->Level();
    eater->SetLevel(level);
    eater->Exp = exp;
    if (rose) Post(NotificationName::NotifyStatueLevelUp);
    return true;
}

bool AddBox(bool isMedal, int number) {
    if (!isMedal) return AddSlotBox();
    for (int i = 0; i < number; ++i) AddMedal();
    return true;
}

bool UnlockBox(int boxIndex) {
    const Clock::Ticks now = Clock::Now();
    Box* box = TheProfile().GetBox(boxIndex);
    if (!box || TheNumberOfBoxOpening(now) > 0) return false;

    box->Unlocked = true;
    // OpenTime is in seconds. The moment the box falls due is stored, not the time left, so
    // nothing has to count down.
    box->OpenTimestamp = now + GetRow<BoxTableData>(box->Entry).OpenTime * Clock::kSecond;
    Post(NotificationName::NotifyRefreshBoxs);
    return true;
}

bool OpenSlotBox(int boxIndex) {
    Profile& profile = TheProfile();
    if (!profile.GetBox(boxIndex)) return false;
    // A copy, because RemoveBox takes the box out of the profile before OpenBox needs it.
    const Box box = *profile.GetBox(boxIndex);
    const int price = BoxOpenPrice(box, Clock::Now());
    if (profile.Gem() < price) return Refuse(LocalText::HINT_GEM_NOT_ENOUGH);

    profile.SubtractGem(price);
    GameData::Instance().ShowGems(false);
    profile.RemoveBox(boxIndex);
    Post(NotificationName::NotifyRefreshBoxs);
    Post(NotificationName::NotifyBoxOpen, OpenBox(box));
    return true;
}

bool OpenFreeBox() {
    const Clock::Ticks now = Clock::Now();
    if (now < TheProfile().FreeBoxTimestamp) return false;

    // The wait counts from this opening, not from when the box fell due, so free boxes do not pile
    // up while the player is away.
    TheProfile().FreeBoxTimestamp = now + GameConstant::GIFT_INTERVAL_HOURS * Clock::kHour;
    return OpenSpecifiedBox(BoxEntry::Free, 1);
}

bool OpenShopBox(int goodsEntry) {
    const auto* goods = FindRow<ShopTableData>(goodsEntry);
    // An unknown entry and goods of another type are both refused.
    return goods && goods->GoodsType == ItemType::Box && OpenSpecifiedBox(goods->GoodsValue, 1);
}

bool OpenSpecifiedBox(int boxEntry, int number) {
    for (int i = 0; i < number; ++i) {
        // Each box gets a notification of its own on the queue, so three boxes make three
        // openings.
        NotificationQueue::Instance().Push(NotificationName::NotifyBoxOpen,
                                           OpenBox({.Entry = boxEntry, .Unlocked = true}));
    }
    return true;
}

}  // namespace plinth::GameResponse
