/*
 * Fills one shop tile with the name, picture and price of a statue or a box, and switches a
 * statue's tile between price and owned mark.
 */
#include "front/menus/shop_item.h"

#include "core/tables/card_rows.h"
#include "core/tables/economy_rows.h"
#include "core/tables/local_text.h"
#include "engine/scene/fields.h"
#include "front/menus/box_looks.h"
#include "screen/framework/screen_utils.h"

namespace plinth {

void ShopItem::Describe(engine::Fields& fields) {
    fields.Link("GoodsDetail", _goodsDetail);
    fields.Link("GoodsName", _goodsName);
    fields.Link("GoodsIcon", _goodsIcon);
    fields.Link("GoodsNumber", _goodsNumber);
    fields.Link("PriceButton", _priceButton);
    fields.Link("PriceText", _priceText);
}

void ShopItem::InitStatue(const ShopTableData& data) {
    // GoodsValue is a key of the card table here but of the box table in InitBox, so the caller
    // must choose the method by the row's GoodsType.
    const auto& card = GetRow<CardTableData>(data.GoodsValue);
    _goodsName->SetText(LocalText::UNLOCK_STATUES(card.Name()));
    MonoUtils::SetStatueSprite(*_goodsIcon, card, 1);
    _priceText->SetText(data.Price);
}

void ShopItem::InitBox(const ShopTableData& data) {
    _goodsName->SetText(GetRow<BoxTableData>(data.GoodsValue).Name());
    _goodsIcon->sprite = BoxPicture(data.GoodsValue);
    _priceText->SetText(data.Price);
}

void ShopItem::SetPurchased(bool purchased) {
    // The two are set together, so that after this call exactly one of them is shown.
    _priceButton->Show(!purchased);
    _goodsNumber->Show(purchased);
}

}  // namespace plinth
