/*
 * Converts between deck positions and board points, and works out which cells a square piece
 * covers. Lights set by a point and a side go through the same CoverCells, so putting a piece down
 * and lifting it from the same point touch the same cells.
 */
#include "front/home/board_cells.h"

#include <algorithm>
#include <cmath>

#include "core/settings/names.h"

namespace plinth {

using engine::Vec2;
using FormationGrid::kColumns;
using FormationGrid::kRows;
using GameConstant::PIXELS_PER_METER;

constexpr float kForeshortening = 0.8f;

Vec2 DeckToChessboard(Vec3 position) {
    return {position.x * PIXELS_PER_METER, position.z * kForeshortening * PIXELS_PER_METER};
}

Vec3 ChessboardToDeck(Vec2 point) {
    return {point.x / PIXELS_PER_METER, 0, point.y / kForeshortening / PIXELS_PER_METER};
}

BoardCells::Cover BoardCells::CoverCells(Vec2 squareCenter, int squareSide) const {
    // From the middle of the board to the middle of a piece in its top-left corner, in cells.
    const float across = (kColumns - squareSide) * 0.5f;
    const float down = (kRows - squareSide) * 0.5f;
    // Finds the leftmost column. On a grid of 6 columns, say, a piece of side 2 has across = 2,
    // and x = 100 gives floor(2 + 0.56 + 0.5) = 3. The floor matters left of the grid, where a
    // plain cast would round towards zero and pull the piece a column inwards.
    const int left = static_cast<int>(std::floor(across + squareCenter.x / kCellSize.x + 0.5f));
    // Subtracts, because rows are counted downwards while y points up.
    const int top = static_cast<int>(std::floor(down - squareCenter.y / kCellSize.y + 0.5f));

    Cover cover{.align = {(left - across) * kCellSize.x, (down - top) * kCellSize.y}};
    for (int row = std::max(top, 0); row < std::min(top + squareSide, kRows); ++row) {
        for (int column = std::max(left, 0); column < std::min(left + squareSide, kColumns); ++column) {
            cover.cells.set(FormationGrid::CellAt(column, row));
        }
    }
    // Cells cut off by the edge and cells already held both make the count fall short, so a piece
    // of side 2 is valid only with all 4.
    cover.valid = static_cast<int>((cover.cells & ~_fixedLights).count()) == squareSide * squareSide;
    return cover;
}

void BoardCells::MobileLightOn(Vec2 center, int side, bool allowed) {
    const Cover cover = CoverCells(center, side);
    _mobileLights = cover.cells;
    _mobileRefused = !allowed || !cover.valid;
}

std::string_view BoardCells::SpriteOf(int cell) const {
    // The dragged piece's light goes before a held cell's.
    if (_mobileLights[cell]) return _mobileRefused ? SpriteName::TileOver : SpriteName::TileDrag;
    return _fixedLights[cell] ? SpriteName::TileHold : SpriteName::TileDefault;
}

}  // namespace plinth
