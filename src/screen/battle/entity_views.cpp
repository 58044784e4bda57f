/*
 * Keeps a list of pooled nodes for each entity that has something to show, under the entity's id.
 * Create picks a setup by the kind of entity, which takes the view and its extras from the pool
 * and attaches them; Destroy gives the same nodes back. FindUnit relies on the view being at the
 * front of the list.
 */
#include "screen/battle/entity_views.h"

#include "core/settings/names.h"
#include "screen/battle/mono_decoration.h"
#include "screen/battle/mono_projectile.h"
#include "screen/battle/mono_unit.h"

namespace plinth {

using namespace engine;

namespace {

template <class T>
T& TakeInto(Node& parent, const AssetAddress& address) {
    T& taken = RecycleCenter::Take<T>(address);
    taken.Object().SetParent(parent);
    return taken;
}

SpriteView& TakeShadow(Node& parent) {
    return TakeInto<SpriteView>(parent, {AssetInfoKey::UnitTemplates, AssetName::UnitShadow});
}

std::string_view BarTemplate(const Unit& unit) {
    const bool blue = unit.Alliance() == kAlliance::Blue;
    if (unit.HasSort(EntitySort::Nexus)) return blue ? AssetName::HudCrystalBarBlue : AssetName::HudCrystalBarRed;
    return blue ? AssetName::HudUnitBarBlue : AssetName::HudUnitBarRed;
}

}  // namespace

// An entity that is neither a unit nor a decoration must be a projectile, as the result of that
// last cast is used without a null check. A projectile with an empty model gets no entry, which
// Destroy and FindUnit both accept.
void EntityViews::Create(const Entity& entity) {
    if (const auto* unit = entity.As<Unit>()) {
        _entityDict[entity.ID()] = SetupUnit(*unit);
    } else if (const auto* decoration = entity.As<Decoration>()) {
        _entityDict[entity.ID()] = SetupDecoration(*decoration);
    } else if (const auto* projectile = entity.As<Projectile>(); !projectile->TableData().Model.empty()) {
        _entityDict[entity.ID()] = SetupProjectile(*projectile);
    }
}

void EntityViews::Destroy(const Entity& entity) {
    const auto entry = _entityDict.extract(entity.ID());
    if (!entry) return;

    // The entry has already left the map here. The shadow's part is empty for a unit that casts
    // none, and is skipped.
    for (const Lease<Node>& part : entry.mapped()) {
        if (part) RecycleCenter::RecycleOrDestroy(*part);
    }
}

MonoUnit* EntityViews::FindUnit(int entityID) const {
    const auto found = _entityDict.find(entityID);
    return found != _entityDict.end() && found->second.front() ? found->second.front()->Find<MonoUnit>() : nullptr;
}

EntityViews::Parts EntityViews::SetupUnit(const Unit& unit) const {
    auto& view = TakeInto<MonoUnit>(*WorldRoot, {AssetInfoKey::UnitTemplates, unit.TableData().Model});
    auto& bar = TakeInto<HudUnitBar>(*HudRoot, {AssetInfoKey::MiscTemplates, BarTemplate(unit)});
    SpriteView* shadow = unit.TableData().Shadow ? &TakeShadow(*ShadowRoot) : nullptr;
    view.Attach(unit, bar, shadow);
    return {view.Object(), shadow ? &shadow->Object() : nullptr, bar.Object()};
}

EntityViews::Parts EntityViews::SetupDecoration(const Decoration& decoration) const {
    auto& view = TakeInto<MonoDecoration>(*WorldRoot, {AssetInfoKey::UnitTemplates, decoration.TableData().Model});
    SpriteView& shadow = TakeShadow(*ShadowRoot);
    view.Attach(decoration, shadow);
    return {view.Object(), shadow.Object()};
}

EntityViews::Parts EntityViews::SetupProjectile(const Projectile& projectile) {
    // Unlike the other views, this one is given no parent here.
    auto& view = RecycleCenter::Take<MonoProjectile>({AssetInfoKey::ProjectileTemplates, projectile.TableData().Model});
    view.Attach(projectile);
    return {view.Object()};
}

}  // namespace plinth
