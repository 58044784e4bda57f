/*
 * Reads a drawn formation word by word into an Agent and returns that agent's share code. The set
 * of taken cells starts with the nexus and grows by the footprint of each statue, so later words
 * are checked against what already covers their tile. The first broken rule throws, and no code is
 * made.
 */
#include "apps/tables/formation_drawing.h"

#include <sstream>
#include <stdexcept>

#include "core/tables/battle_rows.h"
#include "core/tables/table_data_manager.h"
#include "data/model/formation_grid.h"
#include "data/rules/card_rules.h"
#include "data/rules/share_code.h"

namespace plinth {
namespace {

using FormationGrid::Cells;

const CardTableData& CardNamed(const std::string& name) {
    for (const auto& [entry, card] : TableDataManager::GetRawDataTable<CardTableData>()) {
        const auto* unit = FindRow<UnitTableData>(card.Generate);
        if (unit && unit->AssetName == name) return card;
    }
    throw std::invalid_argument("there is no statue " + name);
}

void Expect(bool holds, const char* rule) {
    if (!holds) throw std::invalid_argument(rule);
}

}  // namespace

std::string EncodeFormationDrawing(std::string_view drawing) {
    Agent agent;
    agent.BecomeOpponent("");
    Cells taken = FormationGrid::NexusCells();

    int cell = 0;
    std::istringstream words{std::string(drawing)};
    for (std::string word; words >> word; ++cell) {
        Expect(cell < FormationGrid::kCells, "a formation has 5 rows of 6 tiles");
        const bool covered = word == "+" || word == "#";
        // Compared both ways: a mark on a free tile fails, and so does a name or a dot on a
        // covered one. Which of the two marks is used makes no difference here.
        Expect(covered == taken[cell],
               "+ and # mark the tiles under a large statue and under the nexus, and no others");
        if (covered || word == ".") continue;

        const CardTableData& card = CardNamed(word);
        const std::optional<Cells> footprint = FormationGrid::Footprint(cell, card.Square);
        // The optional is tested before it is read, and a footprint that overlaps a taken tile
        // fails too.
        Expect(footprint && (*footprint & taken).none(), "a large statue does not fit");
        taken |= *footprint;
        // The second argument goes down by one with each card placed, so no two cards share it.
        agent.Cards.push_back(Card::Create(card.Entry, -agent.TheDeck.CardCount()));
        agent.TheDeck.AddCard(agent.Cards.back().ID(), FormationGrid::CenterOf(cell, card.Square));
    }
    // The loop stops at a 31st word, and this catches a drawing with fewer than 30.
    Expect(cell == FormationGrid::kCells, "a formation has 5 rows of 6 tiles");
    Expect(GameHelper::CalDeckCost(agent.Cards) == GameConstant::DECK_CAPACITY, "a formation costs 12 energy");
    return GameHelper::AgentToBase64(agent);
}

}  // namespace plinth
