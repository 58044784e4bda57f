/*
 * Loads the game-data file into one table per row type and answers text lookups from it. Parse
 * empties the tables, then reads sheet after sheet; a sheet's name picks its row type, and its
 * array flag decides between single rows and groups. Plain localization rows go to the shared text
 * map instead, where GetText finds them by key and current language. A DataError thrown at any
 * depth ends the load in Parse.
 */
#include "core/tables/table_data_manager.h"

#include <array>
#include <utility>

#include "base/log.h"
#include "core/tables/rows.h"
#include "core/tables/table_file.h"

namespace plinth::TableDataManager {
namespace {

using Translations = std::array<std::string, static_cast<std::size_t>(kLanguage::Count)>;

// Holds all languages of a text side by side, indexed by kLanguage, so a change of language needs
// no new Parse.
OrderedMap<std::string, Translations> texts;
kLanguage currentLanguage = kLanguage::Chinese;

template <class Value>
void AddOnce(OrderedMap<int, Value>& table, int entry, Value value) {
    if (!table.Add(entry, std::move(value))) throw DataError(fmt::format("The entry {} occurs twice.", entry));
}

// The initializer follows the numbering of kLanguage. A repeated key is only logged, whereas a
// repeated entry ends the load.
void ParseLocalization(const LocalizationTableData& row) {
    if (!texts.Add(row.Key, {row.Chinese, row.English})) Log::Info("The text key \"{}\" occurs twice.", row.Key);
}

template <class Row>
void ReadRows(ByteReader& in, std::size_t count) {
    while (count-- > 0) {
        const Row row = TableFile::ReadRow<Row>(in);
        if constexpr (std::same_as<Row, LocalizationTableData>) {
            ParseLocalization(row);
        } else {
            AddOnce(detail::rows<Row>, row.Entry, row);
        }
    }
}

// A positive entry opens a group, and rows with 0 or less join the open one: entries 5, 0, 0, 7
// give group 5 with three rows and group 7 with one.
template <class Row>
void ReadGroups(ByteReader& in, std::size_t count) {
    std::vector<Row> group;
    const auto closeGroup = [&] {
        if (group.empty()) return;
        const int head = group.front().Entry;
        // The head is taken beforehand because the exchange empties the group, and arguments are
        // evaluated in no fixed order.
        AddOnce(detail::groups<Row>, head, std::exchange(group, {}));
    };

    while (count-- > 0) {
        Row row = TableFile::ReadRow<Row>(in);
        if (row.Entry > 0) closeGroup();
        group.push_back(std::move(row));
    }
    // No later head follows the last group, so it is closed here.
    closeGroup();
}

void ReadSheet(ByteReader& in, std::string_view name) {
    const bool isArray = in.ReadBool();
    const std::size_t count = in.ReadCount();

    bool known = false;
    TableDataSheet::ForEach([&]<class Row> {
        if (name != Row::kSheet) return;
        known = true;
        isArray ? ReadGroups<Row>(in, count) : ReadRows<Row>(in, count);
    });
    // Rows of an unknown type have no known length and cannot be skipped; an empty unknown sheet
    // can.
    if (!known && count > 0) throw DataError("There is no such sheet.");
}

}  // namespace

void detail::ThrowMissingRow(std::string_view sheet, int entry) {
    throw std::out_of_range(fmt::format("{} has no row {}", sheet, entry));
}

bool Parse(ByteView file) {
    texts.Clear();
    TableDataSheet::ForEach([]<class Row> {
        detail::rows<Row>.Clear();
        detail::groups<Row>.Clear();
    });

    // Lives outside the try block so that the log can name the sheet at fault.
    std::string sheet;
    try {
        for (ByteReader in(file); !in.AtEnd();) {
            sheet = in.ReadString();
            ReadSheet(in, sheet);
        }
    } catch (const DataError& error) {
        Log::Info("The game data cannot be read beyond the sheet \"{}\". {}", sheet, error.what());
        return false;
    }
    return true;
}

// The result may refer to the static empty string, which outlives the call. A language without a
// column, such as Count, gives that too.
const std::string& GetText(std::string_view key) {
    static const std::string none;
    const Translations* translations = texts.Find(key);
    const auto language = static_cast<std::size_t>(currentLanguage);
    return translations && language < translations->size() ? (*translations)[language] : none;
}

std::vector<std::string_view> TextKeys() {
    std::vector<std::string_view> keys;
    for (const auto& [key, translations] : texts) keys.push_back(key);
    return keys;
}

kLanguage Language() { return currentLanguage; }
void SetLanguage(kLanguage language) { currentLanguage = language; }

}  // namespace plinth::TableDataManager

const std::string& plinth::TextKey::operator()() const { return TableDataManager::GetText(key); }
