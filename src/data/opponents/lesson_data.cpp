/*
 * Looks lessons up by their position in the table's iteration order, counted from 0, and not by
 * the keys of their rows.
 */
#include "data/opponents/lesson_data.h"

#include "core/tables/table_data_manager.h"

namespace plinth::LessonData {

int Count() { return static_cast<int>(TableDataManager::GetRawDataTable<LessonTableData>().size()); }

const LessonTableData* Get(int index) {
    if (index < 0 || index >= Count()) return nullptr;
    return &std::next(TableDataManager::GetRawDataTable<LessonTableData>().begin(), index)->second;
}

}  // namespace plinth::LessonData
