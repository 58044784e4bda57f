/*
 * Sells a shop box in a fixed order: the balance is checked, the box is opened, and only then are
 * the gems taken and the profile saved, so a refused opening costs nothing.
 */
#include "front/menus/purchase.h"

#include "core/notifications/notify_hint.h"
#include "core/tables/economy_rows.h"
#include "core/tables/local_text.h"
#include "data/model/access_key.h"
#include "data/model/game_data.h"
#include "data/rules/game_request.h"

namespace plinth::MonoUtils {

void PurchaseByGem(const ShopTableData& data) {
    if (TheProfile().Gem() < data.Price) return PostHint(LocalText::HINT_GEM_NOT_ENOUGH());
    if (data.GoodsType != ItemType::Box || !GameRequest::OpenShopBox(data.Entry)) return;

    TheProfile().SubtractGem(data.Price);
    RequestSave({AccessKey::Base});
    GameData::Instance().ShowGems(false);
}

}  // namespace plinth::MonoUtils
