#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace plinth::online {

/// What a repair kept of a store.
struct Repair {
    struct Table {
        std::string name;
        std::int64_t kept = 0;
        /// Why rows of it were passed over, when some could not be read.
        std::optional<std::string> unread;
    };

    /// Where the damaged store was set aside.
    std::filesystem::path aside;
    std::vector<Table> tables;
};

/// Sets the store of the folder aside as damaged, and makes a new one there of every row that can be read from it; each
/// index is built again from its table. Nothing else may have the store meanwhile. Throws std::runtime_error when the
/// store cannot be read at all, leaving it where it was.
Repair RepairStore(const std::filesystem::path& folder);

}  // namespace plinth::online
