/*
 * Runs a battle as a state machine that Tick moves on. A round passes from Formating, where queued
 * troops appear one at a time, through Ready and Fighting to Resulting, which leads to the next
 * round, or to End once the queue has a result. Init comes first, as it stores the mode and the
 * seed and sets the boundary; Start or Restart then opens a round. BattleQueue supplies the two
 * agents, BattleObject holds the units, and WC3World calls back here for boundaries, contacts and
 * landings.
 */
#include "battle/core/battle_core.h"

#include <algorithm>
#include <stdexcept>

#include "battle/core/battle_clock.h"
#include "battle/core/battle_dice.h"
#include "battle/core/battle_object.h"
#include "battle/core/battle_outcome.h"
#include "battle/core/battle_queue.h"
#include "battle/core/battle_statistics.h"
#include "battle/core/deployment.h"
#include "battle/entities/the_troop.h"
#include "core/notifications/notification_center.h"
#include "core/settings/game_constant.h"
#include "data/model/game_data.h"
#include "data/rules/streak_rules.h"

namespace plinth {
namespace {

constexpr Vec3 BOUND_SIZE{10.8f, 10000, 10000};
// In ticks, so at 40 to a second a troop appears every quarter of a second.
constexpr int CREATE_INTERVAL = 10;

/// How far from the middle of the road each side has its nexus, and the middle of its grid.
constexpr float kNexusZ = 9.6f;
constexpr float kFormationZ = 6.9f;

bool IsLocal(const Unit& unit) { return unit.Owner() == GameData::Instance().OracleID; }
bool IsNexus(const Unit& unit) { return unit.HasSort(EntitySort::Nexus); }
bool IsTroop(const Unit* unit) { return dynamic_cast<const TheTroop*>(unit) != nullptr; }

// Projectiles go with the rest, so none can land a hit after the round is decided.
void DestroyAllButUnits() {
    for (Entity* entity : BattleObject::Instance().Entities()) {
        if (entity->EntityClass() != kEntityClass::Unit) entity->Destroy();
    }
}

/// The losers fall and the winners halt. Whoever is already dying goes on dying.
void EndFighting(bool localWins) {
    for (Unit* unit : BattleObject::Instance().Units()) {
        if (unit->IsDead()) continue;

        // The two differ for the losing side: if the local side wins, the units that are not local
        // fall, and the other way round.
        if (IsLocal(*unit) != localWins) {
            unit->SetState(EntityState::Death);
        } else if (!IsNexus(*unit)) {
            unit->SetTarget(nullptr);
            unit->SetState(EntityState::Ready);
            unit->SetVelocity(Vec3::zero);
        }
    }
}

// Called after EndFighting, when the losers are already dead, so it is the winning troops that
// walk off.
void AllLeave() {
    for (Unit* unit : BattleObject::Instance().Units()) {
        if (IsTroop(unit) && !unit->IsDead()) unit->SetState(EntityState::Leave);
    }
}

// Troops still dying count too, as long as they are in the registry. A nexus is no TheTroop and
// does not hold up the next round.
bool IsAllLeaveCompleted() { return std::ranges::none_of(BattleObject::Instance().Units(), IsTroop); }

}  // namespace

BattleCore& BattleCore::Instance() {
    static BattleCore core;
    return core;
}

BattleCore::BattleCore() { WC3World::Instance().AddListener(*this); }

void BattleCore::Init(BattleMode mode, int mapEntry, int randomSeed) {
    _mode = mode;
    _mapEntry = mapEntry;
    _randomSeed = randomSeed;
    _state = BattleCoreState::Idle;
    WC3World::Instance().SetBoundary({Vec3::zero, BOUND_SIZE});
}

void BattleCore::Start() {
    Post(NotificationName::NotifyBattleStart);
    StartRound();
    _shareReplay = false;
}

// The flag is set after Start, because Start clears it.
void BattleCore::Restart(bool shareReplay) {
    BattleQueue::Instance().Restore();
    Start();
    _shareReplay = shareReplay;
}

void BattleCore::Fight() {
    if (_state != BattleCoreState::Ready) return;

    // A nexus without health has fallen already.
    for (Unit* unit : BattleObject::Instance().Units()) {
        if (!unit->IsDead()) unit->SetState(EntityState::Idle);
    }
    _state = BattleCoreState::Fighting;
}

bool BattleCore::EscapeEndsStreak() const {
    // Walking out of a match must not be a free way past an opponent or a loss. Nothing else is at stake.
    const bool decided = _state == BattleCoreState::Resulting || _state == BattleCoreState::End;
    return _mode == BattleMode::Match && BattleQueue::Instance().IsFresh() && !decided;
}

void BattleCore::Escape() {
    if (EscapeEndsStreak()) GameHelper::TerminateWinStreak();
}

// The world is emptied before the objects are destroyed, since its bodies point to entities
// through UserData.
void BattleCore::Clear() {
    _state = BattleCoreState::Idle;
    WC3World::Instance().Clear();
    BattleObject::Instance().Destroy();
}

// The entities act before the state is judged, so Rule sees the whole outcome of a tick, including
// both sides falling in it.
void BattleCore::Tick() {
    if (_state == BattleCoreState::Idle) return;

    BattleObject::Instance().Update();
    WC3World::Instance().Update();
    BattleObject::Instance().TickEntities();

    switch (_state) {
        case BattleCoreState::Formating:
            CreateDueTroop();
            BattleClock::Update();
            break;
        case BattleCoreState::Ready:
            // The first round waits for a call to Fight. Once there is a victory, the following
            // rounds start fighting by themselves.
            if (BattleQueue::Instance().VictoryCount() > 0) Fight();
            break;
        case BattleCoreState::Fighting:
            BattleClock::Update();
            Rule();
            break;
        case BattleCoreState::Resulting:
            // StartRound zeroes the clock and the Update below moves it to 1. The first troop is
            // due at tick 10, so its tick is not missed.
            if (IsAllLeaveCompleted()) StartRound();
            BattleClock::Update();
            break;
        case BattleCoreState::Idle:
        case BattleCoreState::End: break;
    }
}

void BattleCore::StartRound() {
    ClearRound();

    const BattleQueue& queue = BattleQueue::Instance();
    const Agent* blue = queue.CurrentBlue();
    const Agent* red = queue.CurrentRed();
    // ClearRound has already run, so a throw here leaves the core in Idle and Tick does nothing.
    if (!blue || !red) throw std::logic_error("A round needs a formation on each side.");

    BattleHelper::CreateNexus(*blue, {0, 0, -kNexusZ});
    BattleHelper::CreateNexus(*red, {0, 0, kNexusZ});
    TroopFormat(*blue, false);
    TroopFormat(*red, true);

    _state = BattleCoreState::Formating;
    Post(NotificationName::NotifyBattleRoundStart, queue.VictoryCount());
}

// The same seed is set for each round, so every round starts the dice from the same point.
void BattleCore::ClearRound() {
    Clear();
    BattleDice::SetSeed(_randomSeed);
    BattleClock::Restore();
    _createQueue.clear();
    // Has to follow Restore, so that the due ticks count from zero.
    _createTick = BattleClock::Tick();
}

// The queue keeps pointers to the agent and its cards, so both must stay in place until the last
// troop has been created.
void BattleCore::TroopFormat(const Agent& agent, bool rotate180) {
    for (const Card& card : agent.Cards) {
        const Vec3 cell = agent.TheDeck.Layout().At(card.ID());
        const float y = GameHelper::IsFlyingCard(card) ? cell.y + GameConstant::STANDARD_FLY_HEIGHT : cell.y;
        // Red's grid is blue's turned by half a circle about the middle of the road. A cell at x
        // 1, z 2 puts blue at (1, -4.9) and red at (-1, 4.9).
        const Vec3 position =
            rotate180 ? Vec3{-cell.x, y, kFormationZ - cell.z} : Vec3{cell.x, y, cell.z - kFormationZ};

        // The count runs on from one side to the other: if blue has three cards they come at ticks
        // 10, 20 and 30, and red's first at 40.
        _createTick += CREATE_INTERVAL;
        _createQueue.push_back({_createTick, &agent, &card, position});
    }
}

// Makes at most one troop per tick. The due tick is tested for equality, so the clock must advance
// by exactly one between calls, or the queue would stall. Ready is set on the call that finds the
// queue empty, a tick after the last troop.
void BattleCore::CreateDueTroop() {
    if (_createQueue.empty()) {
        _state = BattleCoreState::Ready;
    } else if (const TroopBuffer next = _createQueue.front(); next.tick == BattleClock::Tick()) {
        _createQueue.pop_front();
        BattleHelper::CreateTroop(*next.agent, *next.card, next.position);
    }
}

void BattleCore::Rule() {
    struct {
        bool nexus = false;
        bool troop = false;
    } own, enemy;

    for (const Unit* unit : BattleObject::Instance().Units()) {
        if (unit->IsDead()) continue;
        // Whatever is not a nexus counts as a troop here, other buildings included.
        auto& standing = IsLocal(*unit) ? own : enemy;
        (IsNexus(*unit) ? standing.nexus : standing.troop) = true;
    }

    // When both sides fall in one tick, the local side has lost. So it has when time runs out: some sides can never
    // hurt each other.
    if (!own.nexus || !enemy.nexus) {
        // A fallen nexus is judged before missing troops. The local side wins only if its own
        // nexus still stands, so if both are gone the result is a loss.
        DecideRound(own.nexus, true);
    } else if (!own.troop || !enemy.troop) {
        DecideRound(own.troop, false);
    } else if (BattleClock::Tick() >= ROUND_TICK_LIMIT) {
        DecideRound(false, false);
    }
}

// The order matters. The round is booked while the queue still stands at it and the units are as
// the fight left them. EndFighting then fells the losers, NextRound moves the queue, and AllLeave
// sends off those still alive.
void BattleCore::DecideRound(bool win, bool destroyNexus) {
    DestroyAllButUnits();
    const int score = BattleOutcome::BookRound(win, destroyNexus);
    EndFighting(win);

    BattleQueue& queue = BattleQueue::Instance();
    queue.NextRound(win ? kAlliance::Blue : kAlliance::Red);
    AllLeave();

    // Clear means that neither side has won the whole battle yet, so another round follows when
    // the troops have left.
    if (queue.Result() == kAlliance::Clear) {
        BattleOutcome::AskForSaves(win);
        _state = BattleCoreState::Resulting;
        return Post(NotificationName::NotifyBattleRoundEnd, queue.VictoryCount());
    }

    NotifyBattleResult result{_mode, win, score};
    // Rewards are granted before the saves are asked for and before listeners receive the result.
    BattleOutcome::GrantRewards(result);
    BattleOutcome::AskForSaves(win);
    Post(NotificationName::NotifyBattleEnd, result);
    _state = BattleCoreState::End;
}

// Entities other than units are destroyed at the edge, while units are held inside it by their
// radius: with an edge at 5 and a radius of 0.5, x becomes 4.5. The sides are bit flags, and those
// other than Right and Left leave the position as it is.
void BattleCore::OverBoundary(const Bound3& boundary, LiteRigidbody& body, std::uint32_t sides) {
    if (body.UserData->EntityClass() != kEntityClass::Unit) return body.UserData->Destroy();

    Vec3 position = body.Position();
    if ((sides & kWC3WorldOrientation::Right) != 0) {
        position.x = boundary.Max().x - body.Radius();
    } else if ((sides & kWC3WorldOrientation::Left) != 0) {
        position.x = boundary.Min().x + body.Radius();
    }
    body.SetPosition(position);
}

// Each of the two is told of the other, so either can react without knowing which came first.
void BattleCore::OnIntersection(LiteRigidbody& a, LiteRigidbody& b) {
    a.UserData->OnIntersection(*b.UserData);
    b.UserData->OnIntersection(*a.UserData);
}

void BattleCore::OnLanding(LiteRigidbody& body) { body.UserData->OnLanding(); }

// Init runs before ClearRound because ClearRound seeds the dice from the seed that Init stores.
void ResetBattle() {
    WC3World::Instance().Clear();
    BattleObject::Instance().Reset();
    BattleQueue::Instance() = {};
    BattleStatistics::Instance().Clear();

    BattleCore& core = BattleCore::Instance();
    core.Init(BattleMode::Match, 0, 0);
    core.ClearRound();
    core._shareReplay = false;
}

}  // namespace plinth
