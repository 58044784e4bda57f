#include "apps/tables/table_packer.h"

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

class Packer {
public:
    void AddDocument(const YAML::Node& document) {
        if (document["texts"]) {
            for (const auto& text : document["texts"]) AddText(text.first.Scalar(), text.second);
            return;
        }

        const auto sheet = document["sheet"].as<std::string>("");
        bool known = false;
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
        Load();
        return _file.Take();
    }

private:
    void AddText(const std::string& key, const YAML::Node& text) {
        if (!text.IsMap() || text.size() != 2 || !text["en"] || !text["zh"]) Refuse(text, "a text has just en and zh");
        if (!_textKeys.insert(key).second) Refuse(text, fmt::format("the text {} is there already", key));
        _texts.push_back({.Entry = static_cast<int>(_texts.size()) + 1,
                          .Key = key,
                          .Chinese = text["zh"].as<std::string>(),
                          .English = text["en"].as<std::string>()});
    }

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

    template <class Row>
    void Fill(Row& row, const YAML::Node& source) {
        const std::vector<std::string_view> names = Split(Row::kColumnNames, ',');
        for (const auto& cell : source) {
            const std::string& name = cell.first.Scalar();
            if constexpr (std::same_as<Row, LessonTableData>) {
                if (name == kDrawingKey) {
                    row.Base64 = EncodeDrawing(cell.second);
                    continue;
                }
            }

            bool known = false;
            auto columnName = names.begin();
            const auto offer = [&](auto& column) {
                if (Trim(*columnName++) != name) return;
                known = true;
                ReadCell(cell.second, column, ToLower(fmt::format("sk_{}_{}_{}", Row::kSheet, row.Entry, name)));
            };
            std::apply([&](auto&... column) { (offer(column), ...); }, row.Columns());
            if (!known) Refuse(cell.first, fmt::format("{} has no column {}", Row::kSheet, name));
        }
    }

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
            Refuse(drawing, error.what());
        }
    }

    ByteWriter _file;
    std::vector<LocalizationTableData> _texts;
    std::set<std::string> _textKeys;
};

}  // namespace

Bytes PackTables(const fs::path& folder) {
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
                    const bool isLesson = document["sheet"].as<std::string>("") == LessonTableData::kSheet;
                    if (isLesson == lessons) packer.AddDocument(document);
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
