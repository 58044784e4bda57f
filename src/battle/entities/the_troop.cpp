/*
 * Runs a troop as a state machine: Init registers a handler set for each state, and the step
 * methods choose the next state from target, range and weapon. Birth leads to Ready, where Tick
 * does nothing; Idle, Move and Pursue all call SearchTarget and hand over to one another or to
 * Attack, which falls back to Idle when the motion is over. The weapon's clock is shared by these
 * states and runs on between attacks. Unit::Init must come first, because the timed states read
 * properties that it adds.
 */
#include "battle/entities/the_troop.h"

#include <cmath>

#include "battle/abilities/abil_attack.h"
#include "battle/abilities/abil_move.h"
#include "battle/core/battle_attacks.h"
#include "battle/core/battle_comparers.h"
#include "battle/core/battle_lookups.h"
#include "battle/core/battle_queries.h"
#include "core/settings/game_constant.h"

namespace plinth {
namespace {

/// Just clear of the ground, so that a troop thrown up does not land before the force has lifted it.
constexpr float kLiftOffHeight = 0.001f;

}  // namespace

void TheTroop::Init() {
    Unit::Init();
    InitStateMachine();
    InitAbility();
}

void TheTroop::InitStateMachine() {
    using enum EntityState;

    // A troop that is being born, waiting, leaving or dying shoves nobody.
    const auto becomeSensor = [this] { Rigidbody().Sensor = true; };
    const auto becomeSolid = [this] { Rigidbody().Sensor = false; };
    // The wait is strict: entered at timer 100 with 30 ticks, a state finishes on the first step
    // whose timer is at least 131.
    const auto addTimedState = [&](EntityState state, int ticks, auto finish) {
        const auto enter = [=, this] {
            SetTimestamp(SaturatingAdd(Timer(), ticks));
            becomeSensor();
        };
        const auto wait = [=, this] {
            if (Timestamp() < Timer()) finish();
        };
        States().AddState(state, enter, wait, becomeSolid);
    };
    const auto liftOff = [this] {
        SetAltitude(kLiftOffHeight);
        Rigidbody().Gravity = true;
    };

    States().AddState(Move, {}, [this] { MoveStep(); }, {});
    States().AddState(
        Attack, [this] { TheWeapon()->Startup(); }, [this] { AttackStep(); }, {});
    States().AddState(Idle, {}, [this] { IdleStep(); }, {});
    States().AddState(Pursue, {}, [this] { PursueStep(); }, {});
    States().AddState(
        Floating, liftOff, [this] { FloatingStep(); }, [this] { Rigidbody().Gravity = false; });
    States().AddState(Ready, becomeSensor, {}, becomeSolid);
    addTimedState(Birth, Int(PropertyKey::UnitDeployTime).Value(), [this] { SetState(Ready); });
    addTimedState(Leave, GameConstant::STANDARD_DISMISS_FRAMES, [this] { Destroy(); });
    addTimedState(Death, Int(PropertyKey::UnitDecayTimer).Value(), [this] { Destroy(); });
}

void TheTroop::InitAbility() {
    LoadAbility(std::make_unique<AbilMove>());
    LoadAbility(std::make_unique<AbilAttack>());
}

void TheTroop::Tick() {
    if (State() == EntityState::Ready) return;

    DieIfOutOfHealth();
    // The clock also runs while the troop walks or idles, so the rest between attacks passes in
    // those states; only floating pauses it.
    if (TheWeapon() && State() != EntityState::Floating) TheWeapon()->Tick();
    Unit::Tick();
}

bool TheTroop::SearchTarget() {
    if (HasMark(EntityMark::Blind)) {
        SetTarget(nullptr);
    } else if (!Target() || Target()->IsDead() || !TargetInRange()) {
        const auto enemies = BattleHelper::GetEnemyEntity(*this, BattleHelper::GetUnitInAlert(*this));
        SetTarget(enemies.empty() ? nullptr : ChooseTarget(enemies));
    }
    return Target() != nullptr;
}

Unit* TheTroop::ChooseTarget(std::span<Unit* const> enemies) const {
    return BattleComparer::First(enemies, BattleComparer::EntityEdgeDistance{*this});
}

bool TheTroop::TargetInRange() const { return BattleHelper::IsEntityInRange(*this, *Target()); }

bool TheTroop::WeaponIsReady() const { return TheWeapon() && TheWeapon()->CanStartup(); }

void TheTroop::WalkAlong(Vec3 offset) {
    if (!offset.Valid()) return;

    const Vec3 direction = offset.Normalized();
    // The speed property is per second while a body's velocity is per tick, hence the division.
    SetVelocity(direction * (Float(PropertyKey::UnitMovementSpeed).Value() / GameConstant::GAME_FPS));
    SetTowards(direction);
}

void TheTroop::SetAltitude(float y) { SetPosition({Position().x, y, Position().z}); }

void TheTroop::IdleStep() {
    const bool hasTarget = SearchTarget();
    // With a target in range but no strike possible yet, the troop falls through and stands still
    // instead of walking on.
    if (hasTarget && TargetInRange()) {
        if (WeaponIsReady() && !HasMark(EntityMark::Disarm)) return SetState(EntityState::Attack);
    } else if (!HasMark(EntityMark::Trapped)) {
        return SetState(hasTarget ? EntityState::Pursue : EntityState::Move);
    }
    // Velocity carries over from tick to tick and contacts add to it, so it is cleared on each
    // idle step to stop drift.
    SetVelocity(Vec3::zero);
}

void TheTroop::AttackStep() {
    SetVelocity(Vec3::zero);
    LookAt(Target()->Position(), false);

    // The motion is shorter than the whole cycle: with a duration of 20 ticks and an interval of
    // 30, the troop goes Idle at 21 elapsed, yet WeaponIsReady stays false until the weapon
    // restores itself after 30.
    if (!TheWeapon()->IsInDuration()) {
        SetState(EntityState::Idle);
    } else if (TheWeapon()->CanShot()) {
        BattleHelper::UnitDoHit(*this, *Target());
    }
}

void TheTroop::MoveStep() {
    if (SearchTarget()) {
        if (!TargetInRange()) return SetState(EntityState::Pursue);
        if (WeaponIsReady()) return SetState(EntityState::Attack);
    }

    const Unit* nexus = BattleHelper::GetNexus(BattleHelper::GetHostileAlliance(Alliance()));
    if (!nexus) return;

    // Straight down the road, turning in only at the end of it.
    const Vec3 offset = (nexus->Position() - Position()).Flat();
    WalkAlong(std::abs(offset.z) < GameConstant::NEXUS_Z_ATTRACT ? offset : Vec3{0, 0, offset.z});
}

void TheTroop::PursueStep() {
    if (!SearchTarget()) return SetState(EntityState::Move);
    if (TargetInRange() && WeaponIsReady()) return SetState(EntityState::Attack);
    WalkAlong((Target()->Position() - Position()).Flat());
}

void TheTroop::FloatingStep() {
    if (Position().y > 0) return;
    // Integration can carry the body below the ground, so the height is set to exactly 0 before
    // the state changes.
    SetAltitude(0);
    SetState(EntityState::Idle);
}

}  // namespace plinth
