#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/rows.h"
#include "core/tables/table_data_manager.h"

namespace plinth {

/// What is wrong with the loaded tables, a line for each fault.
class TableFaults {
public:
    void Expect(bool holds, std::string_view rule) {
        if (!holds) lines.emplace_back(rule);
    }

    template <ITableData Row>
    void Expect(const Row& row, bool holds, std::string_view rule) {
        if (!holds)
            lines.push_back(std::string(Row::kSheet) + " " + std::to_string(row.Entry) + ": " + std::string(rule));
    }

    /// That the sheet of `Other` has the row which a column of `row` names.
    template <ITableData Other, ITableData Row>
    void ExpectRow(const Row& row, int entry) {
        Expect(row, FindRow<Other>(entry), std::string(Other::kSheet) + " has no row " + std::to_string(entry));
    }

    std::vector<std::string> lines;
};

/// Answers whether the content has what a row names.
struct AssetCatalogue {
    /// A file of the asset group with that key: a sheet, a clip or a template.
    std::function<bool(std::string_view group, std::string_view name)> hasAsset;
    std::function<bool(std::string_view sheet, std::string_view sprite)> hasSprite;
};

// The rules take much for granted, and the loaded tables have to grant it.

/// That every battle can end, and every shot can land.
void CheckBattleTables(TableFaults& faults);
/// That formations can be generated, boxes opened and the ladder climbed.
void CheckProgressTables(TableFaults& faults);
/// That every text is there in both languages, with the same placeholders.
void CheckTexts(TableFaults& faults);
void CheckAssets(TableFaults& faults, const AssetCatalogue& catalogue);

}  // namespace plinth
