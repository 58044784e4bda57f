/*
 * Keeps a plain log of damage and survival entries and works out the answers only when asked. Each
 * Record call appends one entry, and each getter scans the whole log for one owner, so nothing has
 * to be kept in step between calls. Clear drops both logs.
 */
#include "battle/core/battle_statistics.h"

#include <algorithm>
#include <functional>
#include <set>

#include "base/arithmetic.h"

namespace plinth {

BattleStatistics& BattleStatistics::Instance() {
    static BattleStatistics statistics;
    return statistics;
}

void BattleStatistics::Clear() { *this = {}; }

void BattleStatistics::RecordDamage(kOracleID oracleID, int unitEntry, int unitID, int damage) {
    _unitDamageList.push_back({oracleID, unitEntry, unitID, damage});
}

void BattleStatistics::RecordSurvival(kOracleID oracleID, int unitEntry, int unitID, int survival) {
    _unitSurvivalList.push_back({oracleID, unitEntry, unitID, survival});
}

std::vector<DamageTotal> BattleStatistics::GetDamage(kOracleID oracleID) const {
    std::vector<DamageTotal> totals;
    std::set<int> countedIDs;
    for (const UnitRecord& record : _unitDamageList) {
        if (record.oracleID != oracleID) continue;

        auto total = std::ranges::find(totals, record.unitEntry, &DamageTotal::UnitEntry);
        if (total == totals.end()) total = totals.insert(total, {record.unitEntry});
        // A unit counts at its first hit only: hits of 30 and 20 by unit 7 and of 10 by unit 8,
        // all of one entry, give UnitCount 2 and Damage 60.
        if (countedIDs.insert(record.unitID).second) ++total->UnitCount;
        total->Damage = SaturatingAdd(total->Damage, record.amount);
    }
    // Up to here the totals stand in the order of first hits, which a stable sort keeps among
    // equals.
    std::ranges::stable_sort(totals, std::greater{}, &DamageTotal::Damage);
    return totals;
}

int BattleStatistics::GetSurvival(kOracleID oracleID, int unitEntry) const {
    int longest = 0;
    for (const UnitRecord& record : _unitSurvivalList) {
        if (record.oracleID == oracleID && record.unitEntry == unitEntry) longest = std::max(longest, record.amount);
    }
    return longest;
}

}  // namespace plinth
