/*
 * Finds aura rows by their content and fills rows' parameters into description templates. Unset
 * parameters are trimmed from the end only, so a gap in the middle keeps its place and later
 * parameters keep their numbers.
 */
#include "data/rules/descriptions.h"

#include "base/text.h"
#include "core/tables/table_data_manager.h"

namespace plinth::GameHelper {
namespace {

// Without parameters the text is returned as it stands and skips the template step.
std::string Describe(const TextKey& description, const std::vector<std::string>& parameters) {
    return parameters.empty() ? description() : FillTemplate(description(), parameters);
}

}  // namespace

const CardExtraTableData* FindAuraRow(kCardQuality quality, int extraType) {
    // The table is keyed by entry, not by quality and type, so this walks the rows and the first
    // match wins.
    for (const auto& [entry, row] : TableDataManager::GetRawDataTable<CardExtraTableData>()) {
        if (row.Quality == quality && row.ExtraType == extraType) return &row;
    }
    return nullptr;
}

std::string GetQualityBandName(kCardQuality quality, int extraType, bool small) {
    const CardExtraTableData* aura = FindAuraRow(quality, extraType);
    if (!aura) return {};
    return small ? aura->BandSmall : aura->BandBig;
}

std::string GetAbilityDescription(const AbilityTableData& ability) {
    std::vector parameters{ability.Param0, ability.Param1, ability.Param2,
                           ability.Param3, ability.Param4, ability.Param5};
    while (!parameters.empty() && parameters.back().empty()) parameters.pop_back();
    return Describe(ability.Description, parameters);
}

std::string GetAchievementDescription(const AchievementTableData& achievement) {
    // Zero or less counts as unset only at the end: 10, 0, 5, 0 is filled in as 10, 0, 5.
    std::vector numbers{achievement.Param0, achievement.Param1, achievement.Param2, achievement.Param3};
    while (!numbers.empty() && numbers.back() <= 0) numbers.pop_back();

    std::vector<std::string> parameters;
    for (const int number : numbers) parameters.push_back(std::to_string(number));
    return Describe(achievement.Description, parameters);
}

}  // namespace plinth::GameHelper
