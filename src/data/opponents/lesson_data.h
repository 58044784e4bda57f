#pragma once

#include "core/tables/presentation_rows.h"

/// The designed opponents, by their place in the lesson sheet.
namespace plinth::LessonData {

int Count();
/// Null outside the sheet.
const LessonTableData* Get(int index);

}  // namespace plinth::LessonData
