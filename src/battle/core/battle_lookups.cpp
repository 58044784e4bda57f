/*
 * Translates between the words in the data tables and the codes and texts that the battle works
 * with. The lookups are stateless: they search dictionaries or table rows and answer an unmatched
 * input with a neutral value instead of throwing.
 */
#include "battle/core/battle_lookups.h"

#include <fmt/core.h>

#include "core/settings/game_constant.h"
#include "core/settings/game_setting.h"
#include "core/tables/battle_rows.h"
#include "core/tables/table_data_manager.h"

namespace plinth::BattleHelper {
namespace {

std::string_view ClipAgainst(const ImpactSoundTableData& row, std::string_view armorType) {
    if (armorType == UnitArmorType::Cloth) return row.ArmorTypeCloth;
    if (armorType == UnitArmorType::Wood) return row.ArmorTypeWood;
    if (armorType == UnitArmorType::Leather) return row.ArmorTypeLeather;
    if (armorType == UnitArmorType::Metal) return row.ArmorTypeMetal;
    if (armorType == UnitArmorType::Stone) return row.ArmorTypeStone;
    if (armorType == UnitArmorType::Element) return row.ArmorTypeElement;
    return {};
}

}  // namespace

std::uint32_t GetSortMaskWithStrings(std::span<const std::string> words) {
    std::uint32_t mask = 0;
    for (const std::string_view word : words) {
        if (const std::uint32_t* bit = GameSetting::EntitySortDict().Find(word)) mask |= *bit;
    }
    return mask;
}

LocalText::Text GetSortMaskLabel(std::uint32_t sort) {
    // The first label in dictionary order wins, if its key shares a bit with the mask and is not
    // greater than it. For a mask of 6, a key of 4 fits, while 12 shares bit 4 but is passed over
    // as too large.
    for (const auto& [key, label] : GameSetting::EntitySortLabelDict()) {
        if (key <= sort && (key & sort) != 0) return label;
    }
    return {};
}

float GetMovementSpeedWithString(std::string_view word) {
    const float* speed = GameSetting::UnitMovementSpeedDict().Find(word);
    return speed ? *speed : 0;
}

std::string_view GetEntityStateName(EntityState state) {
    const std::string_view* name = GameSetting::EntityStateName().Find(state);
    return name ? *name : "unknown";
}

EntityState GetEntityStateValue(std::string_view name) {
    for (const auto& [state, stateName] : GameSetting::EntityStateName()) {
        if (stateName == name) return state;
    }
    return EntityState::None;
}

std::string TimeFrameToTimeString(int frame) {
    // Whole seconds only: the division drops the ticks of an unfinished second.
    const int seconds = frame / GameConstant::GAME_FPS;
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

std::string GetImpactSoundName(std::string_view weaponType, std::string_view armorType) {
    if (weaponType.empty() || weaponType == UnitWeaponType::None) return {};

    std::string_view clip;
    // The scan runs to the end, so among several rows for one weapon the last decides, even if its
    // clip is empty.
    for (const auto& [entry, row] : TableDataManager::GetRawDataTable<ImpactSoundTableData>()) {
        if (row.WeaponType == weaponType) clip = ClipAgainst(row, armorType);
    }
    // The view points into the table row, so the caller is given a copy of its own.
    return std::string(clip);
}

}  // namespace plinth::BattleHelper
