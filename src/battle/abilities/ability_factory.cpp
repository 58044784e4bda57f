/*
 * Turns a table row into the ability object that its script calls for. The choice rests on the
 * Script column alone; the row is then handed whole to the constructor, which takes its own
 * parameters from it. A new ability class needs both its include and its case here, or its rows
 * yield null.
 */
#include "battle/abilities/ability_factory.h"

#include "battle/abilities/abil_ambush.h"
#include "battle/abilities/abil_bloodlust.h"
#include "battle/abilities/abil_charge.h"
#include "battle/abilities/abil_critical.h"
#include "battle/abilities/abil_crude.h"
#include "battle/abilities/abil_dragon_bombing.h"
#include "battle/abilities/abil_frenzy.h"
#include "battle/abilities/abil_ice_arrow.h"
#include "battle/abilities/abil_longbow.h"
#include "battle/abilities/abil_mage_meteor.h"
#include "battle/abilities/abil_nourish.h"
#include "battle/abilities/abil_pavise.h"
#include "battle/abilities/abil_ricochet.h"
#include "battle/abilities/abil_snow_crash.h"
#include "battle/abilities/abil_spearman.h"
#include "battle/abilities/abil_suck_blood.h"
#include "battle/abilities/abil_thunder_clap.h"
#include "battle/abilities/abil_wolf_pack.h"

namespace plinth {

// The ability keeps the address of the row, not a copy, so the row must outlive it. Classes such
// as AbilSpearman read their parameters in member initialisers, which works because the Ability
// base has stored the row by then. A bad parameter therefore throws out of make_unique, and no
// half-built ability reaches the caller.
std::unique_ptr<Ability> MakeAbility(const AbilityTableData& row) {
    switch (row.Script) {
        case AbilityScript::AbilAmbush: return std::make_unique<AbilAmbush>(row);
        case AbilityScript::AbilBloodlust: return std::make_unique<AbilBloodlust>(row);
        case AbilityScript::AbilCharge: return std::make_unique<AbilCharge>(row);
        case AbilityScript::AbilCritical: return std::make_unique<AbilCritical>(row);
        case AbilityScript::AbilCrude: return std::make_unique<AbilCrude>(row);
        case AbilityScript::AbilDragonBombing: return std::make_unique<AbilDragonBombing>(row);
        case AbilityScript::AbilFrenzy: return std::make_unique<AbilFrenzy>(row);
        case AbilityScript::AbilIceArrow: return std::make_unique<AbilIceArrow>(row);
        case AbilityScript::AbilLongbow: return std::make_unique<AbilLongbow>(row);
        case AbilityScript::AbilMageMeteor: return std::make_unique<AbilMageMeteor>(row);
        case AbilityScript::AbilNourish: return std::make_unique<AbilNourish>(row);
        case AbilityScript::AbilPavise: return std::make_unique<AbilPavise>(row);
        case AbilityScript::AbilRicochet: return std::make_unique<AbilRicochet>(row);
        case AbilityScript::AbilSnowCrash: return std::make_unique<AbilSnowCrash>(row);
        case AbilityScript::AbilSpearman: return std::make_unique<AbilSpearman>(row);
        case AbilityScript::AbilSuckBlood: return std::make_unique<AbilSuckBlood>(row);
        case AbilityScript::AbilThunderClap: return std::make_unique<AbilThunderClap>(row);
        // This one listens to no notifications: it works through OnLoad and Tick, so its unit has
        // to call both.
        case AbilityScript::AbilWolfPack: return std::make_unique<AbilWolfPack>(row);
        // A script without a case is no error here, so the caller has to check for null.
        default: return nullptr;
    }
}

}  // namespace plinth
