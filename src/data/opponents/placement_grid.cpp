/*
 * Picks tiles for generated pieces and records what they leave behind. Place gathers the candidate
 * tiles for the card, draws one, and lets MaskGrid mark it before the next card is placed. Each
 * tile in _cells holds either kTaken or a shelter value, so earlier pieces steer later ones, and
 * the order in which cards are placed changes the formation.
 */
#include "data/opponents/placement_grid.h"

#include <algorithm>

#include "data/rules/draws.h"

namespace plinth {
namespace {

using namespace FormationGrid;

enum Cover { OwnTileInTheOpen = 1, AnyShelter = 2, BestShelter = 3 };

constexpr int kRowsBeforeNexus = 3;

// In hundredths first, which rounds differently from FormationGrid::CenterOf. Keepers are rebuilt from a seed, and
// would fight other battles from the other centres.
Vec3 PieceCenter(int cell, int side) {
    // At column 0, row 0 a side of 1 gives x -4.5 and z 3.6, and a side of 2 gives -3.6 and 2.7,
    // half a tile further in.
    const int x = 180 * ColumnOf(cell) + 90 * side - 540;
    const int z = 450 - 90 * side - 180 * RowOf(cell);
    return {static_cast<float>(x) / 100, 0, static_cast<float>(z) / 100};
}

}  // namespace

PlacementGrid::PlacementGrid() {
    for (const int cell : NEXUS_CELLS) _cells[cell] = kTaken;
}

std::vector<int> PlacementGrid::CellsWhere(auto predicate) const {
    std::vector<int> cells;
    for (int cell = 0; cell < kCells; ++cell) {
        if (_cells[cell] != kTaken && predicate(cell)) cells.push_back(cell);
    }
    return cells;
}

std::optional<Vec3> PlacementGrid::Place(const CardTableData& card, RandomX& random) {
    const int side = card.Square == 2 ? 2 : 1;
    const std::vector<int> places = side == 2 ? GiantPlaces() : SmallPlaces(card);
    if (places.empty()) return std::nullopt;

    const int cell = PickOne(places, random);
    MaskGrid(cell, side, card.PlaceShield);
    return PieceCenter(cell, side);
}

std::vector<int> PlacementGrid::GiantPlaces() const {
    std::vector<int> places = CellsWhere([this](int cell) { return RowOf(cell) == 0 && Fits(cell, 2); });
    if (!places.empty()) return places;

    // No front-row tile fits: the list is cut to the first tile that does, so the later draw has
    // one choice.
    places = CellsWhere([this](int cell) { return Fits(cell, 2); });
    if (!places.empty()) places.resize(1);
    return places;
}

std::vector<int> PlacementGrid::SmallPlaces(const CardTableData& card) const {
    const auto preferred = [&](int cell) {
        return RowOf(cell) == card.PlaceRow &&
               (ColumnOf(cell) == card.PlaceColumn || ColumnOf(cell) == kColumns - 1 - card.PlaceColumn);
    };
    // The first tile of the highest value. Where nothing is sheltered it may be an open one, which
    // the test for more than 0 rejects.
    const auto bestSheltered = std::ranges::max_element(_cells) - _cells.begin();

    std::vector<int> places = CellsWhere([&](int cell) {
        switch (card.PlaceCover) {
            case OwnTileInTheOpen: return _cells[cell] == 0 && preferred(cell);
            case AnyShelter: return _cells[cell] > 0;
            case BestShelter: return _cells[cell] > 0 && cell == bestSheltered;
            default: return false;
        }
    });
    // Each step gives up a wish: first the cover, then the tile's exact place, then the front
    // rows.
    if (places.empty()) places = CellsWhere(preferred);
    if (places.empty()) places = CellsWhere([](int cell) { return RowOf(cell) < kRowsBeforeNexus; });
    if (places.empty()) places = CellsWhere([](int) { return true; });
    return places;
}

bool PlacementGrid::Fits(int cell, int side) const {
    const std::optional<Cells> footprint = Footprint(cell, side);
    return footprint && CellsWhere([&](int free) { return footprint->test(free); }).size() == footprint->count();
}

void PlacementGrid::MaskGrid(int cell, int side, int shield) {
    const int left = ColumnOf(cell);
    const int behind = RowOf(cell) + side;
    for (int column = left; column < left + side; ++column) {
        for (int row = RowOf(cell); row < behind; ++row) _cells.at(CellAt(column, row)) = kTaken;
        Shelter(column, behind, shield);
    }
    for (const int flank : {left - 1, left + side}) {
        // A shield of 50 gives 50 straight behind the piece, 35 diagonally behind and 20 beside
        // its rear row.
        Shelter(flank, behind, shield * 70 / 100);
        Shelter(flank, behind - 1, shield * 40 / 100);
    }
}

void PlacementGrid::Shelter(int column, int row, int strength) {
    if (column < 0 || column >= kColumns || row >= kRows) return;
    // Shelter does not add up: the strongest value stays, and a taken tile remains taken.
    if (int& value = _cells[CellAt(column, row)]; value != kTaken) value = std::max(value, strength);
}

}  // namespace plinth
