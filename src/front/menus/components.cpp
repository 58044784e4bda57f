/*
 * Enters the component types of the menus in the engine's registry, each under a string spelled
 * like its class. Popups, rows and smaller parts are all entered alike, and no entry depends on
 * another having been made before it.
 */
#include "front/menus/components.h"

#include "engine/scene/registry.h"
#include "front/menus/achievement_item.h"
#include "front/menus/achievements.h"
#include "front/menus/battle_record_item.h"
#include "front/menus/battle_records.h"
#include "front/menus/game_options.h"
#include "front/menus/game_stats.h"
#include "front/menus/grade_map.h"
#include "front/menus/handbook.h"
#include "front/menus/ladder_info_new.h"
#include "front/menus/ladder_upgrade_page.h"
#include "front/menus/leaderboard.h"
#include "front/menus/leaderboard_item.h"
#include "front/menus/login_ctrl.h"
#include "front/menus/open_box_page.h"
#include "front/menus/practices_mode.h"
#include "front/menus/rename_ctrl.h"
#include "front/menus/reward_info.h"
#include "front/menus/reward_slot.h"
#include "front/menus/rewarded_video.h"
#include "front/menus/shop.h"
#include "front/menus/shop_item.h"

namespace plinth {

// A new component of these menus needs its include above and a line here. The lines are in
// alphabetical order, capitals before small letters, which is why RewardSlot precedes
// RewardedVideo.
void RegisterMenusComponents() {
    using engine::RegisterComponent;
    RegisterComponent<AchievementItem>("AchievementItem");
    RegisterComponent<Achievements>("Achievements");
    RegisterComponent<BattleRecordItem>("BattleRecordItem");
    // The sides are components of their own that a BattleRecordItem links to, so they need an
    // entry beside the row's.
    RegisterComponent<BattleRecordSide>("BattleRecordSide");
    RegisterComponent<BattleRecords>("BattleRecords");
    RegisterComponent<GameOptions>("GameOptions");
    RegisterComponent<GameStats>("GameStats");
    RegisterComponent<GradeMap>("GradeMap");
    RegisterComponent<Handbook>("Handbook");
    RegisterComponent<LadderInfoNew>("LadderInfoNew");
    // This type and LadderReward have no headers of their own: they come with ladder_info_new.h
    // and grade_map.h.
    RegisterComponent<LadderKeeper>("LadderKeeper");
    RegisterComponent<LadderReward>("LadderReward");
    RegisterComponent<LadderUpgradePage>("LadderUpgradePage");
    RegisterComponent<Leaderboard>("Leaderboard");
    RegisterComponent<LeaderboardItem>("LeaderboardItem");
    RegisterComponent<LoginCtrl>("LoginCtrl");
    // BoxRevealPage has no entry, since it leaves OpenBox pure virtual and no object of it can be
    // made.
    RegisterComponent<OpenBoxPage>("OpenBoxPage");
    RegisterComponent<PracticesMode>("PracticesMode");
    RegisterComponent<RenameCtrl>("RenameCtrl");
    RegisterComponent<RewardInfo>("RewardInfo");
    RegisterComponent<RewardSlot>("RewardSlot");
    RegisterComponent<RewardedVideo>("RewardedVideo");
    RegisterComponent<Shop>("Shop");
    RegisterComponent<ShopItem>("ShopItem");
}

}  // namespace plinth
