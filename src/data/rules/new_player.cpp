/*
 * Fills a new profile and lays out its first formation. The formation relies on new cards taking
 * the ids 1, 2, 3 and so on, in the order in which the table loop gives them.
 */
#include "data/rules/new_player.h"

#include <fmt/core.h>

#include "core/tables/table_data_manager.h"
#include "core/utils/random_x.h"
#include "data/model/game_data.h"
#include "data/rules/game_request.h"

namespace plinth::GameHelper {
namespace {

constexpr int kCopiesOfStartingCards = 2;
/// Of the second copy of each of the first five starting cards.
constexpr std::array<Vec3, 5> kStartingPositions{
    {{0, 0, 2.7f}, {4.5f, 0, 1.8f}, {-4.5f, 0, 1.8f}, {-0.9f, 0, 0}, {0.9f, 0, 0}}};

}  // namespace

std::string DefaultUserName() { return fmt::format("USER {:X}", RandomX().Range(0, 100'000'000)); }

void DefaultProfile() {
    GameData& data = GameData::Instance();
    Profile& profile = TheProfile();
    profile.UserTag = profile.UserName = DefaultUserName();
    profile.SetGem(kStartingGems);
    data.ShowGems(true);

    for (const auto& [entry, card] : TableDataManager::GetRawDataTable<CardTableData>()) {
        // A card with no unlock row is a starting card.
        if (!data.CardUnlockDict.Contains(entry)) GameRequest::UnlockCard(entry, kCopiesOfStartingCards);
    }
    // With two copies of each kind, the second copies have the ids 2, 4, 6, 8 and 10.
    for (int id = 0; const Vec3 position : kStartingPositions) {
        profile.GetCurrentDeck().AddCard(id += kCopiesOfStartingCards, position);
    }
}

}  // namespace plinth::GameHelper
