#pragma once

#include "battle/entities/unit.h"

namespace plinth {

/// A side's base, which has only to survive. Dead, it stays in the registry until the round is cleared.
class TheNexus final : public Unit {
public:
    explicit TheNexus(const UnitTableData& tableData) : Unit(tableData) {}

    void Init() override;
    void Tick() override;
};

}  // namespace plinth
