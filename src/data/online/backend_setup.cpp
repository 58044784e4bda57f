/*
 * Describes the game to a backend and picks how requests travel: an empty URL gives the embedded
 * transport the title directly, while any other goes to an HTTP transport that is handed the URL
 * alone.
 */
#include "data/online/backend_setup.h"

#include "core/tables/economy_rows.h"
#include "core/tables/table_data_manager.h"
#include "data/online/backend_mirror.h"
#include "data/rules/new_player.h"
#include "online/client/embedded_transport.h"
#include "online/http/http_transport.h"

namespace plinth {
namespace {

// Product id and goods type must both match, so a row of another type is passed over. The item's
// id is the goods value as text.
std::optional<online::CatalogueItem> FindStatue(std::string_view productID) {
    for (const auto& [entry, goods] : TableDataManager::GetRawDataTable<ShopTableData>()) {
        if (goods.ProductID == productID && goods.GoodsType == ItemType::Card) {
            return online::CatalogueItem{std::to_string(goods.GoodsValue), goods.Price};
        }
    }
    return std::nullopt;
}

}  // namespace

online::Title GameTitle() {
    return {.currency = std::string(Backend_Gem),
            .startingBalance = GameHelper::kStartingGems,
            .statistic = std::string(Backend_Medal),
            .findItem = FindStatue};
}

std::unique_ptr<online::Transport> MakeBackendTransport(std::string_view url, const std::filesystem::path& folder) {
    if (url.empty()) return std::make_unique<online::EmbeddedTransport>(folder, GameTitle());
    return online::MakeHttpTransport(url);
}

}  // namespace plinth
