#include "core/tables/rows.h"
#include "core/tables/table_data_manager.h"
#include "core/tables/table_file.h"
#include "fuzz/readers/newcomer.h"
#include "fuzz/readers/reader.h"

namespace plinth::fuzz {
namespace {

/// A file of one sheet with the first of its real rows.
template <class Row>
Bytes SampleSheet() {
    std::vector<Row> rows;
    const auto& groups = TableDataManager::GetRawDataArrayTable<Row>();
    const auto& plain = TableDataManager::GetRawDataTable<Row>();
    if (!groups.empty()) rows = groups.begin()->second;
    if (!plain.empty()) rows = {plain.begin()->second};

    ByteWriter file;
    TableFile::WriteSheet(file, rows, !groups.empty());
    return file.Take();
}

class GameDataReader final : public Reader {
public:
    /// Small files, because a change to the whole one would seldom strike anything but a value.
    std::vector<Bytes> Seeds() override {
        LoadGameData();
        std::vector<Bytes> seeds;
        TableDataSheet::ForEach([&]<class Row>() { seeds.push_back(SampleSheet<Row>()); });
        return seeds;
    }

    void Read(ByteView input) override { TableDataManager::Parse(input); }
};

}  // namespace

std::unique_ptr<Reader> MakeGameDataReader() { return std::make_unique<GameDataReader>(); }

}  // namespace plinth::fuzz
