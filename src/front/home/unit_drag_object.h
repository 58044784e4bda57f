#pragma once

#include "engine/scene/fields.h"
#include "front/home/chess.h"
#include "front/home/unit_statue.h"

namespace plinth {

/// The card under the finger: a statue off the board, a piece over it.
class UnitDragObject final : public engine::Component {
public:
    void Describe(engine::Fields& fields) override {
        fields.Link("DragStatue", _statue);
        fields.Link("DragChess", _chess);
    }

    const CardPtr& TheCard() const { return _chess->TheCard(); }
    void SetTheCard(const CardPtr& card) {
        _statue->InitInDragObject(card);
        _chess->Init(card, Chess::kFacingAway);
    }

    void SetVisible(bool showStatue, bool showChess) {
        _statue->Show(showStatue);
        _chess->Show(showChess);
    }

    /// Over the résumé, the statue's cost would stand beside the résumé's own numbers and be read as one of them.
    void SetOverResume(bool over) { _statue->ShowCost(!over); }

    Chess& TheChess() const { return *_chess; }

private:
    void OnCreated() override { SetVisible(false, false); }

    engine::Ref<UnitStatue> _statue;
    engine::Ref<Chess> _chess;
};

}  // namespace plinth
