/*
 * Fills the shop's tiles from the shop table and opens a popup over the shop when one of their
 * buttons is pressed. OnFirstFrame walks the table once, gives each statue or box the next tile of
 * its kind and connects the buttons. After that, notifications drive it: the start of a purchase
 * blocks further confirmations, and NotifyPurchaseItem lifts the block and refreshes the statues'
 * tiles.
 */
#include "front/menus/shop.h"

#include "core/assets/audio_manager.h"
#include "core/settings/names.h"
#include "core/tables/economy_rows.h"
#include "core/tables/table_data_manager.h"
#include "data/model/game_data.h"
#include "engine/scene/fields.h"
#include "front/home/unit_statue_unlocked.h"
#include "front/menus/reward_info.h"
#include "front/menus/shop_item.h"

namespace plinth {

void Shop::Describe(engine::Fields& fields) {
    Popup::Describe(fields);
    fields.Link("ItemStatues", _itemStatues);
    fields.Link("ItemBoxs", _itemBoxs);
}

void Shop::OnCreated() {
    _subscriptions.On(NotificationName::NotifyStartPurchase, [this] { _waitingResponse = true; });
    _subscriptions.On(NotificationName::NotifyCloseShop, [this] { Close(); });
    _subscriptions.On(NotificationName::NotifyPurchaseItem, [this] {
        _waitingResponse = false;
        RefreshStatueItem();
    });
}

void Shop::OnFirstFrame() {
    std::size_t boxes = 0;
    for (const auto& [entry, data] : TableDataManager::GetRawDataTable<ShopTableData>()) {
        // The size is read before InitStatueItem adds the row, so the first statue gets tile 0 and
        // _statues[i] belongs to _itemStatues[i]. With more goods than tiles, at() throws.
        if (data.GoodsType == ItemType::Card) InitStatueItem(*_itemStatues.at(_statues.size()), data);
        if (data.GoodsType == ItemType::Box) InitBoxItem(*_itemBoxs.at(boxes++), data);
    }
    RefreshStatueItem();
}

void Shop::InitStatueItem(ShopItem& item, const ShopTableData& data) {
    _statues.push_back(&data);
    item.InitStatue(data);
    // The handlers hold a reference to the row and _statues its address, so the table's rows must
    // stay in place as long as the shop uses them.
    item.GoodsDetail().click.Connect(*this, [this, &data] { StatueInfo(data); });
    item.PriceButton().click.Connect(*this, [this, &data] { StatueConfirm(data); });
}

void Shop::InitBoxItem(ShopItem& item, const ShopTableData& data) {
    item.InitBox(data);
    // Both buttons only open the details, so no purchase of a box starts from this class directly.
    for (engine::Button* button : {&item.GoodsDetail(), &item.PriceButton()})
        button->click.Connect(*this, [this, &data] { BoxInfo(data); });
}

void Shop::RefreshStatueItem() {
    for (std::size_t i = 0; i < _statues.size(); ++i)
        _itemStatues[i]->SetPurchased(TheProfile().IsUnlocked(_statues[i]->GoodsValue));
}

template <class T, class Prepare>
void Shop::OpenOnTop(std::string_view templateName, Prepare prepare) {
    // A press counts only while the shop is the topmost popup, so a second press cannot stack
    // another popup on the first.
    if (!MonoPopupRoot::Instance().IsOnTop(Object())) return;
    OpenPopup<T>(templateName, prepare);
    PlaySound(AssetName::UI_switch);
}

void Shop::StatueInfo(const ShopTableData& data) {
    OpenOnTop<UnitStatueUnlocked>(AssetName::UnlockedCardPopup,
                                  [&](UnitStatueUnlocked& popup) { popup.ShowDetail(data.GoodsValue); });
}

void Shop::StatueConfirm(const ShopTableData& data) {
    // Set between NotifyStartPurchase and NotifyPurchaseItem; the details of a statue can still be
    // opened meanwhile.
    if (_waitingResponse) return;
    OpenOnTop<UnitStatueUnlocked>(AssetName::UnlockedCardPopup,
                                  [&](UnitStatueUnlocked& popup) { popup.ConfirmBuy(data); });
}

void Shop::BoxInfo(const ShopTableData& data) {
    OpenOnTop<RewardInfo>(AssetName::RewardInfoPopup, [&](RewardInfo& popup) { popup.Init(data); });
}

}  // namespace plinth
