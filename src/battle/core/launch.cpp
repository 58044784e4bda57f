/*
 * Sets up battles in a fixed order: empty the queue, add the blue side, add the red side, then
 * initialise BattleCore. The starters differ in where red comes from: the player's second deck,
 * the opponent pool or a leaderboard entry. CreateBlueAgent does not empty the queue itself, so
 * the queue's Init has to come first; run afterwards, it would drop the side just added.
 */
#include "battle/core/launch.h"

#include <algorithm>

#include "base/arithmetic.h"
#include "battle/core/battle_core.h"
#include "battle/core/battle_queue.h"
#include "core/notifications/notification_center.h"
#include "core/settings/game_constant.h"
#include "core/settings/names.h"
#include "core/utils/random_x.h"
#include "data/model/game_data.h"
#include "data/online/backend_mirror.h"
#include "data/opponents/formation_rules.h"
#include "data/opponents/opponent_bucket.h"
#include "data/rules/card_rules.h"
#include "data/rules/deck_rules.h"

namespace plinth::GameHelper {
namespace {

/// Every battle is fought with the same dice.
constexpr int kSeed = 0;
/// No opponent is weaker than this.
constexpr int kRookiePower = 1200;

void AddLocalSide(Agent agent) {
    // BattleHelper::CreateTroop compares owners with this id to choose a troop's facing, so it has
    // to be set before any troop is created.
    GameData::Instance().OracleID = agent.OracleID;
    BattleQueue::Instance().AddBlue(std::move(agent));
}

void LoadBattleScene(BattleMode mode) {
    BattleCore::Instance().Init(mode, GetTheme(true), kSeed);
    Post(NotificationName::NotifySceneLoad, SceneName::Road);
}

/// A little below the player's own, give or take, and more with every win of the streak.
int OpponentPower(RandomX& rand) {
    using namespace GameConstant;
    Profile& profile = TheProfile();
    const auto power = static_cast<float>(CalDeckPower(GetCardsInMyDeck(profile.GetCurrentDeck())));
    const int spread = ToInt(power * MATCH_POWER_BOUND);
    // The bonus grows in proportion to the streak: it is 0 without a win, and after three wins
    // about three times what it is after one.
    const int streakBonus = ToInt(power * MATCH_POWER_INCREASE * static_cast<float>(profile.WinStreak));
    // Widening the first term makes the whole sum run in 64 bits, so it cannot overflow before it
    // is clamped to an int at the end.
    return SaturateToInt(std::int64_t{ToInt(power * MATCH_POWER_START)} + rand.Range(-spread, spread) + streakBonus);
}

/// A new player's first opponents come a card short.
void GoEasyOnRookie(Agent& opponent) {
    int& matchesLeft = GameData::Instance().RookieNumber;
    // Each eased match uses up one of the allowance; once that is 0, the opponent keeps its last
    // card.
    if (matchesLeft < 1) return;

    --matchesLeft;
    opponent.RemoveLastCard();
}

}  // namespace

void CreateBlueAgent() { AddLocalSide(DeckToPlayerAgent(TheProfile().GetCurrentDeck())); }

void StartTeam1VsTeam2Game() {
    Agent blue = DeckToPlayerAgent(*TheProfile().GetDeck(0));
    blue.UserName = "Team One";
    Agent red = DeckToPlayerAgent(*TheProfile().GetDeck(1));
    red.BecomeOpponent("Team Two");
    red.UserTag = "T800";

    BattleQueue::Instance().Init(BattleQueueMode::CloseFight);
    AddLocalSide(std::move(blue));
    BattleQueue::Instance().AddRed(std::move(red));
    LoadBattleScene(BattleMode::Practice);
}

void StartMatchGame(bool switchScene) {
    BattleQueue::Instance().Init(BattleQueueMode::CloseFight);
    CreateBlueAgent();

    // The reply refills the pool for later matches; this one does not wait for it.
    if (OpponentBucket::NeedReload()) BackendMirror::Current().GetLeaderboardAroundPlayer();
    const OpponentBall ball = OpponentBucket::NextBall();

    RandomX rand;
    const int power = OpponentPower(rand);
    Agent opponent = ball.ToAgent(rand);
    DistributePower(opponent, std::max(power, kRookiePower));
    // The power before it is raised to the floor decides here: at 1100 the opponent is scaled to
    // 1200 and may lose a card, while at exactly 1200 it keeps them all.
    if (power < kRookiePower) GoEasyOnRookie(opponent);
    BattleQueue::Instance().AddRed(std::move(opponent));

    if (switchScene) return LoadBattleScene(BattleMode::Match);
    // The current map entry is passed back in, and no scene load is posted on this path.
    BattleCore::Instance().Init(BattleMode::Match, BattleCore::Instance().MapEntry(), kSeed);
}

void StartInspectGame(const LeaderboardPlayer& opponent) {
    BattleQueue::Instance().Init(BattleQueueMode::CloseFight);
    CreateBlueAgent();

    RandomX rand;
    const OpponentBall ball{.Type = OpponentType::Player, .Name = opponent.Name, .Url = opponent.Url};
    // DistributePower is not called here, so neither the streak nor the floor of 1200 touches this
    // opponent.
    BattleQueue::Instance().AddRed(ball.ToAgent(rand));
    LoadBattleScene(BattleMode::Inspect);
}

}  // namespace plinth::GameHelper
