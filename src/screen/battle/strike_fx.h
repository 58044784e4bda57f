#pragma once

namespace plinth {

class DamageEffect;
class Unit;

/// The effects that belong to one kind of unit's blows. They show the abilities that only change numbers, and so
/// announce nothing. A unit that has no such rows in the effect table shows none.
namespace StrikeFX {

void ShowAttack(const Unit& attacker);
void ShowHit(const Unit& attacker, const DamageEffect& hit);

}  // namespace StrikeFX
}  // namespace plinth
