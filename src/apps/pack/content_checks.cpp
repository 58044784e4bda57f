#include "apps/pack/content_checks.h"

#include "apps/tables/table_checks.h"

namespace plinth {

std::vector<std::string> CheckContent(const std::filesystem::path&, const PackedContent&) {
    TableFaults faults;
    CheckBattleTables(faults);
    CheckProgressTables(faults);
    CheckTexts(faults);
    return faults.lines;
}

}  // namespace plinth
