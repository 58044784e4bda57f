#pragma once

#include "data/model/agent.h"
#include "front/home/board_view.h"
#include "front/home/deck_info.h"

namespace plinth {

/// A formation to look at, as its owner sees it, with the pieces standing still.
class ChessboardMini : public BoardView {
public:
    virtual void Init(const Agent& agent) { Place(agent, Chess::kFacingAway); }

protected:
    /// A formation that faces the viewer is turned by half a turn.
    void Place(const Agent& agent, int dir);
};

/// An opponent's formation, facing the player, with its numbers.
class ChessboardLite final : public ChessboardMini {
public:
    void Describe(engine::Fields& fields) override;
    void Init(const Agent& agent) override;

private:
    engine::Ref<DeckInfo> _info;
};

}  // namespace plinth
