/*
 * Derives effect entries from the attacker's own entry and the moment of the blow, then has
 * FXCreator play them.
 */
#include "screen/battle/strike_fx.h"

#include "battle/entities/effect.h"
#include "battle/entities/unit.h"
#include "screen/effects/fx_creator.h"

namespace plinth::StrikeFX {
namespace {

/// Added to a unit's entry, each gives an entry of the effect table.
enum Moment { kAttack = 10'000, kHit = 20'000, kCriticalBlow = 30'000, kCriticalHit = 40'000 };

// The entry comes from the attacker even when the target shows it: a hit by unit 12 plays 20012.
void Show(Moment moment, const Unit& attacker, const Unit& shownOn) {
    FXCreator::CreateStandardFX(moment + attacker.TableData().Entry, shownOn, shownOn.Position());
}

}  // namespace

void ShowAttack(const Unit& attacker) { Show(kAttack, attacker, attacker); }

void ShowHit(const Unit& attacker, const DamageEffect& hit) {
    Show(kHit, attacker, hit.Target());
    // An Increase hit adds two effects to the ordinary one.
    if (hit.Type() != DamageEffectType::Increase) return;
    Show(kCriticalBlow, attacker, attacker);
    Show(kCriticalHit, attacker, hit.Target());
}

}  // namespace plinth::StrikeFX
