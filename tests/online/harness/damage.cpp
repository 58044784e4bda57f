/*
 * Finds where a table begins through SQLite, then overwrites 4096 bytes of the database file from
 * there, so that a test can meet a corrupt store.
 */
#include "online/harness/damage.h"

#include <random>
#include <string>

#include "base/bytes.h"
#include "base/files.h"
#include "online/service/store.h"

namespace plinth::test {

void Damage(const std::filesystem::path& folder, std::string_view table) {
    std::int64_t offset = 0;
    if (!table.empty()) {
        // Not a Store, which would refuse a store damaged already.
        online::Database store(online::Store::File(folder));
        store.Read([&] {
            const std::int64_t page = store.Number("PRAGMA page_size").value();
            // Pages are numbered from 1: with 4096-byte pages, root page 5 begins at byte 16384.
            offset =
                page *
                (store.Number("SELECT rootpage FROM sqlite_master WHERE name = ?", std::string(table)).value() - 1);
        });
    }
    std::string bytes(AsText(ReadFile(folder / "backend.sqlite")));
    // Seeding with the offset makes the damage repeatable.
    std::mt19937 random(static_cast<unsigned>(offset));
    for (std::size_t i = 0; i < 4096; ++i) bytes.at(offset + i) = static_cast<char>(random());
    WriteFile(folder / "backend.sqlite", AsBytes(bytes));
}

}  // namespace plinth::test
