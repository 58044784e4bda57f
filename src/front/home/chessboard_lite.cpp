/*
 * Fills a board for show from an agent, spawning a piece for each of its cards that has a position
 * in its deck's layout; a card without one is skipped.
 */
#include "front/home/chessboard_lite.h"

#include "core/assets/asset_loader.h"
#include "core/settings/names.h"
#include "engine/scene/fields.h"

namespace plinth {

void ChessboardMini::Place(const Agent& agent, int dir) {
    Clear();
    // Changing both signs turns a position by half a turn about the board's origin: {2, 3} becomes
    // {-2, -3}.
    const float turn = dir == Chess::kFacingViewer ? -1 : 1;
    for (const Card& card : agent.Cards) {
        const Vec3* position = agent.TheDeck.Layout().Find(card.ID());
        if (!position) continue;
        auto& chess = AssetLoader::Spawn<Chess>({AssetInfoKey::MiscTemplates, AssetName::Chess});
        chess.Init(std::make_shared<Card>(card), dir);
        Add(chess, DeckToChessboard(*position) * turn);
    }
}

void ChessboardLite::Describe(engine::Fields& fields) {
    BoardView::Describe(fields);
    fields.Link("InfoPanel", _info);
}

void ChessboardLite::Init(const Agent& agent) {
    Place(agent, Chess::kFacingViewer);
    AllChessAction(true);
    _info->Refresh(agent.Cards, agent.TheDeck.Capacity);
}

}  // namespace plinth
