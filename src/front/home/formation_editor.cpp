/*
 * Turns the touches of one finger into edits of the current deck. A touch that comes down on a
 * statue or a piece is kept as the source; its travel then decides between a tap, a scroll of the
 * belt and a drag. When the finger lifts, the source is cleared first and handed on by value to
 * the handler of the place where it ended. Those handlers change the deck in the profile as well
 * as the board and the belt, which have to stay in step with it.
 */
#include "front/home/formation_editor.h"

#include <cmath>
#include <utility>

#include "core/assets/audio_manager.h"
#include "core/notifications/notify_hint.h"
#include "core/settings/names.h"
#include "data/model/game_data.h"
#include "data/rules/deck_rules.h"
#include "data/rules/game_request.h"
#include "engine/input/input.h"
#include "front/home/spark_beat.h"
#include "screen/framework/standard_hint.h"

namespace plinth {

using namespace engine;

namespace {

// In the finger's travel since it came down.
constexpr float SCROLL_DRAG_DISTANCE = 9;
// Up to this distance an upright pull only shrinks the statue, and letting go still counts as a
// tap.
constexpr float STATUE_DRAG_DISTANCE = 100;
constexpr float CHESS_DRAG_DISTANCE = 16;
// A pull of 50 draws the statue at 1 - 0.001 * 50 = 0.95 of its size.
constexpr float kShrinkPerTravel = 0.001f;

constexpr int kFuseSparks = 20;

// Counts the card on top of the whole deck, so it is meant for a card that is not in the deck yet.
// Using up the capacity exactly is allowed: with 7 of 10 spent, a cost of 3 fits and 4 does not.
bool HasEnergyFor(const Card& card) {
    const Deck& deck = TheProfile().GetCurrentDeck();
    return GameHelper::CalDeckCost(GameHelper::GetCardsInMyDeck(deck)) + card.Row().Cost <= deck.Capacity;
}

/// The word for what makes a card too good to fuse without asking; empty for an ordinary card.
std::string Merit(const Card& card) {
    // Quality goes before level, so an orange card of a high level is named by its colour.
    if (card.Quality == kCardQuality::Orange) return LocalText::WORD_ORANGE();
    if (card.Quality == kCardQuality::Blue) return LocalText::WORD_BLUE();
    return card.Level() >= GameConstant::FUSE_HINT_LEVEL ? LocalText::LEVEL_NUMBER(card.Level()) : "";
}

}  // namespace

void FormationEditor::Describe(Fields& fields) {
    fields.Link("TheChessboard", _board);
    fields.Link("StatueBeltPanel", _belt);
    fields.Link("UnitResumePanel", _resume);
    fields.Link("DragObject", _dragObject);
    fields.Link("ExpCollector", _expCollector);
}

void FormationEditor::OnCreated() {
    Input& input = Input::Current();
    input.fingerDown.ConnectWhileRunning(*this, [this](const Finger& finger) { OnFingerDown(finger); });
    input.fingerHeld.ConnectWhileRunning(*this, [this](const Finger& finger) { OnFingerSet(finger); });
    input.fingerUp.ConnectWhileRunning(*this, [this](const Finger& finger) { OnFingerUp(finger); });

    // Pieces are drawn above every popup, so they step aside. A queued popup may open in the middle of a drag.
    _subscriptions.On<float>(NotificationName::NotifyPopupPush, [this](float mask) {
        // EndDrag clears the source, so when the finger lifts later, OnFingerUp finds nothing to
        // drop.
        if (_source) PutBack(EndDrag());
        if (mask > 0) _board->AllChessVisible(false);
    });
    _subscriptions.On<int>(NotificationName::NotifyPopupPop, [this](int remain) {
        // Popups can lie on top of each other; the pieces come back only when the last one has
        // closed.
        if (remain == 0) _board->AllChessVisible(true);
    });
}

void FormationEditor::Select(UnitStatue& statue) {
    _resume->Init(statue.TheCard());
    _belt->Selected(&statue);
    _board->ClickChess(nullptr);
}

void FormationEditor::OnFingerDown(const Finger& finger) {
    // A touch turned away here leaves the source empty, and the held and up handlers then ignore
    // it until the finger comes down again.
    if (_board->Shrink() || _belt->LockScroll() || !MonoPopupRoot::Instance().IsEmpty()) return;

    if (UnitStatue* statue = _belt->Find(finger.position)) {
        _source = {.statue = statue};
        // Scrolling waits until the direction of the pull is known; EndDrag allows it again on
        // every way out.
        _belt->AllowScrolling(false);
    } else if (Chess* chess = _board->FingerOnChess(_board->Object().WorldToLocal(finger.position))) {
        _source = {.chess = chess};
        _board->PressLightOn(*chess);
        PlaySound(AssetName::UI_card_drag);
    }
}

void FormationEditor::OnFingerSet(const Finger& finger) {
    // PullStatue may start the drag or give the touch up, so the flag is read again below: a drag
    // that starts now is already hovering in this call.
    if (!_dragging && _source.statue) {
        PullStatue(finger.Travel());
    } else if (!_dragging && _source.chess && finger.Travel().Length() > CHESS_DRAG_DISTANCE) {
        _board->UpChess(*_source.chess);
        StartDrag(_source.chess->TheCard());
    }
    if (_dragging) Hover(finger.position);
}

void FormationEditor::OnFingerUp(const Finger& finger) {
    if (!_source) return;
    // Read before EndDrag, which resets it.
    const bool dragged = _dragging;
    const Source source = EndDrag();
    if (finger.lost) {
        // Where a lost touch ended is chance: it was no tap, and the player meant no drop there.
        if (dragged) PutBack(source);
    } else if (!dragged) {
        // A source that was never dragged means a tap, even if the statue had begun to shrink.
        Tap(source);
    } else if (_board->Object().Contains(finger.position)) {
        // The board is tested before the résumé, so it wins where the two overlap.
        DropOnBoard(source, _board->Object().WorldToLocal(finger.position));
    } else if (_resume->Object().Contains(finger.position)) {
        DropOnResume(source);
    } else {
        DropOutside(source);
    }
}

void FormationEditor::PullStatue(Vec2 travel) {
    const float distance = travel.Length();
    if (distance <= SCROLL_DRAG_DISTANCE) return;

    // A pull of {20, 5} is mostly sideways and scrolls; {0, 60} shrinks the statue to 0.94; {0,
    // 120} lifts it. An exact diagonal is neither sideways nor upright, and only shrinks it.
    if (std::abs(travel.x) > std::abs(travel.y)) {
        EndDrag();  // The belt takes the touch over.
    } else if (std::abs(travel.y) > std::abs(travel.x) && distance > STATUE_DRAG_DISTANCE) {
        // The statue is hidden, not removed, so that PutBack can simply show it again.
        _source.statue->Hide();
        StartDrag(_source.statue->TheCard());
        PlaySound(AssetName::UI_card_drag);
    } else {
        _source.statue->SetInnerScale(1 - kShrinkPerTravel * distance);
    }
}

void FormationEditor::StartDrag(const CardPtr& card) {
    // The drag object keeps the card after EndDrag has hidden it, and the drop handlers read the
    // card from there.
    _dragObject->SetTheCard(card);
    _resume->DragStart(*card);
    _dragging = true;
}

void FormationEditor::Hover(Vec2 screenPoint) {
    const bool overBoard = _board->Object().Contains(screenPoint);
    _dragObject->Object().SetWorldPosition(screenPoint);
    _dragObject->SetVisible(!overBoard, overBoard);
    _dragObject->SetOverResume(_resume->DragTest(screenPoint));
    if (overBoard) {
        // A statue from the belt needs the energy; a piece that is moved has paid already.
        const bool allowed = !_source.statue || HasEnergyFor(*_dragObject->TheCard());
        _board->DragLightOn(_board->Object().WorldToLocal(screenPoint), _dragObject->TheChess().SquareSide(), allowed);
    } else {
        _board->DragLightOff();
    }
}

FormationEditor::Source FormationEditor::EndDrag() {
    if (_source.statue) _source.statue->SetInnerScale(1);
    _dragObject->SetVisible(false, false);
    _resume->DragEnd();
    _board->DragLightOff();
    _belt->AllowScrolling(true);
    _dragging = false;
    return std::exchange(_source, {});
}

void FormationEditor::Tap(const Source& source) {
    if (source.statue) {
        source.statue->Click();
        Select(*source.statue);
        PlaySound(AssetName::UI_card_drag);
    } else {
        _resume->Init(source.chess->TheCard());
        _belt->Selected(nullptr);
        _board->ClickChess(source.chess.Get());
    }
}

void FormationEditor::DropOnBoard(const Source& source, Vec2 boardPoint) {
    const CardPtr& card = _dragObject->TheCard();
    // Hovering only showed the refusal in lights; the drop has to test the energy itself. A piece
    // from the board is not tested, as its cost is already counted.
    if (source.statue && !HasEnergyFor(*card)) {
        _board->ShakeInfo();
        PostHint(LocalText::HINT_ENERGY_NOT_ENOUGH());
        return Refuse(source);
    }
    const BoardCells::Cover cover = _board->CoverCells(boardPoint, card->Row().Square);
    if (!cover.valid) return Refuse(source);

    // The deck has coordinates of its own, so the point is converted for it, while the board takes
    // it as it is. One call serves both a new card and a moved one.
    TheProfile().GetCurrentDeck().MoveCard(card->ID(), ChessboardToDeck(cover.align));
    if (source.statue) {
        _board->AddChess(card, cover.align);
        _belt->Remove(*card);
    } else {
        _board->DownChess(*source.chess, cover.align);
    }
    PlaySound(AssetName::UI_card_placed);
}

void FormationEditor::DropOnResume(const Source& source) {
    // The pointer is copied because the answers to the question may come long after this method
    // has returned.
    const CardPtr food = _dragObject->TheCard();
    const std::string merit = Merit(*food);
    if (merit.empty()) return Fuse(source, *food);
    StandardHint::Ask(
        LocalText::FUSE_CONFIRM_TITLE(), LocalText::FUSE_CONFIRM_CONTENT(merit),
        [this, source, food] { Fuse(source, *food); }, [this, source] { PutBack(source); });
}

void FormationEditor::DropOutside(const Source& source) {
    if (source.statue) {
        PutBack(source);
    } else {
        // The card leaves the deck before the belt is mapped again, so Mapping runs against the
        // changed deck.
        TakeOffBoard(*source.chess);
        _belt->Mapping();
    }
    PlaySound(AssetName::UI_card_restore);
}

void FormationEditor::Fuse(const Source& source, const Card& food) {
    // With no card in the résumé there is nothing to feed: the source goes back without the error
    // sound.
    if (!_resume->TheCard()) return PutBack(source);
    if (!GameRequest::SwallowCard(_resume->TheCard()->ID(), food.ID())) return Refuse(source);

    const Node& origin = source.statue ? source.statue->Object() : source.chess->Object();
    _expCollector->OnCollected = OnSparkBeat([this] {
        _resume->SwallowFX();
        PlaySound(AssetName::UI_card_swallow);
    });
    // The sparks start where the source stands, so this comes before the statue or the piece is
    // removed below.
    _expCollector->Launch(origin.WorldPosition(), kFuseSparks);
    PlaySound(AssetName::UI_decompose);

    _resume->StartUpgradeCardExpAndAttributes(food);
    if (source.statue) {
        _belt->Remove(food);
    } else {
        TakeOffBoard(*source.chess);
    }
}

void FormationEditor::PutBack(const Source& source) {
    if (source.statue) source.statue->Show();
    // Without a point, the piece is set down at the position it already has.
    if (source.chess) _board->DownChess(*source.chess);
}

void FormationEditor::Refuse(const Source& source) {
    PutBack(source);
    PlaySound(AssetName::UI_error);
}

void FormationEditor::TakeOffBoard(Chess& chess) {
    // The card's number is read from the piece, so the deck is changed while the piece is still
    // there.
    TheProfile().GetCurrentDeck().RemoveCard(chess.TheCard()->ID());
    _board->RemoveChess(chess);
}

}  // namespace plinth
