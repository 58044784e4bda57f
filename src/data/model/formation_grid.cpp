/*
 * Converts between tile numbers and battle positions. CenterOf and CellOf undo each other for a
 * piece of the same side, and IsOnGrid runs a position through both to see whether it comes back
 * close to where it began.
 */
#include "data/model/formation_grid.h"

#include "base/arithmetic.h"

namespace plinth::FormationGrid {
namespace {

using GameConstant::GRID_SIZE;

constexpr float kMiddleColumn = kColumns * 0.5f;
constexpr float kMiddleRow = kRows * 0.5f;

}  // namespace

Cells NexusCells() {
    Cells cells;
    for (const int cell : NEXUS_CELLS) cells.set(cell);
    return cells;
}

std::optional<Cells> Footprint(int cell, int side) {
    if (cell < 0 || ColumnOf(cell) + side > kColumns || RowOf(cell) + side > kRows) return std::nullopt;

    Cells cells;
    for (int row = 0; row < side; ++row) {
        // CellAt is linear, so adding the offset moves that many columns and rows on. The test
        // above keeps this from running into the next row.
        for (int column = 0; column < side; ++column) cells.set(cell + CellAt(column, row));
    }
    return cells;
}

Vec3 CenterOf(int cell, int side) {
    const float half = side * 0.5f;
    // The grid is centred on the origin, and z falls as rows rise. For side 2 at cell 0, half is
    // 1, so x is (1 - kMiddleColumn) * GRID_SIZE and z is (kMiddleRow - 1) * GRID_SIZE.
    return {(half + ColumnOf(cell) - kMiddleColumn) * GRID_SIZE, 0, -(half + RowOf(cell) - kMiddleRow) * GRID_SIZE};
}

int CellOf(Vec3 center, int side) {
    const float half = side * 0.5f;
    // Rounding comes before the conversion, so a small float error cannot drop the piece into the
    // tile before.
    return CellAt(ToInt(std::nearbyint(center.x / GRID_SIZE - half + kMiddleColumn)),
                  ToInt(std::nearbyint(center.z / -GRID_SIZE - half + kMiddleRow)));
}

bool IsOnGrid(Vec3 center, int side) {
    const int cell = CellOf(center, side);
    // A piece beside the grid gets the number of a tile at the other end of a neighbouring row.
    return Footprint(cell, side) && Vec3::DistanceXZ(center, CenterOf(cell, side)) < GRID_SIZE;
}

}  // namespace plinth::FormationGrid
