#pragma once

#include <fmt/core.h>

#include "core/notifications/notification_center.h"
#include "core/tables/table_data_manager.h"

// A damaged save may hold items that read well but that the game cannot use. Letting one in would stop the game again
// after every start, so it is passed over with NotifyError and the rest is kept.
namespace plinth {

/// Returns `usable`, and reports the item when it is not.
inline bool AcceptStored(bool usable, std::string_view item, int number) {
    if (!usable) Post(NotificationName::NotifyError, fmt::format("The stored {} {} cannot be used.", item, number));
    return usable;
}

template <ITableData Row>
bool AcceptStoredEntry(int entry) {
    return AcceptStored(FindRow<Row>(entry), Row::kSheet, entry);
}

/// Calls `readItem` as often as the count in front of the items says. Nothing is allocated for that count, so the
/// whole items of a record that was cut short are still read.
void ReadEach(ByteReader& in, auto readItem) {
    const int count = in.ReadInt32();
    if (count < 0) throw DataError("A stored count is below zero.");
    for (int i = 0; i < count; ++i) readItem();
}

}  // namespace plinth
