#include "front/menus/components.h"

#include "engine/scene/registry.h"
#include "front/menus/grade_map.h"
#include "front/menus/handbook.h"
#include "front/menus/ladder_info_new.h"
#include "front/menus/ladder_upgrade_page.h"
#include "front/menus/open_box_page.h"
#include "front/menus/reward_info.h"
#include "front/menus/reward_slot.h"
#include "front/menus/rewarded_video.h"
#include "front/menus/shop.h"
#include "front/menus/shop_item.h"

namespace plinth {

void RegisterMenusComponents() {
    using engine::RegisterComponent;
    RegisterComponent<GradeMap>("GradeMap");
    RegisterComponent<Handbook>("Handbook");
    RegisterComponent<LadderInfoNew>("LadderInfoNew");
    RegisterComponent<LadderKeeper>("LadderKeeper");
    RegisterComponent<LadderReward>("LadderReward");
    RegisterComponent<LadderUpgradePage>("LadderUpgradePage");
    RegisterComponent<OpenBoxPage>("OpenBoxPage");
    RegisterComponent<RewardInfo>("RewardInfo");
    RegisterComponent<RewardSlot>("RewardSlot");
    RegisterComponent<RewardedVideo>("RewardedVideo");
    RegisterComponent<Shop>("Shop");
    RegisterComponent<ShopItem>("ShopItem");
}

}  // namespace plinth
