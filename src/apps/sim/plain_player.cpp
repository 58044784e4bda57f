/*
 * Plays a career through the game's own rules on a simulated clock, so that days of play pass
 * without waiting. The constructor installs that clock for the whole process and starts a new
 * global profile, and the destructor puts the earlier clock back. Battles are set up in the global
 * queue and core, run by RunBattle, and charged to the clock as the time it would take to watch
 * them. KeepHouse then spends what the profile has gathered and rebuilds the deck for the battles
 * that follow.
 */
#include "apps/sim/plain_player.h"

#include <map>
#include <tuple>

#include "apps/sim/headless_battle.h"
#include "battle/core/battle_core.h"
#include "battle/core/battle_queue.h"
#include "battle/core/launch.h"
#include "core/notifications/notification_queue.h"
#include "core/tables/economy_rows.h"
#include "core/tables/table_data_manager.h"
#include "data/model/game_data.h"
#include "data/opponents/formation_rules.h"
#include "data/opponents/opponent_bucket.h"
#include "data/opponents/tournament_data.h"
#include "data/reset.h"
#include "data/rules/bookkeeping.h"
#include "data/rules/box_rules.h"
#include "data/rules/card_rules.h"
#include "data/rules/game_request.h"
#include "data/rules/new_player.h"
#include "data/rules/streak_rules.h"

