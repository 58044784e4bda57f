/*
 * Keeps three things in step: the list of pieces, the cells they hold, and the pictures of those
 * cells. Add and Remove change the list and leave the cells to SetDown and Lift, which redraw the
 * grid each time.
 */
#include "front/home/board_view.h"

#include "engine/scene/fields.h"
#include "screen/framework/screen_utils.h"

namespace plinth {

using namespace engine;

/// The drawing order of a piece on the board's middle row. Those lower down are drawn in front.
constexpr int kMiddleOrder = 2048;

void BoardView::Describe(Fields& fields) {
    fields.Link("CellsPanel", _cells);
    fields.Link("ChessPanel", _chessPanel);
}

void BoardView::AllChessAction(bool action) {
    for (const auto& chess : _chessList) {
        chess->SetSelected(false);
        chess->SetAction(action);
    }
}

void BoardView::Add(Chess& chess, Vec2 point) {
    chess.Object().SetParent(*_chessPanel);
    _chessList.emplace_back(chess);
    SetDown(chess, point);
}

// Destroying comes last, because Lift still needs the piece's position and side.
void BoardView::Remove(Chess& chess) {
    std::erase(_chessList, &chess);
    Lift(chess);
    chess.Object().Destroy();
}

// Goes through Remove for each piece, so that its cells are freed too, while cells held by
// anything else stay held.
void BoardView::Clear() {
    while (!_chessList.empty()) Remove(*_chessList.back());
}

void BoardView::SetDown(Chess& chess, Vec2 point) {
    chess.Object().position = point;
    // A lower piece has a smaller y and so a higher order: y = -300 gives 2348, y = 300 gives
    // 1748.
    chess.Fixed(kMiddleOrder - static_cast<int>(point.y));
    chess.Show();
    _lights.FixedLightOn(point, chess.SquareSide());
    Refresh();
}

void BoardView::Lift(Chess& chess) {
    chess.Hide();
    // The cells are worked out again from the position, so the piece must still be where it was
    // set down.
    _lights.FixedLightOff(chess.Object().position, chess.SquareSide());
    Refresh();
}

void BoardView::Refresh() {
    // The pictures must be linked in the order of the cell numbers.
    for (int cell = 0; const auto& image : _cells) image->sprite = UiSprite(_lights.SpriteOf(cell++));
}

}  // namespace plinth
