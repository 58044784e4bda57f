#pragma once

#include <optional>

#include "engine/ui/button.h"
#include "front/home/aura_hints.h"
#include "front/home/board_view.h"
#include "front/home/deck_info.h"

namespace plinth {

/// The board that shows the player's current deck: small on the home screen, full size while it is edited.
/// Its points are in its own space. It reads the deck and never changes it.
class Chessboard final : public BoardView {
public:
    void Describe(engine::Fields& fields) override;

    /// New pieces are copies of `pattern`.
    void Init(Chess& pattern);
    void SelectDeck(int index);
    void DoShrink(bool shrink);
    bool Shrink() const { return _shrink; }
    /// The board eases into that rectangle of the screen, smaller where it must be but never larger than in its mode,
    /// and keeps there whichever mode it is in until the room is taken back. Its point at the fraction `align` of
    /// itself goes to the same fraction of the room. What must lie within is the plinth, and when the board is full
    /// size the counters above it too.
    void KeepWithin(engine::Rect screenRoom, engine::Vec2 align);
    void TakeBackRoom();

    BoardCells::Cover CoverCells(engine::Vec2 point, int side) const { return _lights.CoverCells(point, side); }
    /// Null while the board is small.
    Chess* FingerOnChess(engine::Vec2 point) const;

    void AddChess(CardPtr card, engine::Vec2 point);
    void RemoveChess(Chess& chess);
    void UpChess(Chess& chess) { Lift(chess); }
    void DownChess(Chess& chess, engine::Vec2 point) { SetDown(chess, point); }
    void DownChess(Chess& chess) { SetDown(chess, chess.Object().position); }
    /// Selects that piece alone, or none.
    void ClickChess(const Chess* chess);
    void AllChessVisible(bool visible);

    /// Lights the cells under a piece as a drop that is taken or refused; a piece that is not `allowed` is always
    /// refused.
    void DragLightOn(engine::Vec2 point, int side, bool allowed);
    void DragLightOff();
    /// Lights the cells under the piece until they are next drawn.
    void PressLightOn(const Chess& chess);

    void RefreshInfo();
    void ShakeInfo() { _info->Shake(); }

private:
    void OnCreated() override;
    void ShowTip(engine::Vec2 screenPoint);
    /// The position that puts the board at that height of the safe screen.
    float AtHeight(float y) const;
    struct Place {
        float scale;
        engine::Vec2 position;
    };
    /// Where the board stands in the mode it is in, leaving the room that it has been asked for.
    Place Target() const;
    /// Eases the board to its target.
    void Resize();
    Chess& NewChess(CardPtr card, engine::Vec2 point);
    void PlaceCurrentDeck();
    void ToggleSwitch();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Node> _base;
    engine::Ref<engine::Node> _nexus;
    engine::Ref<engine::Node> _clickTip;
    std::vector<engine::Ref<engine::Toggle>> _toggles;
    engine::Ref<DeckInfo> _info;
    engine::Ref<engine::Node> _emptyTip;
    engine::Ref<engine::Node> _energyIcon;
    engine::Ref<engine::Node> _powerIcon;
    engine::Ref<engine::Node> _nexusIcon;
    engine::Ref<AuraHints> _auraHints;

    engine::Ref<Chess> _template;
    engine::Timeline _resizing;
    engine::Tween _emptyPulse;
    bool _shrink = true;
    struct Room {
        engine::Rect screen;
        engine::Vec2 align;

        friend bool operator==(const Room&, const Room&) = default;
    };
    /// Where the board keeps while it is asked to.
    std::optional<Room> _room;
};

}  // namespace plinth
