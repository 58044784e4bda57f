/*
 * Registers the battle's component classes with the engine, each under a name that repeats its
 * class name.
 */
#include "screen/battle/components.h"

#include "engine/scene/registry.h"
#include "screen/battle/battle_result.h"
#include "screen/battle/damage_meter_item.h"
#include "screen/battle/hud_floating_text.h"
#include "screen/battle/mono_decoration.h"
#include "screen/battle/mono_long_road.h"
#include "screen/battle/mono_moon_glaive.h"
#include "screen/battle/mono_nexus.h"
#include "screen/battle/mono_projectile.h"
#include "screen/battle/mono_troop.h"
#include "screen/battle/road_page.h"

namespace plinth {

// Has to run before the scene or a template that names one of these components is loaded. The
// names are plain text, so renaming a class does not change the name that it is registered under.
void RegisterBattleComponents() {
    using engine::RegisterComponent;
    RegisterComponent<BattleResult>("BattleResult");
    RegisterComponent<DamageMeterItem>("DamageMeterItem");
    RegisterComponent<HudFloatingText>("HudFloatingText");
    RegisterComponent<HudUnitBar>("HudUnitBar");
    RegisterComponent<MonoDecoration>("MonoDecoration");
    RegisterComponent<MonoLongRoad>("MonoLongRoad");
    RegisterComponent<MonoMoonGlaive>("MonoMoonGlaive");
    RegisterComponent<MonoNexus>("MonoNexus");
    RegisterComponent<MonoProjectile>("MonoProjectile");
    RegisterComponent<MonoTroop>("MonoTroop");
    RegisterComponent<RoadPage>("RoadPage");
    // Known here through battle_result.h, which includes its header.
    RegisterComponent<StatisticsItem>("StatisticsItem");
    RegisterComponent<WinStreakLine>("WinStreakLine");
}

}  // namespace plinth
