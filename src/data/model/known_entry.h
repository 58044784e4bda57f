#pragma once

#include <fmt/core.h>

#include "core/notifications/notification_center.h"
#include "core/tables/table_data_manager.h"

namespace plinth {

/// Whether an entry read from a save has a row; posts NotifyError when not.
/// Letting an unknown one in would stop the game again after every start.
template <ITableData Row>
bool AcceptStoredEntry(int entry) {
    if (FindRow<Row>(entry)) return true;
    Post(NotificationName::NotifyError, fmt::format("The stored entry {} is not in {}.", entry, Row::kSheet));
    return false;
}

}  // namespace plinth
