#pragma once

#include <memory>
#include <string>

#include "battle/entities/buff.h"
#include "core/tables/battle_rows.h"

namespace plinth {

class Unit;

/// The entries of the abilities that have no row.
namespace AbilityEntry {
inline constexpr int AbilMove = 100;
inline constexpr int AbilAttack = 200;
inline constexpr int AbilNormalMeleeAttack = 201;
inline constexpr int AbilNormalRangeAttack = 202;
inline constexpr int AbilTrain = 300;
}  // namespace AbilityEntry

/// Something that one unit can do, built in or given by its card.
class Ability {
public:
    explicit Ability(int entry) : _entry(entry) {}
    explicit Ability(const AbilityTableData& row) : _entry(row.Entry), _tableData(&row) {}
    virtual ~Ability() = default;
    Ability(const Ability&) = delete;
    Ability& operator=(const Ability&) = delete;

    int Entry() const { return _entry; }
    /// Null for a built-in ability.
    const AbilityTableData* TableData() const { return _tableData; }

    virtual void OnLoad(Unit&) {}
    virtual void OnUnload(Unit&) {}
    virtual void Tick(Unit&) {}

protected:
    /// A parameter of the row. Both throw RowError when it is no such number.
    float Param(int index) const;
    int IntParam(int index) const;

    std::unique_ptr<Buff> MakeBuff(const Unit& caster, int duration) const;

    /// These two have the view show the row's effects.
    void AnnounceCast(const Unit& caster) const;
    void AnnounceHit(const Unit& target) const;

private:
    const std::string& ParamText(int index) const;

    int _entry;
    const AbilityTableData* _tableData = nullptr;
};

/// A card's ability has acted at its own unit.
struct NotifyAbilityCast {
    const Entity& caster;
    const Ability& ability;
};

/// A card's ability has acted on a unit.
struct NotifyAbilityHit {
    const Ability& ability;
    const Entity& target;
};

}  // namespace plinth
