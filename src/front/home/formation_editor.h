#pragma once

#include "core/notifications/subscriptions.h"
#include "engine/input/finger.h"
#include "front/home/chessboard.h"
#include "front/home/statue_belt.h"
#include "front/home/unit_drag_object.h"
#include "front/home/unit_resume.h"
#include "screen/effects/particle_collector.h"

namespace plinth {

/// Edits the current deck with one finger: selects, and drags cards between the belt, the board and the résumé.
class FormationEditor final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Shows the statue's card in the résumé.
    void Select(UnitStatue& statue);

private:
    /// Where the card under the finger came from: one of the two, or neither when the touch is not the editor's.
    struct Source {
        explicit operator bool() const { return statue || chess; }

        engine::Ref<UnitStatue> statue;
        engine::Ref<Chess> chess;
    };

    void OnCreated() override;
    void OnFingerDown(const engine::Finger& finger);
    void OnFingerSet(const engine::Finger& finger);
    void OnFingerUp(const engine::Finger& finger);

    void PullStatue(engine::Vec2 travel);
    void StartDrag(const CardPtr& card);
    void Hover(engine::Vec2 screenPoint);
    /// Forgets the touch, and returns its source.
    Source EndDrag();

    void Tap(const Source& source);
    void DropOnBoard(const Source& source, engine::Vec2 boardPoint);
    void DropOnResume(const Source& source);
    void DropOutside(const Source& source);
    void Fuse(const Source& source, const Card& food);
    void PutBack(const Source& source);
    void Refuse(const Source& source);
    void TakeOffBoard(Chess& chess);

    engine::Ref<Chessboard> _board;
    engine::Ref<StatueBelt> _belt;
    engine::Ref<UnitResume> _resume;
    engine::Ref<UnitDragObject> _dragObject;
    engine::Ref<ParticleCollector> _expCollector;

    Subscriptions _subscriptions;
    Source _source;
    bool _dragging = false;
};

}  // namespace plinth