namespace plinth::sim {
namespace {

using TableDataManager::GetRawDataTable;

/// A tick as it is watched, at the screen's ordinary speed.
constexpr Clock::Ticks kTickOnScreen = 18 * Clock::kMillisecond;
/// The intro, the result and the taps between.
constexpr Clock::Ticks kAroundABattle = 12 * Clock::kSecond;
// ChooseTeam takes at most this many cards with the same entry.
constexpr int kMostOfAKind = 2;

// Opens finished boxes before it starts the next unlock, so that a box just emptied is no longer
// the one at the front.
void TendBoxes() {
    GameRequest::OpenFreeBox();
    for (int slot = 0; slot < GameConstant::BOX_NUMBER_MAX; ++slot) {
        // A slot may hold no box. One that does is opened only when it is marked Unlocked and its
        // OpenTimestamp is not later than the simulated time.
        const Box* box = TheProfile().GetBox(slot);
        if (box && box->Unlocked && box->OpenTimestamp <= Clock::Now()) GameRequest::OpenSlotBox(slot);
    }
    // The box that has waited longest.
    if (const auto& boxes = TheProfile().BoxList(); !boxes.empty()) GameRequest::UnlockBox(boxes.front().Index);
}

void TakeAchievementPrizes() {
    for (const auto& [entry, row] : GetRawDataTable<AchievementTableData>()) {
        Achieve* achieve = TheProfile().Achievements.Find(entry);
        if (!achieve || achieve->Received || achieve->Progress < row.MaxValue) continue;
        // Marked as received before the prize is given, so a later visit does not pay it again.
        achieve->Received = true;
        // A row with a box gives the box and no gems. The cast to void is needed because AddGem
        // returns nothing, and both branches of the conditional must then be void.
        row.BoxGained != 0 ? void(GameRequest::OpenSpecifiedBox(row.BoxGained, 1)) : TheProfile().AddGem(row.GemGained);
    }
}

void BuyStatues() {
    for (const auto& [entry, goods] : GetRawDataTable<ShopTableData>()) {
        // The gems are read anew for each row, so an early purchase can put later goods out of
        // reach: 500 gems buy the first of two statues at 300 and leave 200.
        if (goods.GoodsType != ItemType::Card || TheProfile().Gem() < goods.Price) continue;
        // The price is taken only when UnlockCard reports success.
        if (GameRequest::UnlockCard(goods.GoodsValue, 1)) TheProfile().SubtractGem(goods.Price);
    }
}

/// The cards with the most stars, and among those the furthest raised, that fill the deck.
std::vector<CardPtr> ChooseTeam() {
    std::vector<CardPtr> owned;
    for (const auto& [id, card] : TheProfile().CardDict()) owned.push_back(card);
    // Stars decide first, then level, then experience: 3 stars at level 1 come before 2 stars at
    // level 9. Cards equal in all three keep the order of CardDict.
    std::ranges::stable_sort(owned, std::greater{},
                             [](const CardPtr& card) { return std::tuple(card->Star(), card->Level(), card->Exp); });

    std::vector<CardPtr> team;
    std::map<int, int> ofKind;
    // A card too dear for the energy left is passed over without ending the search. With 12 energy
    // and five different cards of cost 4, 4, 3, 2 and 1, the first three leave 1, the 2 is skipped
    // and the 1 fits.
    for (int energy = GameConstant::DECK_CAPACITY; const CardPtr& card : owned) {
        if (card->Row().Cost > energy || ofKind[card->Entry()] == kMostOfAKind) continue;
        energy -= card->Row().Cost;
        ++ofKind[card->Entry()];
        team.push_back(card);
    }
    return team;
}

int TeamCost(const std::vector<CardPtr>& team) {
    int cost = 0;
    for (const CardPtr& card : team) cost += card->Row().Cost;
    return cost;
}

/// Fuses every other card into whichever of the team is weakest for its cost.
void FeedTeam(const std::vector<CardPtr>& team) {
    // False sorts before true, so a card at its highest level is chosen only when the whole team
    // is there. The same 1 is passed for every card, which keeps its cost out of the comparison.
    const auto strength = [](const CardPtr& card) {
        return std::tuple(card->Level() >= GameHelper::MaxLevel(*card),
                          GameHelper::CalCardPower(card->Star(), card->Level(), 1));
    };
    // Walks a copy of the dictionary, since fusing can change the profile's own during the loop.
    for (const auto owned = TheProfile().CardDict(); const auto& [id, food] : owned) {
        // The weakest is looked up again for each card fed, because the last one may have changed
        // the order. The team must not be empty, which FuseAndField ensures by going on only with
        // a full deck.
        if (std::ranges::find(team, food) == team.end())
            GameRequest::SwallowCard(std::ranges::min(team, {}, strength)->ID(), id);
    }
}

}  // namespace

// Members are initialised in the order of their declaration, so _now holds the start before the
// source that reads it is installed. That source captures this, which is why the class cannot be
// copied.
PlainPlayer::PlainPlayer(Clock::Ticks start) : _now(start), _previousClock(Clock::SetSource([this] { return _now; })) {
    ResetPlayerData();
    GameData::Instance().Init();
    GameData::Instance().TheProfile = std::make_unique<Profile>();
    GameHelper::DefaultProfile();
    OpponentBucket::Reload();
    GameHelper::RefreshCurrentStreakRewardDict();
}

// The source in use refers to this object, so it has to be replaced before the object is gone.
PlainPlayer::~PlainPlayer() { Clock::SetSource(std::move(_previousClock)); }

// A moment already past leaves the clock as it is, so time does not run backwards.
void PlainPlayer::WaitUntil(Clock::Ticks moment) { _now = std::max(_now, moment); }

bool PlainPlayer::WatchBattle() {
    const FightResult result = RunBattle();
    // A battle of 5'000 ticks takes 90 seconds at 18 ms a tick, and 102 with the 12 around it.
    _now += result.ticks * kTickOnScreen + kAroundABattle;
    return result.winner == kAlliance::Blue;
}

bool PlainPlayer::PlayMatch() {
    GameHelper::StartMatchGame(false);
    return WatchBattle();
}

bool PlainPlayer::TryLadder() {
    Profile& profile = TheProfile();
    TournamentData::GenerateBall(profile.Grade);
    TournamentData::GenerateAgent(profile.Grade);
    for (const Agent& keeper : TournamentData::Opponents()) {
        // The shift binds before the &, so this tests the bit of one keeper: with GradeGates at 5,
        // keepers 0 and 2 are passed over.
        if (profile.GradeGates & 1 << keeper.KeeperIndex) continue;
        BattleQueue::Instance().Init(BattleQueueMode::CloseFight);
        GameHelper::CreateBlueAgent();
        BattleQueue::Instance().AddRed(keeper);
        BattleCore::Instance().Init(BattleMode::Tournament, GameHelper::GetTheme(false), 0);
        // The winner is not looked at here, as Adjustment decides below whether the grade is done.
        WatchBattle();
    }
    if (!TournamentData::Adjustment()) return false;

    Analyzer::AnalyzeTournamentResult();
    // The profile is held by reference, so the box is that of the grade as it stands after the
    // analysis.
    GameRequest::OpenSpecifiedBox(GetRow<LadderTableData>(profile.Grade).BoxGained, 1);
    return true;
}

// The order lets one visit build on itself: gems from prizes can buy statues at once, and new
// cards are there before the team is chosen.
void PlainPlayer::KeepHouse() {
    TendBoxes();
    TakeAchievementPrizes();
    BuyStatues();
    FuseAndField();
    NotificationQueue::Instance().Reset();
}

void PlainPlayer::FuseAndField() {
    const std::vector<CardPtr> team = ChooseTeam();
    // With energy to spare the formation stays as it is, and the new cards wait for one that fills the gap.
    if (TeamCost(team) < GameConstant::DECK_CAPACITY) return;
    FeedTeam(team);

    // Copied after the feeding, so the formation is arranged with the cards as they are now.
    std::vector<Card> cards;
    for (const CardPtr& card : team) cards.push_back(*card);
    Agent arranged;
    GameHelper::ArrangeFormation(arranged, std::move(cards), _random);
    TheProfile().GetCurrentDeck() = arranged.TheDeck;
}

}  // namespace plinth::sim
