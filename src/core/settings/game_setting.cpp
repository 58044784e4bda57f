/*
 * Holds the lookup tables that turn keys, names and codes into bundles, labels, speeds, factors
 * and frames. Each accessor builds its table in a function-local static on the first call and
 * returns the same read-only table from then on. The language makes that first build happen once
 * even with several threads, and lets other static objects use a table while they are being
 * initialised. The references stay valid until the statics are destroyed at exit.
 */
#include "core/settings/game_setting.h"

#include <fmt/core.h>

#include "core/settings/names.h"

namespace plinth::GameSetting {
namespace {

// The map's keys are views, so the text behind them must live as long as the table does.
OrderedMap<std::string_view, AssetInfo> ListBundles() {
    OrderedMap<std::string_view, AssetInfo> bundles;
    // For groups whose directory mirrors the bundle's url: "textures/ui" gives the directory
    // "assets/textures/ui/". The closing slash lets a file name be appended directly.
    const auto addGroup = [&](std::string_view key, const char* url) {
        bundles.Add(key, {.AssetBundleUrl = url, .AssetDirectory = fmt::format("assets/{}/", url)});
    };
    addGroup(AssetInfoKey::AllTables, "rawdata/tables");
    addGroup(AssetInfoKey::UiTextures, "textures/ui");
    addGroup(AssetInfoKey::CardTextures, "textures/cards");
    addGroup(AssetInfoKey::LevelAtlas, "textures/levels");
    addGroup(AssetInfoKey::Sounds, "audios/sounds");
    addGroup(AssetInfoKey::MiscTemplates, "templates/misc");
    addGroup(AssetInfoKey::FXTemplates, "templates/fx");
    addGroup(AssetInfoKey::ProjectileTemplates, "templates/projectiles");
    addGroup(AssetInfoKey::UnitTemplates, "templates/units");

    // Unit atlases do not fit addGroup, because their bundles are under unitatlas/ while their
    // directories are under assets/textures/units/. One bundle is listed for each key in
    // UnitAtlasKey, so a new atlas needs only its key there.
    for (const std::string_view key : UnitAtlasKey) {
        bundles.Add(key, {.AssetBundleUrl = fmt::format("unitatlas/{}", key),
                          .AssetDirectory = fmt::format("assets/textures/units/{}/", key)});
    }
    return bundles;
}

}  // namespace

const OrderedMap<std::string_view, AssetInfo>& AssetInfoDict() {
    static const auto bundles = ListBundles();
    return bundles;
}

const OrderedMap<EntityState, std::string_view>& EntityStateName() {
    using enum EntityState;
    // Covers the states from Birth to Ready. None and Floating have no name here.
    static const OrderedMap<EntityState, std::string_view> names{
        {Birth, "Birth"}, {Death, "Death"},   {Idle, "Idle"},   {Attack, "Attack"},
        {Move, "Move"},   {Pursue, "Pursue"}, {Leave, "Leave"}, {Ready, "Ready"},
    };
    return names;
}

const OrderedMap<std::string_view, std::uint32_t>& EntitySortDict() {
    using namespace EntitySort;
    // Lists every bit of EntitySort under its own name. A name stands for one bit, so a
    // combination has to be put together from several lookups.
    static const OrderedMap<std::string_view, std::uint32_t> sorts{
        {"Ground", Ground},         {"Air", Air},     {"Building", Building},
        {"Defense", Defense},       {"Nexus", Nexus}, {"Projectile", Projectile},
        {"Decoration", Decoration},
    };
    return sorts;
}

// The key is the whole mask, not a single bit. Ground | Air is 3 and has a label of its own,
// whereas Ground | Building, which is 5, has none, so a new combination of targets needs its own
// entry.
const OrderedMap<std::uint32_t, LocalText::Text>& EntitySortLabelDict() {
    static const OrderedMap<std::uint32_t, LocalText::Text> labels{
        {EntitySort::Building, LocalText::TARGETS_BUILDING},
        {EntitySort::Ground | EntitySort::Air, LocalText::TARGETS_GROUND_AND_AIR},
        {EntitySort::Air, LocalText::TARGETS_AIR},
        {EntitySort::Ground, LocalText::TARGETS_GROUND},
    };
    return labels;
}

const OrderedMap<std::string_view, float>& UnitMovementSpeedDict() {
    // Three of these lie one float step above the round number. Rounding them would change recorded battles.
    static const OrderedMap<std::string_view, float> speeds{
        {UnitMovementSpeedName::Slow, 0.90000004f},
        {UnitMovementSpeedName::Medium, 1.35f},
        {UnitMovementSpeedName::Fast, 1.8000001f},
        {UnitMovementSpeedName::VeryFast, 2.1000001f},
    };
    return speeds;
}

const OrderedMap<int, float>& CardExtraPercentDict() {
    // These are factors, not percentages, and rise by 0.2 with each step of the key: 1 gives 0.4
    // and 4 gives 1.0, the full amount. Keys outside 1 to 4 have no entry.
    static const OrderedMap<int, float> factors{{4, 1.0f}, {3, 0.8f}, {2, 0.6f}, {1, 0.4f}};
    return factors;
}

const OrderedMap<kCardQuality, std::string_view>& CardQualityFrame() {
    // The views point at string literals, which last for the whole program. A quality added to the
    // enum needs a frame here as well.
    static const OrderedMap<kCardQuality, std::string_view> frames{
        {kCardQuality::White, "CardHolderWhite"},
        {kCardQuality::Blue, "CardHolderBlue"},
        {kCardQuality::Orange, "CardHolderOrange"},
    };
    return frames;
}

}  // namespace plinth::GameSetting
