/*
 * Holds the one shared GameData and builds its lookups from the tables. Init needs the tables
 * loaded, and clears each lookup before filling it, so a second run does not double the lists.
 */
#include "data/model/game_data.h"

#include "core/tables/rows.h"
#include "core/tables/table_data_manager.h"

namespace plinth {

// Built at the first call, so its members need no set-up order with other globals.
GameData& GameData::Instance() {
    static GameData data;
    return data;
}

void GameData::Init() {
    using TableDataManager::GetRawDataTable;

    CardDict.Clear();
    for (const auto& [entry, card] : GetRawDataTable<CardTableData>()) {
        // Indexing makes an empty list at the first card of a cost, and later cards of that cost
        // join it.
        if (!card.Beta) CardDict[card.Cost].push_back(entry);
    }

    CardUnlockDict.Clear();
    for (const auto& [entry, grade] : GetRawDataTable<LadderTableData>()) {
        if (grade.CardUnlock > 0) CardUnlockDict.Add(grade.CardUnlock, {UnlockType::Ladder, entry});
    }
    for (const auto& [entry, goods] : GetRawDataTable<ShopTableData>()) {
        if (goods.GoodsType == ItemType::Card && goods.GoodsValue > 0)
            CardUnlockDict.Add(goods.GoodsValue, {UnlockType::Shop, entry});
    }

    StreakRewardDict.Clear();
    for (const auto& [entry, prize] : GetRawDataTable<StreakTableData>()) StreakRewardDict[prize.Slot].push_back(entry);

    NicknameList.clear();
    for (const auto& [entry, nickname] : GetRawDataTable<NicknameTableData>()) NicknameList.push_back(nickname.Name);
}

}  // namespace plinth
