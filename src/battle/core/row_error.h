#pragma once

#include <stdexcept>
#include <string_view>

#include <fmt/core.h>

#include "core/tables/table_data.h"

namespace plinth {

/// A row of the game data that no battle can be fought with.
class RowError : public std::runtime_error {
public:
    template <ITableData Row>
    RowError(const Row& row, std::string_view fault)
        : std::runtime_error(fmt::format("{} row {} {}", Row::kSheet, row.Entry, fault)) {}
};

}  // namespace plinth
