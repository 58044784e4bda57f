/*
 * Defines obstacles that are described by a table row. The row is kept by reference, so it has to
 * outlive the decoration, and Init reads the body's measures from it.
 */
#pragma once

#include "battle/entities/entity.h"
#include "core/tables/battle_rows.h"

namespace plinth {

/// An obstacle that ground units walk round.
class Decoration : public Entity {
public:
    // Entity::As compares this with the stored class code before it casts.
    static constexpr kEntityClass kClass = kEntityClass::Decoration;

    explicit Decoration(const DecorationTableData& tableData) : Entity(kClass), _tableData(tableData) {}

    const DecorationTableData& TableData() const { return _tableData; }

    void Init() override;

private:
    const DecorationTableData& _tableData;
};

class TheTree final : public Decoration {
public:
    using Decoration::Decoration;
};

}  // namespace plinth
