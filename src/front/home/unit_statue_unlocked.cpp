/*
 * Presents one kind of statue in a popup with three entrances, which all go through Init and then
 * add their own parts. ConfirmBuy also turns the popup into a purchase: Buy sends the request, and
 * the answer comes back later as a notification that TakeAnswer handles. `_awaitingAnswer` ties
 * the two together, so that an answer counts only after a request from this popup.
 */
#include "front/home/unit_statue_unlocked.h"

#include "core/assets/audio_manager.h"
#include "core/notifications/notify_hint.h"
#include "core/settings/names.h"
#include "core/tables/local_text.h"
#include "data/model/game_data.h"
#include "data/online/global_network.h"
#include "engine/scene/fields.h"
#include "front/home/emitters.h"

namespace plinth {

using namespace engine;

void UnitStatueUnlocked::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields.Link("Statue", _statue);
    fields.Link("Name", _name);
    fields.Link("Desc", _description);
    fields.Link("AttributeStars", _attributeStars);
    fields.Link("Ability", _ability);
    fields.Link("Confirm", _confirm);
    fields.Link("OK", _ok);
    fields.Link("Price", _price);
    fields.Link("Emitters", _emitters);
    fields.Link("Rays", _rays);
}

void UnitStatueUnlocked::UnlockStatue(int cardEntry) {
    Init(cardEntry);
    // Init has just written the bare name and closed the rays, so the addition to the name and the
    // opening of the rays must come after it.
    _name->SetText(_name->String() + LocalText::BLANKSPACE() + LocalText::UNLOCKED());
    _rays->Open();
    PlaySound(AssetName::UI_battle_win);
}

void UnitStatueUnlocked::ShowDetail(int cardEntry) {
    Init(cardEntry);
    PlaySound(AssetName::UI_switch);
}

void UnitStatueUnlocked::ConfirmBuy(const ShopTableData& data) {
    ShowDetail(data.GoodsValue);
    _ok->Hide();
    _price->SetText(data.Price);
    // ShowDetail hides the price by way of Init, so it is shown only after that call.
    _price->Parent().Show();
    // The handler keeps its own copy of the row, because the click comes after the reference
    // passed in may have ended. Replace leaves the button with this purchase as its handler.
    _confirm->click.Replace(*this, [this, data] { Buy(data); });
    _subscriptions.On<bool>(NotificationName::NotifyPurchaseItem, [this](bool bought) { TakeAnswer(bought); });
}

void UnitStatueUnlocked::OnFirstFrame() {
    // The popup is still small and growing, so the emitters wait for it to take its place.
    After(MonoPopupRoot::ANIM_DURATION, [this] {
        for (const auto& emitter : _emitters) PlayEmitterAt(*emitter, emitter->Parent());
    });
}

void UnitStatueUnlocked::Init(int cardEntry) {
    const auto& row = GetRow<CardTableData>(cardEntry);
    _statue->InitInUnlockedPopup(cardEntry);
    _name->SetText(row.Name());
    _description->SetText(row.Description());
    for (std::size_t i = 0; i < _attributeStars.size(); ++i) {
        // A rating of 3 shows the children 0, 1 and 2 and hides 3 and 4.
        for (int star = 0; Node * node : _attributeStars[i]->Children()) node->Show(star++ < row.AttributeStars.at(i));
    }
    _ability->Init(row);
    _price->Parent().Hide();
    _rays->Close();
}

void UnitStatueUnlocked::Buy(const ShopTableData& data) {
    // Having exactly the price is enough. With 80 gems and a price of 100 only the hint appears,
    // and no request is sent.
    if (TheProfile().Gem() < data.Price) return PostHint(LocalText::HINT_GEM_NOT_ENOUGH());
    // Set before the request goes out, so that even an answer given during the call is accepted.
    // The button is switched off as well, so that a second tap cannot buy twice.
    _awaitingAnswer = true;
    _confirm->interactable = false;
    Post(NotificationName::NotifyStartPurchase);
    GlobalNetwork::Instance()->PurchaseItem(data.ProductID, data.Price);
}

void UnitStatueUnlocked::TakeAnswer(bool bought) {
    // Takes the flag and clears it in one step: a purchase answer that this popup did not ask for,
    // or a repeated one, is ignored.
    if (!std::exchange(_awaitingAnswer, false)) return;
    if (bought) {
        // The button stays switched off after a success; only a failure lets the player try again.
        _price->Parent().Hide();
        _ok->SetText(LocalText::WORD_PURCHASED());
        _ok->Show();
    } else {
        _confirm->interactable = true;
        PostHint(LocalText::HINT_PURCHASE_FAILED());
    }
}

}  // namespace plinth
