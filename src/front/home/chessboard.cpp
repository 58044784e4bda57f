/*
 * Shows the player's current deck on a board that is either shrunk, as on the home screen, or open
 * for moving pieces. The pieces are copies of one template, which Init must receive before any can
 * be made, and they are rebuilt from the profile whenever another deck is chosen. Changes of mode
 * and of available room both end in Resize, which animates towards whatever Target works out from
 * the current state. The profile's deck is only read for its layout here, so whoever adds or
 * removes a piece has to change the deck as well.
 */
#include "front/home/chessboard.h"

#include <algorithm>
#include <utility>

#include "core/assets/audio_manager.h"
#include "core/settings/names.h"
#include "core/tables/local_text.h"
#include "data/model/game_data.h"
#include "data/rules/deck_rules.h"
#include "engine/input/input.h"
#include "engine/scene/fields.h"
#include "engine/tween/animate.h"
#include "screen/framework/icon_tips.h"
#include "screen/framework/screen_utils.h"

namespace plinth {

using namespace engine;

namespace {

constexpr float CHESSBOARD_SCALE_IN_HOME = 0.8f;
constexpr float CHESSBOARD_SCALE_IN_OPEN = 1;
constexpr float CHESSBOARD_Y_IN_HOME = -400;
constexpr float CHESSBOARD_Y_IN_OPEN = -490;
constexpr float CHESSBOARD_SCALE_DURATION = 0.5f;
constexpr Color LIGHT_NONE_COLOR = kWhite.WithAlpha(0);
constexpr float kOtherDeckAlpha = 0.35f;
constexpr float kPulseSeconds = 1.25f;
constexpr Vec2 kTipOffset{0, 150};

}  // namespace

void Chessboard::Describe(Fields& fields) {
    BoardView::Describe(fields);
    fields.Link("Button", _button, ".");
    fields.Link("Base", _base);
    fields.Link("Nexus", _nexus);
    fields.Link("ClickTip", _clickTip);
    fields.Link("SwitchPanel", _toggles);
    fields.Link("InfoPanel", _info);
    fields.Link("EmptyTip", _emptyTip);
    fields.Link("EnergyIcon", _energyIcon);
    fields.Link("PowerIcon", _powerIcon);
    fields.Link("NexusIcon", _nexusIcon);
    fields.Link("AboveUIRoot", _auraHints);
    fields.Action("SelectDeck", [this](int index) { SelectDeck(index); });
}

void Chessboard::OnCreated() {
    // Held before the first drawing and belonging to no piece, so these cells stay taken when the
    // board is cleared, and CoverCells finds no valid place on them.
    _lights.FixedLightOn(FormationGrid::NexusCells());
    BoardView::OnCreated();
    // One round of fading out and in takes 2.5 seconds. RefreshInfo pauses it while the deck has
    // cards.
    _emptyPulse = Timeline(*this)
                      .Then(Animate::FadeTree(_emptyTip, 0, kPulseSeconds, Ease::InOutExpo))
                      .Then(Animate::FadeTree(_emptyTip, 1, kPulseSeconds, Ease::InOutExpo))
                      .Forever();
    Input::Current().fingerDown.ConnectWhileRunning(*this, [this](const Finger& finger) { ShowTip(finger.position); });
    Input::Current().fingerUp.ConnectWhileRunning(*this, [](const Finger&) { IconTips::Instance().Hide(); });
}

void Chessboard::Init(Chess& pattern) {
    // Has to be set before PlaceCurrentDeck below, which copies it.
    _template = pattern;
    Object().SetScale(CHESSBOARD_SCALE_IN_HOME);
    Object().position = {0, AtHeight(CHESSBOARD_Y_IN_HOME)};
    // The board starts shrunk, where the cells are invisible. Resize fades them in when it opens.
    for (const auto& cell : _cells) cell->color = LIGHT_NONE_COLOR;
    _clickTip->Show();
    _info->Hide();
    PlaceCurrentDeck();
}

void Chessboard::SelectDeck(int index) {
    // Choosing the current deck again keeps its pieces, and only the toggles are put right.
    if (index != TheProfile().DeckIndex()) {
        TheProfile().SetDeckIndex(index);
        PlaceCurrentDeck();
        PlaySound(AssetName::UI_switch);
    }
    // A click on the current deck's toggle has switched it off.
    ToggleSwitch();
}

// Turns a height measured from the middle of the screen into one measured from the board's anchor:
// an anchor of 0.5 leaves y as it is, and an anchor of 0 adds half the screen's height.
float Chessboard::AtHeight(float y) const {
    // The heights are those of the safe screen. The scene anchors the board where it should go on a taller one, so the
    // board follows a change of shape by itself, whichever mode it is in.
    return y - (Object().anchorMin.y - 0.5f) * kScreenSize.y;
}

void Chessboard::DoShrink(bool shrink) {
    // Set before Resize, because Target and the fading of the cells go by it.
    _shrink = shrink;
    _button->SetEnabled(shrink);
    // Both are hidden during the change, and the end of Resize shows the one that suits the new
    // mode.
    _clickTip->Hide();
    _info->Hide();
    // Pieces walk on the shrunk board and stand still on the open one, and none stays selected.
    AllChessAction(shrink);
    Resize();
}

void Chessboard::KeepWithin(Rect screenRoom, Vec2 align) {
    const Room room{screenRoom, align};
    // Resizes only if the room differs from the last one, so calling this again with the same room
    // does not restart the animation.
    if (std::exchange(_room, room) != room) Resize();
}

void Chessboard::TakeBackRoom() {
    // Does nothing when no room had been set.
    if (std::exchange(_room, std::nullopt)) Resize();
}

// Gives the scale and position to animate to: the usual ones of the mode, or with a room set, the
// largest scale up to the usual one at which the board fits into it.
Chessboard::Place Chessboard::Target() const {
    const Place normal = _shrink ? Place{CHESSBOARD_SCALE_IN_HOME, {0, AtHeight(CHESSBOARD_Y_IN_HOME)}}
                                 : Place{CHESSBOARD_SCALE_IN_OPEN, {0, AtHeight(CHESSBOARD_Y_IN_OPEN)}};
    if (!_room) return normal;

    // What has to fit, in the board's own space, and the room and the board's anchor in the space of its parent.
    const Affine toBoard = Object().ToWorld().Inverse();
    // Measured in the board's own space, so the result does not depend on how far a running
    // animation has scaled it.
    Rect body = (toBoard * _base->ToWorld())(_base->Bounds());
    // The open board has the info panel as well, so the height reaches up to the panel's top.
    if (!_shrink) body.max.y = (toBoard * _info->Object().ToWorld())(_info->Object().Bounds()).max.y;
    const Affine toParent = Object().Parent()->ToWorld().Inverse();
    const Rect room = toParent(_room->screen);
    // What remains when the board's own offset is taken from its place in the parent, so it too
    // stays the same while the board moves.
    const Vec2 anchor = toParent(Object().WorldPosition()) - Object().position;
    const Vec2 fits = room.Size() / body.Size();
    // A body of 1000 by 800 in a room of 900 by 600 fits at 0.9 and 0.75, so the open board takes
    // 0.75. The lower bound keeps a room of negative size from turning the board over.
    const float scale = std::max(std::min({normal.scale, fits.x, fits.y}), 0.f);
    // Puts the aligned point of the scaled body on the same point of the room, then takes off the
    // anchor, since a position counts from there.
    return {scale, room.At(_room->align) - body.At(_room->align) * scale - anchor};
}

void Chessboard::Resize() {
    constexpr float seconds = CHESSBOARD_SCALE_DURATION;
    const Place to = Target();
    // Stops an earlier run together with the call at its end, so that two do not pull at the board
    // at once.
    _resizing.Cancel();
    _resizing = Timeline(*this)
                    .Then(Animate::Scale(*this, to.scale, seconds, Ease::OutExpo))
                    .With(Animate::Move(*this, to.position, seconds, Ease::OutExpo));
    for (const auto& cell : _cells) _resizing.With(Animate::Fade(cell, _shrink ? 0 : 1, seconds, Ease::Linear));
    _resizing.Call([this] { _shrink ? _clickTip->Show() : _info->Show(); });
}

// Takes a point in the space the pieces are placed in, and finds nothing while the board is
// shrunk.
Chess* Chessboard::FingerOnChess(Vec2 point) const {
    if (_shrink) return nullptr;
    for (const auto& chess : Pieces()) {
        // The whole square counts, not just the figure: a piece of side 2 answers within 360 by
        // 288.
        const Vec2 size = BoardCells::kCellSize * static_cast<float>(chess->SquareSide());
        if (Rect::Around(chess->Object().position, size).Contains(point)) return chess.Get();
    }
    return nullptr;
}

// The deck in the profile must already hold the card, because RefreshInfo counts from there and
// not from the pieces.
void Chessboard::AddChess(CardPtr card, Vec2 point) {
    const Chess& chess = NewChess(std::move(card), point);
    RefreshInfo();
    _auraHints->ExtraFX(chess, true, Pieces());
}

void Chessboard::RemoveChess(Chess& chess) {
    // Goes first, so that the hints below run over the pieces that remain.
    Remove(chess);
    RefreshInfo();
    _auraHints->ExtraFX(chess, false, Pieces());
}

// Selects this piece and deselects the others. Null matches none, and so clears the selection.
void Chessboard::ClickChess(const Chess* chess) {
    for (const auto& piece : Pieces()) piece->SetSelected(piece == chess);
}

void Chessboard::AllChessVisible(bool visible) {
    for (const auto& chess : Pieces()) chess->Show(visible);
    _nexus->Show(visible);
}

void Chessboard::DragLightOn(Vec2 point, int side, bool allowed) {
    _lights.MobileLightOn(point, side, allowed);
    Refresh();
}

void Chessboard::DragLightOff() {
    _lights.MobileLightOff();
    Refresh();
}

// Changes the pictures only and not `_lights`, so the next Refresh wipes the highlight away.
void Chessboard::PressLightOn(const Chess& chess) {
    const FormationGrid::Cells pressed = CoverCells(chess.Object().position, chess.SquareSide()).cells;
    for (std::size_t cell = 0; cell < _cells.size(); ++cell) {
        if (pressed[cell]) _cells[cell]->sprite = UiSprite(SpriteName::TileDrag);
    }
}

void Chessboard::RefreshInfo() {
    const Deck& deck = TheProfile().GetCurrentDeck();
    const std::vector<Card> cards = GameHelper::GetCardsInMyDeck(deck);
    _info->Refresh(cards, deck.Capacity);
    _emptyTip->Show(cards.empty());
    // The pulse is needed only while the tip is visible.
    _emptyPulse.SetPaused(!cards.empty());
}

void Chessboard::ShowTip(Vec2 screenPoint) {
    const auto offer = [&](const Node& icon, LocalText::Text tip) {
        // A hidden icon may still lie under the finger, so being active is asked as well.
        if (icon.IsActive() && icon.Contains(screenPoint))
            IconTips::Instance().Show(screenPoint + kTipOffset, "", tip());
    };
    offer(*_energyIcon, LocalText::ENERGY_TIP);
    offer(*_powerIcon, LocalText::POWER_TIP);
    offer(*_nexusIcon, LocalText::NEXUS_TIP);
}

Chess& Chessboard::NewChess(CardPtr card, Vec2 point) {
    auto& chess = _template->Object().Copy().Get<Chess>();
    // Comes before Add, which needs the card for the side of the square and the body for its
    // drawing order.
    chess.Init(std::move(card), Chess::kFacingAway);
    Add(chess, point);
    return chess;
}

void Chessboard::PlaceCurrentDeck() {
    Clear();
    for (const auto& [cardID, position] : TheProfile().GetCurrentDeck().Layout()) {
        // An entry whose card the profile does not return is left out.
        if (CardPtr card = TheProfile().GetCard(cardID)) NewChess(std::move(card), DeckToChessboard(position));
    }
    // New pieces start out standing, so they are given the mode's action once all are placed.
    AllChessAction(_shrink);
    RefreshInfo();
    ToggleSwitch();
}

void Chessboard::ToggleSwitch() {
    for (int index = 0; const auto& toggle : _toggles) {
        const bool current = index++ == TheProfile().DeckIndex();
        // Sets every toggle and not just the one that changed, so that only the current deck's is
        // on.
        toggle->SetOnSilently(current);
        toggle->Object().Get<Text>("Label").color.a = current ? 1 : kOtherDeckAlpha;
    }
}

}  // namespace plinth
