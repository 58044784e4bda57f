/*
 * Gives abilities their checked access to the table row, and the means to make buffs and to
 * announce what they did.
 */
#include "battle/abilities/ability.h"

#include <array>
#include <cmath>

#include "base/text.h"
#include "battle/core/row_error.h"
#include "battle/entities/unit.h"
#include "core/notifications/notification_center.h"

namespace plinth {

// Needs an ability made from a row, since a built-in one has a null _tableData. An index outside 0
// to 5 makes at() throw std::out_of_range.
const std::string& Ability::ParamText(int index) const {
    using Row = AbilityTableData;
    constexpr std::array kColumns{&Row::Param0, &Row::Param1, &Row::Param2, &Row::Param3, &Row::Param4, &Row::Param5};
    return _tableData->*kColumns.at(index);
}

// Text that parses to an infinity or to NaN is refused like text that is no number, so later
// arithmetic starts from a finite value.
float Ability::Param(int index) const {
    if (const auto value = ParseFloat(ParamText(index)); value && std::isfinite(*value)) return *value;
    throw RowError(*_tableData, fmt::format("needs a number in Param{}, not \"{}\"", index, ParamText(index)));
}

int Ability::IntParam(int index) const {
    if (const auto value = ParseInt(ParamText(index))) return *value;
    throw RowError(*_tableData, fmt::format("needs a whole number in Param{}, not \"{}\"", index, ParamText(index)));
}

// The buff is given the caster's ID, not a pointer to it.
std::unique_ptr<Buff> Ability::MakeBuff(const Unit& caster, int duration) const {
    return std::make_unique<Buff>(_entry, caster.ID(), duration);
}

void Ability::AnnounceCast(const Unit& caster) const {
    Post(NotificationName::NotifyAbilityCast, NotifyAbilityCast{caster, *this});
}

void Ability::AnnounceHit(const Unit& target) const {
    Post(NotificationName::NotifyAbilityHit, NotifyAbilityHit{*this, target});
}

}  // namespace plinth
