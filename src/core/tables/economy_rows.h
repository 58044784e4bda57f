#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/column_values.h"
#include "core/tables/table_data.h"

namespace plinth {

/// A kind of loot box.
struct BoxTableData {
    static constexpr std::string_view kSheet = "BoxTableData";

    int Entry = 0;
    TextKey Name;
    TextKey Description;
    std::string Icon;
    int OpenTime = 0;  ///< in seconds
    int Statues = 0;
    int Config = 0;  ///< which of the four sheets by grade gives its stars and gems
    bool RandomQuality = false;
    int Blue = 0;    ///< how many white statues take this quality
    int Orange = 0;  ///< how many white statues take this quality
    int Gems = 0;
    bool UsableBlue = false;
    bool UsableOrange = false;

    PLINTH_COLUMNS(Entry, Name, Description, Icon, OpenTime, Statues, Config, RandomQuality, Blue, Orange, Gems,
                   UsableBlue, UsableOrange)
};

/// What a box gains from the grade at which it was won.
struct BoxConfigTableData {
    int Entry = 0;
    int Star = 0;  ///< points spread over its statues
    int Gem = 0;

    PLINTH_COLUMNS(Entry, Star, Gem)
};

struct BoxConfig01TableData : BoxConfigTableData {
    static constexpr std::string_view kSheet = "BoxConfig01TableData";
};

struct BoxConfig02TableData : BoxConfigTableData {
    static constexpr std::string_view kSheet = "BoxConfig02TableData";
};

struct BoxConfig03TableData : BoxConfigTableData {
    static constexpr std::string_view kSheet = "BoxConfig03TableData";
};

struct BoxConfig04TableData : BoxConfigTableData {
    static constexpr std::string_view kSheet = "BoxConfig04TableData";
};

/// A grade of the ladder.
struct LadderTableData {
    static constexpr std::string_view kSheet = "LadderTableData";

    int Entry = 0;
    int KeeperNumber = 0;
    int KeeperMinLevel = 0;
    int KeeperMaxLevel = 0;
    bool Newbie = false;
    int BoxGained = 0;
    int CardUnlock = 0;  ///< 0 for none
    int Theme = 0;
    int SkipNeedGem = 0;  ///< the price of another opponent
    int WinScore = 0;     ///< medals for a match won, times the streak
    int StarMark = 0;

    PLINTH_COLUMNS(Entry, KeeperNumber, KeeperMinLevel, KeeperMaxLevel, Newbie, BoxGained, CardUnlock, Theme,
                   SkipNeedGem, WinScore, StarMark)
};

/// A prize that a winning streak may pay.
struct StreakTableData {
    static constexpr std::string_view kSheet = "StreakTableData";

    int Worth = 0;
    int Entry = 0;
    int Slot = 0;  ///< the length of the streak
    ItemType PrizeType{};
    int PrizeEntry = 0;
    int PrizeNumber = 0;

    PLINTH_COLUMNS(Worth, Entry, Slot, PrizeType, PrizeEntry, PrizeNumber)
};

/// Something on sale.
struct ShopTableData {
    static constexpr std::string_view kSheet = "ShopTableData";

    int Entry = 0;
    std::string ProductID;  ///< its id in the backend catalogue
    ItemType GoodsType{};
    int GoodsValue = 0;  ///< the entry of the card or box
    int GoodsNum = 0;
    ItemType Currency{};
    int Price = 0;
    std::string Icon;
    TextKey Name;

    PLINTH_COLUMNS(Entry, ProductID, GoodsType, GoodsValue, GoodsNum, Currency, Price, Icon, Name)
};

/// A goal and its reward.
struct AchievementTableData {
    static constexpr std::string_view kSheet = "AchievementTableData";

    int Entry = 0;
    std::string SocialID;
    std::string Icon;
    TextKey Name;
    TextKey Description;
    int MaxValue = 0;  ///< the progress that completes it
    int Param0 = 0;
    int Param1 = 0;
    int Param2 = 0;
    int Param3 = 0;
    int GemGained = 0;
    int BoxGained = 0;
    int Next = 0;  ///< the next of its chain
    bool Testing = false;

    PLINTH_COLUMNS(Entry, SocialID, Icon, Name, Description, MaxValue, Param0, Param1, Param2, Param3, GemGained,
                   BoxGained, Next, Testing)
};

}  // namespace plinth
