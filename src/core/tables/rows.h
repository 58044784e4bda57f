#pragma once

#include "core/tables/battle_rows.h"
#include "core/tables/card_rows.h"
#include "core/tables/economy_rows.h"
#include "core/tables/presentation_rows.h"

namespace plinth {

template <ITableData... Rows>
struct SheetList {
    /// Calls `visit.operator()<Row>()` for the row class of each sheet.
    static void ForEach(auto&& visit) { (visit.template operator()<Rows>(), ...); }
};

/// Every sheet that the game-data file may hold.
using TableDataSheet =
    SheetList<TipTableData, TutorialTableData, ShopTableData, LadderTableData, AchievementTableData, ThemeTableData,
              LessonTableData, StreakTableData, BoxTableData, BoxConfig01TableData, BoxConfig02TableData,
              BoxConfig03TableData, BoxConfig04TableData, CardTableData, CardStarTableData, CardLevelTableData,
              CardExtraTableData, UnitTableData, ProjectileTableData, DecorationTableData, AbilityTableData,
              FXTableData, ImpactSoundTableData, LocalizationTableData, NicknameTableData, WordTableData>;

}  // namespace plinth
