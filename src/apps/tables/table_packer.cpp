/*
 * Turns each YAML document into rows, texts or glossary words and appends the finished sheets to
 * one byte buffer. PackTables walks the sorted sources twice, lessons last, and loads the buffer
 * into TableDataManager after each pass, so that later steps can look up earlier sheets. Texts
 * gather from all documents, which is why their sheet is written only in Packer::Finish, followed
 * by the word sheet. Faults in a document travel as YAML::Exception with a position, and
 * PackTables adds the file name.
 */
#include "apps/tables/table_packer.h"

#include <algorithm>
#include <set>

#include <yaml-cpp/yaml.h>

#include "apps/tables/formation_drawing.h"
#include "base/text.h"
#include "core/tables/rows.h"
#include "core/tables/table_data_manager.h"
#include "core/tables/table_file.h"

namespace plinth {
namespace {

namespace fs = std::filesystem;

/// A lesson is written as a drawing, in place of the code that the file holds.
constexpr std::string_view kDrawingKey = "Formation";

[[noreturn]] void Refuse(const YAML::Node& node, const std::string& reason) {
    throw YAML::Exception(node.Mark(), reason);
}

// Finish comes last and once, since it moves the buffer out. Load must have run before it, because
// WriteWords reads the names from the table manager.
class Packer {
    struct GlossaryWord {
        std::string text;
        // Kept because an unused word shows only after all documents are read, when its YAML node
        // is gone.
        fs::path source;
        int line = 0;
    };

public:
    // The first of `texts`, `words` and `sheet` that the document has decides how it is read.
    void AddDocument(const YAML::Node& document, const fs::path& source) {
        if (document["texts"]) {
            for (const auto& text : document["texts"]) AddText(text.first.Scalar(), text.second);
            return;
        }
        if (document["words"]) {
            for (const YAML::Node& word : document["words"]) AddWord(word, source);
            return;
        }

        const auto sheet = document["sheet"].as<std::string>("");
        bool known = false;
        // Tries each row type in turn, so that a sheet name known only at run time picks the type
        // to read with.
        TableDataSheet::ForEach([&]<class Row> {
            if (sheet != Row::kSheet) return;
            known = true;
            AddSheet<Row>(document);
        });
        if (!known) Refuse(document, fmt::format("there is no sheet \"{}\"", sheet));
    }

    /// Loads the sheets added so far into the table manager.
    void Load() const {
        if (!TableDataManager::Parse(_file.View())) throw std::runtime_error("The packed tables cannot be read back.");
    }

    Bytes Finish() {
        TableFile::WriteSheet(_file, _texts);
        WriteWords();
        Load();
        return _file.Take();
    }

private:
    void AddText(const std::string& key, const YAML::Node& text) {
        // The size check refuses a third key beside the two languages.
        if (!text.IsMap() || text.size() != 2 || !text["en"] || !text["zh"]) Refuse(text, "a text has just en and zh");
        // Keys from `texts` documents and from texts written in place share this set, so a clash
        // between the two is refused as well.
        if (!_textKeys.insert(key).second) Refuse(text, fmt::format("the text {} is there already", key));
        _texts.push_back({.Entry = static_cast<int>(_texts.size()) + 1,
                          .Key = key,
                          .Chinese = text["zh"].as<std::string>(),
                          .English = text["en"].as<std::string>()});
    }

    void AddWord(const YAML::Node& word, const fs::path& source) {
        // Anything but a scalar becomes the empty text, which the next check refuses.
        const std::string text = word.IsScalar() ? word.Scalar() : "";
        if (text.empty() || Trim(text) != text) Refuse(word, "a word is a text without blanks at its ends");
        if (std::ranges::find(_glossary, text, &GlossaryWord::text) != _glossary.end())
            Refuse(word, fmt::format("the word {} is there already", text));
        // YAML marks count lines from 0, people from 1.
        _glossary.push_back({text, source, word.Mark().line + 1});
    }

    /// The glossary's words, and the names of the statues, their units and the keepers, as a line must keep them.
    /// Names are written in Chinese, or in letters that both languages show alike.
    void WriteWords() {
        // A name without a text gives an empty string, which the last loop passes over.
        const auto chinese = [this](const TextKey& name) {
            const auto text = std::ranges::find(_texts, name.key, &LocalizationTableData::Key);
            return text != _texts.end() ? text->Chinese : std::string();
        };
        std::vector<std::string> words;
        for (const GlossaryWord& word : _glossary) {
            const bool used = std::ranges::any_of(_texts, [&](const LocalizationTableData& text) {
                return text.Chinese.find(word.text) != std::string::npos;
            });
            if (!used) {
                throw std::runtime_error(
                    fmt::format("{}:{}: no Chinese text uses the word {}", word.source.string(), word.line, word.text));
            }
            words.push_back(word.text);
        }
        for (const auto& [entry, row] : TableDataManager::GetRawDataTable<CardTableData>())
            words.push_back(chinese(row.Name));
        for (const auto& [entry, row] : TableDataManager::GetRawDataTable<UnitTableData>())
            words.push_back(chinese(row.Name));
        for (const auto& [entry, row] : TableDataManager::GetRawDataTable<NicknameTableData>())
            words.push_back(row.Name);

        std::vector<WordTableData> rows;
        std::set<std::string> written;
        // Statues and units may share a name, so only its first use is written. Entries stay
        // without gaps: the words A, empty, A, B become 1 for A and 2 for B.
        for (std::string& word : words) {
            if (word.empty() || !written.insert(word).second) continue;
            rows.push_back({.Entry = static_cast<int>(rows.size()) + 1, .Word = std::move(word)});
        }
        TableFile::WriteSheet(_file, rows);
    }

