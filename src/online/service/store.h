#pragma once

#include <exception>
#include <optional>
#include <string>

#include "online/service/database.h"

namespace plinth::online {

/// A player's number inside the store. Other players only ever see the random public id.
using PlayerKey = std::int64_t;

/// The backend's database in a folder, with its tables made.
class Store : public Database {
public:
    /// When the whole file is read for damage.
    enum class Check {
        /// Before the store is open: damage anywhere is thrown, as from a damaged header.
        AtOpen,
        /// Once it is open, beside the work (see Database::CheckBeside), so that a large store opens at once.
        Beside,
    };

    /// Throws std::runtime_error when the file cannot be used, or was laid out by a later version.
    explicit Store(const std::filesystem::path& folder, Check check = Check::AtOpen);

    /// When `failure`, thrown while opening the store of the folder, says that the file is damaged, moves the file
    /// aside as "backend.sqlite.damaged-" and a number, so that the next store there starts empty. Returns that path.
    static std::optional<std::filesystem::path> SetAsideIfDamaged(const std::filesystem::path& folder,
                                                                  const std::exception& failure);
    /// What an operator is told of `failure`, thrown while opening the store of the folder: the file, the reason, and
    /// what to do about it.
    static std::string Explain(const std::filesystem::path& folder, const std::exception& failure);
    /// Moves the folder's store aside as damaged, as above, whatever it holds.
    static std::filesystem::path SetAside(const std::filesystem::path& folder);
    /// The file of the folder's store.
    static std::filesystem::path File(const std::filesystem::path& folder);

    /// Lays out a store at `version` as version `until` has it, within a transaction.
    static void LayOut(Database& store, std::int64_t version, std::int64_t until);
    static constexpr std::int64_t kLayoutVersion = 7;
};

}  // namespace plinth::online
