/*
 * Copies the profile's records in reverse when the popup first shows, and hands the virtual list
 * one row per record.
 */
#include "front/menus/battle_records.h"

#include "data/model/game_data.h"
#include "engine/scene/fields.h"
#include "front/menus/battle_record_item.h"
#include "screen/framework/virtual_list.h"

namespace plinth {

void BattleRecords::Describe(engine::Fields& fields) {
    Popup::Describe(fields);
    fields.Link("List", _list);
}

void BattleRecords::OnFirstFrame() {
    _records.assign(TheProfile().Records.rbegin(), TheProfile().Records.rend());
    // Rows refer to elements of _records, so it is filled first and not changed afterwards.
    _list->Fill(static_cast<int>(_records.size()),
                [this](engine::Node& item, int index) { item.Get<BattleRecordItem>().Init(_records[index]); });
}

}  // namespace plinth
