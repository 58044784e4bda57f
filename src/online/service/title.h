#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace plinth::online {

struct CatalogueItem {
    std::string itemClass;
    int price = 0;
};

/// All that the service knows of the game it serves.
struct Title {
    /// The code of the one currency.
    std::string currency;
    int startingBalance = 0;
    /// The name of the one statistic, by which the leaderboard ranks.
    std::string statistic;
    /// Asked at each purchase, on the service's thread.
    std::function<std::optional<CatalogueItem>(std::string_view itemId)> findItem;
};

}  // namespace plinth::online