    // Each row starts as a copy of the defaults, and its own cells then replace what they name.
    // Only in a grouped sheet may an entry of 0 or less repeat, as it continues the group; other
    // entries must be unique within the document.
    template <class Row>
    void AddSheet(const YAML::Node& document) {
        constexpr bool kGrouped = std::same_as<Row, FXTableData>;

        Row defaults;
        if (document["defaults"]) Fill(defaults, document["defaults"]);

        std::vector<Row> rows;
        std::set<int> entries;
        for (const YAML::Node& source : document["rows"]) {
            Row& row = rows.emplace_back(defaults);
            Fill(row, source);
            const bool continuesGroup = kGrouped && row.Entry <= 0;
            if (!continuesGroup && !entries.insert(row.Entry).second) Refuse(source, "this entry is there already");
        }
        TableFile::WriteSheet(_file, rows, kGrouped);
    }

    // Sets only the columns that `source` names, in the order written there. The names in
    // kColumnNames must stand in the order of Columns(), as the two are walked side by side.
    template <class Row>
    void Fill(Row& row, const YAML::Node& source) {
        const std::vector<std::string_view> names = Split(Row::kColumnNames, ',');
        for (const auto& cell : source) {
            const std::string& name = cell.first.Scalar();
            // Decided at compile time, since other row types need not have a Base64 column.
            if constexpr (std::same_as<Row, LessonTableData>) {
                if (name == kDrawingKey) {
                    row.Base64 = EncodeDrawing(cell.second);
                    continue;
                }
            }

            bool known = false;
            auto columnName = names.begin();
            const auto offer = [&](auto& column) {
                // The iterator has to advance for every column, matching or not, or later names
                // would be paired with the wrong columns.
                if (Trim(*columnName++) != name) return;
                known = true;
                // The key takes the entry that the row has by now, so Entry must stand before a
                // text written in place. Entry 7 and column Name in a sheet called Card give
                // sk_card_7_name.
                ReadCell(cell.second, column, ToLower(fmt::format("sk_{}_{}_{}", Row::kSheet, row.Entry, name)));
            };
            std::apply([&](auto&... column) { (offer(column), ...); }, row.Columns());
            if (!known) Refuse(cell.first, fmt::format("{} has no column {}", Row::kSheet, name));
        }
    }

    // A scalar in a text column is taken as a key, without a check here that it exists. Enums are
    // written as numbers, and the cast does not check that the enum has such a value.
    template <class Column>
    void ReadCell(const YAML::Node& cell, Column& column, const std::string& keyForText) {
        if constexpr (std::same_as<Column, TextKey>) {
            column.key = cell.IsScalar() ? cell.Scalar() : keyForText;
            if (!cell.IsScalar()) AddText(keyForText, cell);
        } else if constexpr (std::is_enum_v<Column>) {
            column = static_cast<Column>(cell.as<int>());
        } else {
            column = cell.as<Column>();
        }
    }

    std::string EncodeDrawing(const YAML::Node& drawing) const {
        try {
            return EncodeFormationDrawing(drawing.Scalar());
        } catch (const std::invalid_argument& error) {
            // The encoder's error has no position, so the drawing's own is attached.
            Refuse(drawing, error.what());
        }
    }

    ByteWriter _file;
    std::vector<LocalizationTableData> _texts;
    std::set<std::string> _textKeys;
    std::vector<GlossaryWord> _glossary;
};

}  // namespace

Bytes PackTables(const fs::path& folder) {
    // The set sorts the paths. Directory iteration has no fixed order, and the numbering of texts
    // follows the order of reading.
    std::set<fs::path> sources;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".yaml") sources.insert(entry.path());
    }

    Packer packer;
    // A drawing names statues, so the lessons wait until the other sheets can be looked up.
    for (const bool lessons : {false, true}) {
        for (const fs::path& source : sources) {
            try {
                for (const YAML::Node& document : YAML::LoadAllFromFile(source)) {
                    // Documents of `texts` or `words` have no sheet name and so belong to the
                    // first pass.
                    const bool isLesson = document["sheet"].as<std::string>("") == LessonTableData::kSheet;
                    if (isLesson == lessons) packer.AddDocument(document, source);
                }
            } catch (const YAML::Exception& error) {
                throw std::runtime_error(fmt::format("{}:{}: {}", source.string(), error.mark.line + 1, error.msg));
            }
        }
        packer.Load();
    }
    return packer.Finish();
}

}  // namespace plinth
