#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <tuple>

namespace plinth {

/// A column that holds the key of a text. Calling it gives the text in the current language: `card.Name()`.
struct TextKey {
    std::string key;

    const std::string& operator()() const;
};

/// A row of one sheet of the game-data file.
template <class Row>
concept ITableData = requires(const Row& row) {
    { Row::kSheet } -> std::convertible_to<std::string_view>;
    { row.Entry } -> std::convertible_to<int>;
    row.Columns();
};

}  // namespace plinth

/// Lists a row's columns in their order in the file. This one list reads the file, writes it, and names the columns
/// in the tables' sources.
#define PLINTH_COLUMNS(...)                                        \
    static constexpr std::string_view kColumnNames = #__VA_ARGS__; \
    auto Columns() { return std::tie(__VA_ARGS__); }               \
    auto Columns() const { return std::tie(__VA_ARGS__); }
