/*
 * Fills in small parts of a card's display: rows of marks, pictures from the statue sheet, and an
 * ability block that looks up its texts by the card's ability number.
 */
#include "front/home/card_parts.h"

#include "core/assets/global_asset.h"
#include "core/settings/names.h"
#include "core/tables/battle_rows.h"
#include "core/tables/table_data_manager.h"
#include "data/rules/descriptions.h"
#include "engine/scene/fields.h"
#include "screen/framework/screen_utils.h"

namespace plinth {

using namespace engine;

void ShowFirst(std::span<const Ref<Image>> marks, int count) {
    // Sets every mark, so the same row can be used again for another card. With 5 marks a count of
    // 3 shows indexes 0 to 2, a count of 0 hides them all, and one above 5 shows them all.
    for (int index = 0; const auto& mark : marks) mark->Show(index++ < count);
}

SpriteRef StatueSheetSprite(std::string_view name) {
    return GlobalAsset::GetSpriteFromSheet(AssetName::StatueSheet, name);
}

SpriteRef AuraIcon(const Card& card) {
    // Everything but an attack aura gets the health icon, a card without an aura included.
    return StatueSheetSprite(card.ExtraType == CardExtraType::AttackAura ? SpriteName::ExtraIconAT
                                                                         : SpriteName::ExtraIconHP);
}

void AbilityBlock::Describe(Fields& fields) {
    fields.Link("AbilityIcon", _icon);
    fields.Link("AbilityName", _name);
    fields.Link("AbilityDesc", _description);
}

void AbilityBlock::Init(const CardTableData& card) {
    Show(card.Ability > 0);
    // Zero or less stands for no ability, and must not reach the table lookup.
    if (card.Ability <= 0) return;
    const auto& ability = GetRow<AbilityTableData>(card.Ability);
    _icon->sprite = UiSprite(ability.Icon);
    _name->SetText(ability.Name());
    _description->SetText(GameHelper::GetAbilityDescription(ability));
}

}  // namespace plinth
