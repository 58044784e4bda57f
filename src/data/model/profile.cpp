/*
 * Keeps the player's gems, cards, decks and boxes consistent as they change. Gem changes go on to
 * the backend mirror as well. Additions that would repeat a card, id or slot are reported through
 * NotifyError, and lookups that find nothing return null.
 */
#include "data/model/profile.h"

#include "base/arithmetic.h"
#include "core/notifications/notification_center.h"
#include "core/tables/local_text.h"
#include "data/online/backend_mirror.h"

namespace plinth {

void Profile::AddGem(int amount) {
    // Saturating keeps a large sum at the end of int's range, where wrapping would turn it
    // negative.
    _gem = SaturatingAdd(_gem, amount);
    BackendMirror::Current().AddCurrency(amount);
}

void Profile::SubtractGem(int amount) {
    _gem = SaturatingSub(_gem, amount);
    BackendMirror::Current().SubtractCurrency(amount);
}

bool Profile::IsUnlocked(int cardEntry) const {
    return std::ranges::find(_cardUnlocked, cardEntry) != _cardUnlocked.end();
}

void Profile::UnlockCard(int cardEntry) {
    if (IsUnlocked(cardEntry)) {
        Post(NotificationName::NotifyError, LocalText::ERROR_STATUES_UNLOCK_DUPLICATED() + std::to_string(cardEntry));
        return;
    }
    _cardUnlocked.push_back(cardEntry);
}

CardPtr Profile::GetCard(int cardID) const {
    const CardPtr* card = _cardDict.Find(cardID);
    // The caller gets its own share of the card, so it outlives a RemoveCard.
    return card ? *card : nullptr;
}

void Profile::AddCard(CardPtr card) {
    // Read before the call, because the order of arguments is not fixed and the move could empty
    // the pointer first. The card must not be null.
    const int id = card->ID();
    if (!_cardDict.Add(id, std::move(card)))
        Post(NotificationName::NotifyError, LocalText::ERROR_STATUES_ID_DUPLICATED());
}

Deck* Profile::GetDeck(int deckIndex) {
    return deckIndex >= 0 && deckIndex < GameConstant::DECK_NUM ? &_deckList[deckIndex] : nullptr;
}

Deck* Profile::GetDeck(const Card& card) {
    const auto found =
        std::ranges::find_if(_deckList, [&](const Deck& deck) { return deck.Layout().Contains(card.ID()); });
    return found == _deckList.end() ? nullptr : &*found;
}

Box* Profile::GetBox(int boxIndex) {
    // Matched by slot number, not by place in the list: with slots 0 and 2 filled, GetBox(2) finds
    // the second element.
    const auto found = std::ranges::find(_boxList, boxIndex, &Box::Index);
    return found == _boxList.end() ? nullptr : &*found;
}

void Profile::AddBox(const Box& box) {
    if (GetBox(box.Index)) {
        Post(NotificationName::NotifyError, LocalText::ERROR_STATUES_ID_DUPLICATED());
        return;
    }
    _boxList.push_back(box);
}

void Profile::RemoveBox(int boxIndex) {
    // An empty slot matches nothing and leaves the list as it was.
    std::erase_if(_boxList, [boxIndex](const Box& box) { return box.Index == boxIndex; });
}

}  // namespace plinth
