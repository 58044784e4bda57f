/*
 * Fetches each text named by LocalText::kAll or by a TextKey column in both languages, and records
 * a fault when one is empty or their placeholders differ.
 */
#include <set>

#include "apps/tables/table_checks.h"
#include "core/tables/local_text.h"

namespace plinth {
namespace {

// Each item runs from an opening brace up to its closing one, which is left out: "{0} of {1}"
// gives "{0" and "{1". As a set, it ignores order and repeats, which may differ between languages.
// The views point into `text`.
std::set<std::string_view> Placeholders(std::string_view text) {
    std::set<std::string_view> found;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        found.insert(text.substr(open, text.find('}', open) - open));
    }
    return found;
}

// The language is state shared through the table manager, so the previous one is put back before
// returning.
const std::string& TextIn(kLanguage language, std::string_view key) {
    const kLanguage before = TableDataManager::Language();
    TableDataManager::SetLanguage(language);
    const std::string& text = TableDataManager::GetText(key);
    TableDataManager::SetLanguage(before);
    return text;
}

void CheckText(TableFaults& faults, std::string_view key) {
    const std::string& chinese = TextIn(kLanguage::Chinese, key);
    const std::string& english = TextIn(kLanguage::English, key);
    faults.Expect(!chinese.empty() && !english.empty(), fmt::format("The text \"{}\" is missing", key));
    faults.Expect(Placeholders(chinese) == Placeholders(english),
                  fmt::format("The text \"{}\" has other placeholders in each language", key));
}

}  // namespace

void CheckTexts(TableFaults& faults) {
    for (const LocalText::Text& text : LocalText::kAll) CheckText(faults, text.key);

    const auto checkColumn = [&]<class Column>(const Column& column) {
        if constexpr (std::same_as<Column, TextKey>) CheckText(faults, column.key);
    };
    TableDataSheet::ForEach([&]<class Row> {
        for (const auto& [entry, row] : TableDataManager::GetRawDataTable<Row>()) {
            std::apply([&](const auto&... column) { (checkColumn(column), ...); }, row.Columns());
        }
    });
}

}  // namespace plinth
