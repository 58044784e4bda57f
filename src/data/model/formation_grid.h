#pragma once

#include <array>
#include <bitset>
#include <optional>

#include "base/vec3.h"
#include "core/settings/game_constant.h"

/// The geometry of a formation. Tiles are numbered across each row, from the front. A piece covers a square of `side`
/// tiles each way and goes by its first tile.
namespace plinth::FormationGrid {

inline constexpr int kColumns = GameConstant::GRID_COLUMNS;
inline constexpr int kRows = GameConstant::GRID_ROWS;
inline constexpr int kCells = kColumns * kRows;
inline constexpr std::array NEXUS_CELLS{20, 21, 26, 27};

using Cells = std::bitset<kCells>;

constexpr int ColumnOf(int cell) { return cell % kColumns; }
constexpr int RowOf(int cell) { return cell / kColumns; }
constexpr int CellAt(int column, int row) { return column + kColumns * row; }

Cells NexusCells();

/// The tiles under a piece; none when it would leave the grid.
std::optional<Cells> Footprint(int cell, int side);

/// A piece's centre in battle units.
Vec3 CenterOf(int cell, int side);
/// The first tile of the piece with that centre.
int CellOf(Vec3 center, int side);
/// Whether the piece with that centre lies, to the nearest tile, within the grid.
bool IsOnGrid(Vec3 center, int side);

}  // namespace plinth::FormationGrid
