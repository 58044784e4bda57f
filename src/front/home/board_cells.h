#pragma once

#include <string_view>

#include "base/vec3.h"
#include "data/model/formation_grid.h"
#include "engine/geometry.h"

namespace plinth {

/// A deck position as a point of a board: from the board's centre, y up, foreshortened.
engine::Vec2 DeckToChessboard(Vec3 position);
Vec3 ChessboardToDeck(engine::Vec2 point);

/// Which cells of a board are held, and which lie under the piece being dragged.
class BoardCells {
public:
    static constexpr engine::Vec2 kCellSize{180, 144};

    /// Where a piece would come to rest.
    struct Cover {
        /// Fewer than the piece needs when it hangs over the edge.
        FormationGrid::Cells cells;
        /// Whether it lies wholly on free cells.
        bool valid = false;
        engine::Vec2 align;
    };

    /// A piece of side 1 snaps to the cell under the point, one of side 2 to the nearest corner of the grid.
    Cover CoverCells(engine::Vec2 squareCenter, int squareSide) const;

    void FixedLightOn(FormationGrid::Cells cells) { _fixedLights |= cells; }
    void FixedLightOn(engine::Vec2 center, int side) { FixedLightOn(CoverCells(center, side).cells); }
    void FixedLightOff(engine::Vec2 center, int side) { _fixedLights &= ~CoverCells(center, side).cells; }
    /// The cells under the piece light up as a drop that is taken, or else as one that is refused: the piece does not
    /// fit there, or is not `allowed` on the board at all.
    void MobileLightOn(engine::Vec2 center, int side, bool allowed = true);
    void MobileLightOff() { _mobileLights.reset(); }

    std::string_view SpriteOf(int cell) const;

private:
    FormationGrid::Cells _fixedLights;
    FormationGrid::Cells _mobileLights;
    bool _mobileRefused = false;
};

}  // namespace plinth
