#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "front/home/board_cells.h"
#include "front/home/chess.h"

namespace plinth {

/// What every formation board has: a grid of cells, and pieces that hold some of them.
class BoardView : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Deselects every piece as well.
    void AllChessAction(bool action);
    /// In the order in which they were added.
    const std::vector<engine::Ref<Chess>>& Pieces() const { return _chessList; }

protected:
    void OnCreated() override { Refresh(); }

    void Add(Chess& chess, engine::Vec2 point);
    void Remove(Chess& chess);
    void Clear();
    /// These two change which cells are held, and leave the list of pieces alone.
    void SetDown(Chess& chess, engine::Vec2 point);
    void Lift(Chess& chess);
    /// Draws the cells as `_lights` has them.
    void Refresh();

    BoardCells _lights;
    std::vector<engine::Ref<engine::Image>> _cells;

private:
    engine::Ref<engine::Node> _chessPanel;
    std::vector<engine::Ref<Chess>> _chessList;
};

}  // namespace plinth
