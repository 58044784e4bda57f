/*
 * Holds one shared pool of opponents and deals it out in order. Reload gathers players first, then
 * lessons, then generated opponents until CAPACITY is reached, and stores them shuffled, so that a
 * place in the pool tells nothing of its source. NextBall moves a cursor through the pool, and the
 * cursor or the dirty flag makes NeedReload true. Win and Lose turn a match result into a score
 * change, which is saved and reported through ChangeScore.
 */
#include "data/opponents/opponent_bucket.h"

#include "base/arithmetic.h"
#include "core/tables/economy_rows.h"
#include "core/tables/table_data_manager.h"
#include "data/model/access_key.h"
#include "data/model/game_data.h"
#include "data/online/backend_mirror.h"
#include "data/online/social_manager.h"
#include "data/opponents/lesson_data.h"
#include "data/rules/draws.h"

namespace plinth::OpponentBucket {
namespace {

struct Pool {
    std::vector<OpponentBall> balls;
    int next = 0;
    bool dirty = false;
} pool;

const std::string& GetRandomNickname(RandomX& random) { return PickOne(GameData::Instance().NicknameList, random); }

int WinScore() { return GetRow<LadderTableData>(TheProfile().Grade).WinScore; }

int ChangeScore(int change) {
    int& score = GameData::Instance().LeaderboardScore;
    const int before = score;
    // The score stops at 0: at 10 with a change of -30 it becomes 0, the backend hears of -10, and
    // the caller still gets -30.
    score = std::max(SaturatingAdd(score, change), 0);
    RequestSave({AccessKey::Base, AccessKey::Backend});
    SocialManager::Instance().ReportScore(LeaderboardData::LEADERBOARD_ID, score);
    BackendMirror::Current().ChangeMedals(score - before);
    return change;
}

}  // namespace

void Reload() {
    Reload({});
    // Must come last, because the fill calls Reset, which clears the flag.
    pool.dirty = true;
}

void Reload(std::span<const LeaderboardPlayer> players) {
    RandomX random;
    std::vector<OpponentBall> balls;
    const auto hasRoom = [&] { return std::ssize(balls) < CAPACITY; };
    for (const LeaderboardPlayer& player : players) {
        if (hasRoom() && player.ID != TheProfile().UserTag) {
            balls.push_back({.Type = OpponentType::Player, .Name = player.Name, .Url = player.Url});
        }
    }
    for (int lesson = 0; hasRoom() && lesson < LessonData::Count(); ++lesson) {
        balls.push_back({.Type = OpponentType::Template, .Name = GetRandomNickname(random), .Template = lesson});
    }
    while (hasRoom()) balls.push_back({.Name = GetRandomNickname(random)});

    Reset();
    for (const int index : ShuffledIndices(CAPACITY, random)) pool.balls.push_back(std::move(balls[index]));
}

bool NeedReload() { return pool.next >= SAFE_INDEX || pool.dirty; }
void Reset() { pool = {}; }

int Count() { return static_cast<int>(pool.balls.size()); }
const OpponentBall* GetBall(int index) { return index >= 0 && index < Count() ? &pool.balls[index] : nullptr; }

// The pool must have been filled: at() throws on an empty one.
OpponentBall NextBall() {
    if (pool.next >= Count()) {
        pool.next = 0;
        pool.dirty = true;
    }
    return pool.balls.at(pool.next++);
}

int Win() { return ChangeScore(SaturatingMul(WinScore(), TheProfile().WinStreak)); }
int Lose() { return ChangeScore(-WinScore()); }

}  // namespace plinth::OpponentBucket
