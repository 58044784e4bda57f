/*
 * Derives a streak's prizes and card from WinStreakSeed. The draws must keep their number and
 * order, since an added or moved one changes those that follow for the same seed.
 */
#include "data/rules/streak_rules.h"

#include "base/arithmetic.h"
#include "core/tables/table_data_manager.h"
#include "data/model/game_data.h"
#include "data/rules/draws.h"

namespace plinth::GameHelper {

void RefreshCurrentStreakRewardDict() {
    GameData& data = GameData::Instance();
    RandomX random(data.WinStreakSeed);
    // Braces evaluate from left to right, which fixes the order of the three draws.
    const std::array lengths{3, random.Range(4, 7), random.Range(7, 10), random.Range(10, 13)};

    data.CurrentStreakRewardDict.Clear();
    for (const int length : lengths) {
        if (const auto* prizes = data.StreakRewardDict.Find(length))
            data.CurrentStreakRewardDict.Add(length, PickOne(*prizes, random));
    }
}

void TerminateWinStreak() {
    int& seed = GameData::Instance().WinStreakSeed;
    // The added 1 moves the seed even after no wins: 100 becomes 101, or 105 after 4 wins. The
    // streak must be read before it is zeroed.
    seed = WrappingAdd(seed, WrappingAdd(TheProfile().WinStreak, 1));
    TheProfile().WinStreak = 0;
    RefreshCurrentStreakRewardDict();
}

const CardTableData& GetWinStreakCardTableData() {
    RandomX random(GameData::Instance().WinStreakSeed);
    const std::vector<int>& unlocked = TheProfile().CardUnlocked();
    return GetRow<CardTableData>(unlocked.empty() ? GameConstant::CARD_ENTRY_MIN : PickOne(unlocked, random));
}

}  // namespace plinth::GameHelper
