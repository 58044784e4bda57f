/*
 * Chooses which achievements to list and hands them to a list that draws each through an
 * AchievementItem. ChooseRows also fills gaps in the profile, which has to happen before any item
 * is initialised, since items expect their Achieve to exist.
 */
#include "front/menus/achievements.h"

#include <set>

#include "core/tables/economy_rows.h"
#include "core/tables/table_data_manager.h"
#include "data/model/game_data.h"
#include "engine/scene/fields.h"
#include "front/menus/achievement_item.h"
#include "screen/framework/virtual_list.h"

namespace plinth {
namespace {

/// Gives the profile an Achieve for every row that lacks one. A chain's later tiers come later in the table.
std::vector<const AchievementTableData*> ChooseRows() {
    auto& progress = TheProfile().Achievements;
    std::vector<const AchievementTableData*> shown;
    std::set<int> hidden;
    for (const auto& [entry, row] : TableDataManager::GetRawDataTable<AchievementTableData>()) {
        // A testing row is passed over entirely: it gets no Achieve, is not listed and hides no
        // other row.
        if (row.Testing) continue;
        if (!progress.Find(entry)) progress.Add(entry, Achieve{.Entry = entry});
        // A taken tier hides itself, and an untaken one hides the next, so this must run before
        // the test below. In a chain 1, 2, 3 with only 1 taken, 1 hides itself and 2 hides 3,
        // which leaves 2. With all taken, 3 has no next and stays.
        if (row.Next != 0) hidden.insert(progress.Find(entry)->Received ? entry : row.Next);
        if (!hidden.contains(entry)) shown.push_back(&row);
    }
    return shown;
}

}  // namespace

void Achievements::Describe(engine::Fields& fields) {
    Popup::Describe(fields);
    fields.Link("List", _list);
}

void Achievements::OnFirstFrame() {
    const auto rows = ChooseRows();
    // The callback holds its own copy of the pointers, so it can still be called after this method
    // has returned.
    _list->Fill(static_cast<int>(rows.size()),
                [rows](engine::Node& item, int index) { item.Get<AchievementItem>().Init(*rows[index]); });
}

}  // namespace plinth
