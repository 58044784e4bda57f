/*
 * Opens the popups of the home screen, from menu actions, from notifications and from the
 * notification queue. OnFixedStep takes at most one queued notification a step and passes it to
 * Serve. The queue goes on when the last popup has closed, or at once if serving has left none
 * open. Matches and tournaments both ask RequireFormation before they start.
 */
#include "front/home/home_popups.h"

#include "core/assets/audio_manager.h"
#include "core/notifications/notification_queue.h"
#include "core/notifications/notify_hint.h"
#include "core/settings/names.h"
#include "core/tables/local_text.h"
#include "data/model/game_data.h"
#include "data/opponents/tournament_data.h"
#include "data/rules/box_rules.h"
#include "data/rules/deck_rules.h"
#include "engine/scene/fields.h"
#include "front/home/unit_statue_unlocked.h"
#include "front/menus/ladder_info_new.h"
#include "front/menus/open_box_page.h"
#include "front/menus/reward_info.h"
#include "screen/framework/popup.h"

namespace plinth {
namespace {

/// The actions that only open a menu, and the template of each.
constexpr std::pair<std::string_view, std::string_view> kMenus[] = {
    {"Leaderboard", AssetName::LeaderboardPopup},
    {"GameStats", AssetName::GameStatsPopup},
    {"BattleRecords", AssetName::BattleRecordsPopup},
    {"Practices", AssetName::PracticesPopup},
    {"Achievements", AssetName::AchievementsPopup},
    {"PopupOptions", AssetName::GameOptionsPopup},
    {"PopupShop", AssetName::ShopPopup},
    {"PopupHandbook", AssetName::HandbookPopup},
};

void OpenMenu(std::string_view templateName) {
    OpenPopup(templateName);
    PlaySound(AssetName::UI_switch);
}

void StartTournament() {
    if (!RequireFormation()) return;
    const int grade = TheProfile().Grade;
    // The player's side is taken from the deck as it is now.
    const Agent challenger = GameHelper::DeckToPlayerAgent(TheProfile().GetCurrentDeck());
    // The opponents are generated before the popup opens, because its setup reads them.
    TournamentData::GenerateBall(grade);
    TournamentData::GenerateAgent(grade);
    // The setup captures local variables by reference, so it has to run before this function
    // returns.
    OpenPopup<LadderInfoNew>(AssetName::LadderInfoPopupNew, [&](LadderInfoNew& ladder) {
        ladder.Init(grade, challenger, TournamentData::Opponents());
    });
    PlaySound(AssetName::UI_switch);
}

void BoxInfo(int index) {
    OpenPopup<RewardInfo>(AssetName::RewardInfoPopup, [&](RewardInfo& info) { info.Init(index); });
}

// Reached in two ways: straight from the notification, and through Serve when the notification was
// queued.
void BoxOpen(const NotifyBoxOpen& notify) {
    OpenPopup<OpenBoxPage>(AssetName::OpenBoxPage, [&](OpenBoxPage& page) { page.Init(notify); }, {.modal = true});
}

void ShowUnlockedCard(int cardEntry) {
    const auto prepare = [&](UnitStatueUnlocked& popup) { popup.UnlockStatue(cardEntry); };
    OpenPopup<UnitStatueUnlocked>(AssetName::UnlockedCardPopup, prepare, {.modal = true});
}

void Serve(const Notification& notification) {
    switch (notification.name) {
        case NotificationName::NotifyGameCenterLogin:
            // Passed on to its subscribers under the same name; it opens nothing here, so the
            // queue is released straight away.
            Post(notification.name);
            return NotificationQueue::Instance().Unblock();
        case NotificationName::NotifyLeaderboardPopup: return StartTournament();
        // The debt is looked up when the notification is served, not when it was queued, so a
        // second one finds whatever the first has left owing.
        case NotificationName::NotifyLadderUpgrade:
            // Queued twice, it would give the box twice.
            if (TheProfile().PromotionOwed > 0)
                OpenPopup(AssetName::LadderUpgradePage, {.modal = true, .animated = false});
            return;
        case NotificationName::NotifyUnlockedCard: return ShowUnlockedCard(notification.Data<int>());
        case NotificationName::NotifyBoxOpen: return BoxOpen(notification.Data<NotifyBoxOpen>());
        // Other names are dropped: the notification has already been taken from the queue.
        default: return;
    }
}

}  // namespace

// Tells the player why as well as answering, so callers just return on false.
bool RequireFormation() {
    const bool ready = !GameHelper::GetCardsInMyDeck(TheProfile().GetCurrentDeck()).empty();
    if (!ready) PostHint(LocalText::HINT_EMPTY_CHESSBOARD());
    return ready;
}

void HomePopups::Describe(engine::Fields& fields) {
    // Holding a reference is fine because the table is static and outlives the actions.
    for (const auto& menu : kMenus) fields.Action(menu.first, [&menu] { OpenMenu(menu.second); });
    fields.Action("StartTournament", StartTournament);
}

void HomePopups::OnCreated() {
    _subscriptions.On<int>(NotificationName::NotifyBoxInfo, BoxInfo);
    _subscriptions.On<NotifyBoxOpen>(NotificationName::NotifyBoxOpen, BoxOpen);
    // The count is of the popups that remain, so closing one that lies on another does not let the
    // next notification in.
    _subscriptions.On<int>(NotificationName::NotifyPopupPop, [](int remain) {
        if (remain == 0) NotificationQueue::Instance().Unblock();
    });
    // No popup has closed yet in this scene, so whatever was queued before it is let through here.
    NotificationQueue::Instance().Unblock();
}

void HomePopups::OnFixedStep() {
    NotificationQueue& queue = NotificationQueue::Instance();
    if (!queue.Running()) return;
    // One notification a step keeps queued popups from opening on top of each other.
    Serve(*queue.Pop());
    // With no popup to close, nothing else would let the next one through.
    if (MonoPopupRoot::Instance().IsEmpty()) queue.Unblock();
}

}  // namespace plinth
