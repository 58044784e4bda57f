#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/tables/column_values.h"
#include "core/tables/table_data.h"

namespace plinth {

/// A kind of statue.
struct CardTableData {
    static constexpr std::string_view kSheet = "CardTableData";

    int Entry = 0;
    int Cost = 0;      ///< in energy
    int Generate = 0;  ///< the entry of its unit
    int Square = 0;    ///< the side of its footprint, in tiles
    CardRole Role{};
    std::string Statue;  ///< its sprite
    float StatueScale = 0;
    TextKey Name;
    TextKey Description;
    std::vector<int> AttributeStars;
    int Ability = 0;
    bool Beta = false;      ///< left out of random draws
    int PlacePriority = 0;  ///< this and the next four steer automatic formations
    int PlaceColumn = 0;
    int PlaceRow = 0;
    int PlaceShield = 0;
    int PlaceCover = 0;

    PLINTH_COLUMNS(Entry, Cost, Generate, Square, Role, Statue, StatueScale, Name, Description, AttributeStars, Ability,
                   Beta, PlacePriority, PlaceColumn, PlaceRow, PlaceShield, PlaceCover)
};

/// A star rank.
struct CardStarTableData {
    static constexpr std::string_view kSheet = "CardStarTableData";

    int Entry = 0;
    int MaxLevel = 0;
    float PowerBaseNumber = 0;
    int PowerStartExponent = 0;
    int ExpFactor = 0;

    PLINTH_COLUMNS(Entry, MaxLevel, PowerBaseNumber, PowerStartExponent, ExpFactor)
};

/// A card level.
struct CardLevelTableData {
    static constexpr std::string_view kSheet = "CardLevelTableData";

    int Entry = 0;
    int ExpRequired = 0;        ///< from the level below to this one
    int ExpRequiredTotal = 0;   ///< up to this level
    int DissolveExpGained = 0;  ///< what a card of this level gives when it is fused

    PLINTH_COLUMNS(Entry, ExpRequired, ExpRequiredTotal, DissolveExpGained)
};

/// The aura of one quality and kind.
struct CardExtraTableData {
    static constexpr std::string_view kSheet = "CardExtraTableData";

    int Entry = 0;
    kCardQuality Quality{};
    int ExtraType = 0;
    int ExtraChance = 0;
    int ExtraValue = 0;
    std::string BandBig;
    std::string BandSmall;
    std::string MiniCard;

    PLINTH_COLUMNS(Entry, Quality, ExtraType, ExtraChance, ExtraValue, BandBig, BandSmall, MiniCard)
};

}  // namespace plinth
