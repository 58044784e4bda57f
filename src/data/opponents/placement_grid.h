#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/tables/card_rows.h"
#include "core/utils/random_x.h"
#include "data/model/formation_grid.h"

namespace plinth {

/// The grid on which a generated formation is laid out: giants in front, and the frail in the shelter of the sturdy.
class PlacementGrid {
public:
    static constexpr int kTaken = -1;

    /// Only the nexus stands on it.
    PlacementGrid();

    /// Finds the card a place, takes it, and returns the piece's centre; none when it fits nowhere.
    std::optional<Vec3> Place(const CardTableData& card, RandomX& random);

    /// Takes a piece's tiles and shelters those behind and beside it.
    void MaskGrid(int cell, int side, int shield);

    /// kTaken, 0 for a free tile in the open, or else how well the tile is sheltered.
    int operator[](int cell) const { return _cells[cell]; }

private:
    std::vector<int> GiantPlaces() const;
    std::vector<int> SmallPlaces(const CardTableData& card) const;
    std::vector<int> CellsWhere(auto predicate) const;
    bool Fits(int cell, int side) const;
    void Shelter(int column, int row, int strength);

    std::array<int, FormationGrid::kCells> _cells{};
};

}  // namespace plinth
