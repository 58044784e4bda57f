/*
 * Builds the part that units share from a table row: sort masks, body, properties and collision
 * group, in that order. It also runs the abilities, which tick in load order before Entity::Tick.
 * Two lists serve them: one owns every ability ever loaded, the other points to those now active,
 * and unloading touches only the second.
 */
#include "battle/entities/unit.h"

#include <cmath>

#include "battle/core/battle_lookups.h"
#include "battle/core/conversions.h"

namespace plinth {
namespace {

/// The golden section of the body, from a height in tiles.
constexpr float kImpactHeightFactor = 0.3708f;

}  // namespace

void Unit::Init() {
    SetSortMask(BattleHelper::GetSortMaskWithStrings(_tableData.Sort));
    SetTargetsMask(BattleHelper::GetSortMaskWithStrings(_tableData.Targets));
    InitStandingBody(static_cast<float>(_tableData.Mass), TilesToWorld(_tableData.Radius),
                     TilesToWorld(_tableData.Height));
    InitProperties();
    InitCollisionGroup();
}

void Unit::InitProperties() {
    using enum PropertyKey;
    const UnitTableData& row = _tableData;

    AddIntProperty(UnitHealth, row.Health);
    AddIntProperty(UnitHealthMax, row.Health);
    AddIntProperty(UnitDamage, row.Damage);
    AddIntProperty(UnitDeployTime, SecondsToTicks(row.DeployTime));
    AddIntProperty(UnitDecayTimer, GameConstant::STANDARD_DECAY_FRAMES);
    AddIntProperty(UnitProjectile, row.Projectile);
    AddIntProperty(UnitProjectileTrack, static_cast<int>(row.ProjectileTrack));
    AddIntProperty(UnitCardCost, 0);

    // Ranges count from the unit's centre, so its own radius is added: radius 0.5 and attack range
    // 5 give 5.5 tiles, then converted to world units.
    AddFloatProperty(UnitRange, TilesToWorld(row.Radius + row.AttackRange));
    AddFloatProperty(UnitAlert, TilesToWorld(row.Radius + row.Alert));
    AddFloatProperty(UnitDamageRadius, TilesToWorld(row.DamageRadius));
    AddFloatProperty(UnitCriticalChance, 0);
    AddFloatProperty(UnitProjectileSpeed, TilesToWorld(row.ProjectileSpeed));
}

void Unit::InitCollisionGroup() {
    LiteRigidbody& body = Rigidbody();
    // Ground wins if a unit has both sorts. With neither, the groups stay 0 and the body meets
    // nobody.
    if (HasSort(EntitySort::Ground)) {
        body.Group = CollisionGroup::GroundUnit;
        body.InterestedGroup = ~CollisionGroup::AirUnit;
        body.Ground = true;
    } else if (HasSort(EntitySort::Air)) {
        body.Group = CollisionGroup::AirUnit;
        body.InterestedGroup = ~CollisionGroup::GroundUnit;
    }
}

void Unit::LoadAbility(std::unique_ptr<Ability> ability) {
    Ability& loaded = *_ownedAbilities.emplace_back(std::move(ability));
    // Listed before OnLoad runs, so the ability can already be found by its entry from there. The
    // reference stays good if the vectors grow, as the ability itself lives on the heap.
    _abilityList.push_back(&loaded);
    loaded.OnLoad(*this);
}

void Unit::UnloadAbility(int abilityEntry) {
    const auto found = std::ranges::find(_abilityList.rbegin(), _abilityList.rend(), abilityEntry, &Ability::Entry);
    if (found == _abilityList.rend()) return;

    Ability& unloaded = **found;
    // Taken off the list before OnUnload, so a nested call for the same entry cannot pick this
    // ability again.
    std::erase(_abilityList, &unloaded);
    unloaded.OnUnload(*this);
}

void Unit::Tick() {
    // By position, since an ability may load or unload another.
    for (std::size_t i = 0; i < _abilityList.size(); ++i)
        _abilityList[i]->Tick(*this);  // NOLINT(modernize-loop-convert)
    Entity::Tick();
}

void Unit::Destroy() {
    Entity::Destroy();
    // The list is emptied before the loop, so an OnUnload that unloads by entry finds nothing and
    // no ability is unloaded twice. The weapon goes last, so it still exists during these calls.
    for (Ability* ability : std::exchange(_abilityList, {})) ability->OnUnload(*this);
    _weapon.reset();
}

Vec3 Unit::ProjectileLaunchPoint() const {
    // In double precision, so that the last bits in which maths libraries differ are rounded away.
    const double heading = std::atan2(double{Towards().z}, double{Towards().x});
    const float reach = _tableData.LaunchOffsetZ;
    // The reach is laid along the heading: facing (0, 0, 1), the cosine is about 0 and the sine 1,
    // so all of it goes into z.
    return Position() + Vec3{TilesToWorld(static_cast<float>(std::cos(heading)) * reach),
                             TilesToWorld(_tableData.LaunchOffsetY),
                             TilesToWorld(static_cast<float>(std::sin(heading)) * reach)};
}

Vec3 Unit::ProjectileImpactPoint() const { return Position() + Vec3{0, _tableData.Height * kImpactHeightFactor, 0}; }

}  // namespace plinth
