#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/bytes.h"
#include "base/ordered_map.h"
#include "core/tables/table_data.h"

namespace plinth {

enum class kLanguage { Chinese = 0, English = 1, Count = 2 };

/// The game's static data. Rows and texts stay where they are until the next Parse.
namespace TableDataManager {

namespace detail {

template <class Row>
inline OrderedMap<int, Row> rows;
template <class Row>
inline OrderedMap<int, std::vector<Row>> groups;

[[noreturn]] void ThrowMissingRow(std::string_view sheet, int entry);

}  // namespace detail

/// Replaces all tables with those of a game-data file, and returns whether it could read the whole file.
/// At a fault it logs, stops, and keeps what it has read.
bool Parse(ByteView file);

/// A plain sheet's rows by entry, in file order; empty when the file has no such sheet.
template <ITableData Row>
const OrderedMap<int, Row>& GetRawDataTable() {
    return detail::rows<Row>;
}

/// An array sheet's groups of rows, by the entry of each group's first row.
template <ITableData Row>
const OrderedMap<int, std::vector<Row>>& GetRawDataArrayTable() {
    return detail::groups<Row>;
}

/// In the current language; empty for an unknown key.
const std::string& GetText(std::string_view key);
/// The keys of all texts, in file order.
std::vector<std::string_view> TextKeys();

kLanguage Language();
void SetLanguage(kLanguage language);

}  // namespace TableDataManager

/// The row of that entry, or null.
template <ITableData Row>
const Row* FindRow(int entry) {
    return TableDataManager::GetRawDataTable<Row>().Find(entry);
}

/// The row of that entry. Throws std::out_of_range, naming the sheet and the entry, when there is none.
template <ITableData Row>
const Row& GetRow(int entry) {
    if (const Row* row = FindRow<Row>(entry)) return *row;
    TableDataManager::detail::ThrowMissingRow(Row::kSheet, entry);
}

}  // namespace plinth
