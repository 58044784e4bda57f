#pragma once

#include <vector>

#include "core/settings/battle_codes.h"

namespace plinth {

/// What the units of one kind and one owner have dealt in a round.
struct DamageTotal {
    int UnitEntry = 0;
    /// How many of them dealt any.
    int UnitCount = 0;
    int Damage = 0;

    bool operator==(const DamageTotal&) const = default;
};

/// The damage dealt and the time survived in the current round. The battle's view fills and clears it.
class BattleStatistics {
public:
    static BattleStatistics& Instance();

    void Clear();
    void RecordDamage(kOracleID oracleID, int unitEntry, int unitID, int damage);
    void RecordSurvival(kOracleID oracleID, int unitEntry, int unitID, int survival);

    /// The largest damage first, and of equals the kind that struck first.
    std::vector<DamageTotal> GetDamage(kOracleID oracleID) const;
    /// The ticks of the longest-lived unit of that kind; 0 when none has died or left.
    int GetSurvival(kOracleID oracleID, int unitEntry) const;

private:
    struct UnitRecord {
        kOracleID oracleID;
        int unitEntry;
        int unitID;
        int amount;
    };

    std::vector<UnitRecord> _unitDamageList;
    std::vector<UnitRecord> _unitSurvivalList;
};

}  // namespace plinth
