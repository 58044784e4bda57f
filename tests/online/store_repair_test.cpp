/*
 * Damages chosen pages of a real SQLite store byte by byte and checks what RepairStore saves. The
 * helpers walk the file format by hand to find where a table's leaf pages lie and how many rows
 * each holds, which gives the exact number of rows that must survive. That count has to be taken
 * before the damage, since it comes from the pages that are overwritten. A second case checks that
 * an unreadable file makes the repair throw and stays in place.
 */
#include "online/service/store_repair.h"

#include <random>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/bytes.h"
#include "base/files.h"
#include "online/service/store.h"
#include "support/temporary_folder.h"

namespace plinth::online {
namespace {

using testing::_;
using testing::Optional;

std::int64_t BigEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::int64_t value = 0;
    // Bytes 01 02 give 1 << 8 | 2 = 258. Without the unsigned cast, a byte from 0x80 up could
    // sign-extend and overwrite the higher bits.
    for (std::size_t i = 0; i < size; ++i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

/// A leaf of a table two levels deep, and how many rows it holds.
struct Leaf {
    std::int64_t offset;
    std::int64_t rows;
};

/// The leaves of the table in the folder's store, in the order of their rows.
std::vector<Leaf> LeavesOf(const std::filesystem::path& folder, const std::string& table) {
    std::int64_t root = 0;
    std::int64_t page = 0;
    {
        // Scoped so that the connection is closed before the file is read raw.
        Database store(Store::File(folder));
        store.Read([&] {
            page = store.Number("PRAGMA page_size").value();
            root = store.Number("SELECT rootpage FROM sqlite_master WHERE name = ?", table).value();
        });
    }
    const std::string bytes(AsText(ReadFile(Store::File(folder))));
    const auto rowsOf = [&](std::int64_t number) {
        // SQLite numbers pages from 1, so with 4096-byte pages, page 3 starts at 8192.
        const std::int64_t at = (number - 1) * page;
        EXPECT_EQ(bytes.at(at), 0x0D) << "a leaf of a table";
        return Leaf{at, BigEndian(bytes, at + 3, 2)};
    };
    const std::int64_t at = (root - 1) * page;
    EXPECT_EQ(bytes.at(at), 0x05) << "an inner page of a table";
    std::vector<Leaf> leaves;
    for (std::int64_t cell = 0; cell < BigEndian(bytes, at + 3, 2); ++cell) {
        // Two-byte cell offsets follow the 12-byte header, counted from the start of the page;
        // each cell opens with its child's four-byte page number.
        leaves.push_back(rowsOf(BigEndian(bytes, at + BigEndian(bytes, at + 12 + 2 * cell, 2), 4)));
    }
    // The rightmost child is held in the page header, not in a cell, so the loop misses it.
    leaves.push_back(rowsOf(BigEndian(bytes, at + 8, 4)));
    return leaves;
}

TEST(StoreRepair, KeepsEveryRowOfATableButThoseOfItsDamagedPageAndSetsTheStoreAside) {
    const TemporaryFolder folder;
    constexpr int kItems = 2000;
    {
        Store store(folder.Path());
        store.Transact([&] {
            for (int item = 1; item <= kItems; ++item) {
                store.Run("INSERT INTO items (player, item_id, item_class) VALUES (?, ?, '7')", item % 7,
                          fmt::format("item {}", item));
            }
        });
    }
    const std::vector<Leaf> leaves = LeavesOf(folder.Path(), "items");
    // With four leaves, 0 and 2 are damaged, leaving 1 and 3 intact on either side of the middle
    // one.
    ASSERT_GE(leaves.size(), 4U);
    // One in the middle, and the first, where nothing before it can be read.
    for (const std::size_t damaged : {std::size_t{0}, leaves.size() / 2}) {
        std::string bytes(AsText(ReadFile(Store::File(folder.Path()))));
        std::mt19937 random(7);
        for (std::int64_t i = 0; i < 4096; ++i) bytes.at(leaves[damaged].offset + i) = static_cast<char>(random());
        WriteFile(Store::File(folder.Path()), AsBytes(bytes));
    }

    const Repair repair = RepairStore(folder.Path());
    EXPECT_EQ(repair.aside, folder.Path() / "backend.sqlite.damaged-1");
    EXPECT_TRUE(std::filesystem::exists(repair.aside));
    const std::int64_t kept = kItems - leaves.front().rows - leaves[leaves.size() / 2].rows;
    for (const Repair::Table& table : repair.tables) {
        if (table.name == "items") {
            EXPECT_EQ(table.kept, kept);
            EXPECT_THAT(table.unread, Optional(_));
        } else {
            EXPECT_EQ(table.kept, 0) << table.name;
            EXPECT_EQ(table.unread, std::nullopt) << table.name;
        }
    }

    Store store(folder.Path());
    store.Read([&] {
        EXPECT_EQ(store.Number("SELECT count(*) FROM items"), kept);
        // The last leaf is undamaged, so this shows that reading resumed past the middle gap and
        // rowids were preserved.
        EXPECT_EQ(store.Number("SELECT max(rowid) FROM items"), kItems);
        EXPECT_EQ(store.Number("SELECT count(*) FROM items WHERE item_id = 'item 2000'"), 1) << "by its index";
    });
}

TEST(StoreRepair, LeavesAStoreThatCannotBeReadAtAllWhereItIs) {
    const TemporaryFolder folder;
    WriteFile(Store::File(folder.Path()), AsBytes(std::string(8192, 'x')));
    EXPECT_THROW(RepairStore(folder.Path()), std::runtime_error);
    EXPECT_EQ(ReadFile(Store::File(folder.Path())).size(), 8192U);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "backend.sqlite.damaged-1"));
}

}  // namespace
}  // namespace plinth::online
