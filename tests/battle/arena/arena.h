#pragma once

#include <ostream>
#include <vector>

#include "battle/arena/roster.h"
#include "battle/entities/effect.h"
#include "battle/entities/unit.h"
#include "core/notifications/subscriptions.h"

namespace plinth::test {

struct Hit {
    /// 1 for the first tick of the fight.
    int tick;
    int damage;
    DamageEffectType type = DamageEffectType::Normal;

    bool operator==(const Hit&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Hit& hit) {
        return out << hit.damage << " of type " << static_cast<int>(hit.type) << " at tick " << hit.tick;
    }
};
using Hits = std::vector<Hit>;

/// A practice round between fighters placed anywhere on the road, about to run its first tick of fighting.
/// With seed 0 the dice give 23, then 84.
class Arena {
public:
    Arena(const std::vector<Fighter>& blue, const std::vector<Fighter>& red);
    ~Arena();

    void RunTo(int tick);

    Unit& Blue(int index = 0) const { return *_troops.at(index); }
    Unit& Red(int index = 0) const { return *_troops.at(_blueCount + index); }

    Hits HitsOn(const Unit& unit) const;
    /// The "NotifyAbilityCast" and "NotifyAbilityHit" so far.
    int Casts() const { return _casts; }
    int AbilityHits() const { return _abilityHits; }

private:
    std::vector<Unit*> _troops;
    std::size_t _blueCount;
    int _tick = 0;
    std::vector<std::pair<const Unit*, Hit>> _hits;
    int _casts = 0;
    int _abilityHits = 0;
    Subscriptions _subscriptions;
};

}  // namespace plinth::test
