/*
 * Checks that the assets, sprites, sounds and effects named in the game tables exist. CheckSheet
 * walks one table and hands each row to a lambda, along with a RowNames bound to that row; the
 * lambda says which column holds which kind of name. RowNames looks the names up in the catalogue,
 * or in the effect table, and passes the outcome to the shared TableFaults. The tables must be
 * loaded first.
 */
#include <fmt/core.h>

#include "apps/tables/table_checks.h"
#include "core/settings/names.h"

namespace plinth {
namespace {

using TableDataManager::GetRawDataArrayTable;
using TableDataManager::GetRawDataTable;

/// Checks the names in one row. An empty name, like effect 0, stands for nothing and is let through.
template <class Row>
class RowNames {
public:
    // Keeps references only, so it must not outlive the row, the catalogue or the faults.
    RowNames(TableFaults& faults, const AssetCatalogue& catalogue, const Row& row)
        : _faults(faults), _catalogue(catalogue), _row(row) {}

    void Asset(std::string_view group, std::string_view name) const {
        _faults.Expect(_row, name.empty() || _catalogue.hasAsset(group, name),
                       fmt::format("{} has no {}", group, name));
    }

    void Sprite(std::string_view sheet, std::string_view name) const {
        _faults.Expect(_row, name.empty() || _catalogue.hasSprite(sheet, name),
                       fmt::format("{} has no {}", sheet, name));
    }

    void Sounds(const std::vector<std::string>& clips) const {
        for (const std::string& clip : clips) Asset(AssetInfoKey::Sounds, clip);
    }

    void Effects(std::initializer_list<int> entries) const {
        for (const int entry : entries) {
            // Zero is tested before the table is asked, so {0, 12} needs a row for 12 alone.
            _faults.Expect(_row, entry == 0 || GetRawDataArrayTable<FXTableData>().Contains(entry),
                           fmt::format("there is no effect {}", entry));
        }
    }

private:
    TableFaults& _faults;
    const AssetCatalogue& _catalogue;
    const Row& _row;
};

// Row is named by the caller and the type of check is deduced. The lambdas take auto parameters
// because RowNames is a different type for each kind of row.
template <class Row>
void CheckSheet(TableFaults& faults, const AssetCatalogue& catalogue, auto check) {
    for (const auto& [entry, row] : GetRawDataTable<Row>()) check(row, RowNames(faults, catalogue, row));
}

void CheckBattleAssets(TableFaults& faults, const AssetCatalogue& catalogue) {
    CheckSheet<UnitTableData>(faults, catalogue, [](const auto& unit, const auto& names) {
        names.Asset(unit.AssetName, unit.AtlasName);
        names.Asset(AssetInfoKey::UnitTemplates, unit.Model);
        names.Effects({unit.BornFX, unit.DieFX});
        names.Sounds(unit.BornSound);
        names.Sounds(unit.AttackSound);
        names.Sounds({unit.MoveSound});
    });
    CheckSheet<AbilityTableData>(faults, catalogue, [](const auto& ability, const auto& names) {
        names.Sprite(AssetName::UISheet, ability.Icon);
        names.Effects({ability.CasterFX, ability.TargetFX, ability.BuffFX});
    });
    CheckSheet<ProjectileTableData>(faults, catalogue, [](const auto& projectile, const auto& names) {
        names.Asset(AssetInfoKey::ProjectileTemplates, projectile.Model);
    });
    CheckSheet<ImpactSoundTableData>(faults, catalogue, [](const auto& weapon, const auto& names) {
        // An empty field passes, so a weapon need not have a clip for all seven armour types.
        names.Sounds({weapon.ArmorTypeNone, weapon.ArmorTypeCloth, weapon.ArmorTypeWood, weapon.ArmorTypeLeather,
                      weapon.ArmorTypeMetal, weapon.ArmorTypeStone, weapon.ArmorTypeElement});
    });
    // An entry of this table holds a list of rows, the layers of one effect, so CheckSheet with
    // its one row an entry does not fit.
    for (const auto& [entry, layers] : GetRawDataArrayTable<FXTableData>()) {
        // Faults in any layer are reported against the first one. Calling front() relies on no
        // entry having an empty list.
        const RowNames names(faults, catalogue, layers.front());
        for (const FXTableData& layer : layers) {
            names.Asset(layer.AssetBundle, layer.AssetName);
            names.Sounds(layer.Sound);
        }
    }
}

}  // namespace

void CheckAssets(TableFaults& faults, const AssetCatalogue& catalogue) {
    CheckBattleAssets(faults, catalogue);

    CheckSheet<CardTableData>(faults, catalogue, [](const auto& card, const auto& names) {
        names.Sprite(AssetName::StatueSheet, card.Statue);
        // Both move sheets need the statue's name with "_0" added, as knight_0 for knight. The
        // suffix means that an empty Statue is not let through here: the sheets would be asked for
        // "_0".
        names.Sprite(AssetName::UnitMoveD0Sheet, card.Statue + "_0");
        names.Sprite(AssetName::UnitMoveD8Sheet, card.Statue + "_0");
    });
    CheckSheet<CardExtraTableData>(faults, catalogue, [](const auto& aura, const auto& names) {
        names.Sprite(AssetName::UISheet, aura.BandBig);
        names.Sprite(AssetName::StatueSheet, aura.BandSmall);
        names.Sprite(AssetName::UISheet, aura.MiniCard);
    });
    CheckSheet<ThemeTableData>(faults, catalogue, [](const auto& theme, const auto& names) {
        names.Asset(AssetInfoKey::LevelAtlas, theme.BattleBg);
        names.Asset(AssetInfoKey::MiscTemplates, theme.Mini);
    });

    // Generic, because it serves three row types that need only have an Icon in common.
    const auto checkIcon = [](const auto& row, const auto& names) { names.Sprite(AssetName::UISheet, row.Icon); };
    CheckSheet<BoxTableData>(faults, catalogue, checkIcon);
    CheckSheet<ShopTableData>(faults, catalogue, checkIcon);
    CheckSheet<AchievementTableData>(faults, catalogue, checkIcon);
}

}  // namespace plinth
