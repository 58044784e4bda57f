/*
 * Picks the icon for a streak prize from its type and entry, and formats its amount as a label.
 */
#include "screen/battle/streak_prize.h"

#include "core/settings/names.h"
#include "core/tables/card_rows.h"
#include "core/tables/economy_rows.h"
#include "core/tables/local_text.h"
#include "screen/framework/screen_utils.h"

namespace plinth {

engine::SpriteRef PrizeIcon(ItemType type, int entry) {
    // Only cards and boxes look `entry` up in a table; gems and medals ignore it, so its value
    // does not matter for them.
    switch (type) {
        case ItemType::Gem: return UiSprite(SpriteName::IconGem);
        case ItemType::Card: return UiSprite(GetRow<CardExtraTableData>(entry).MiniCard);
        case ItemType::Box: return UiSprite(GetRow<BoxTableData>(entry).Icon);
        case ItemType::Medal: return UiSprite(SpriteName::IconMedal);
        default: return nullptr;
    }
}

std::string PrizeAmount(int number) { return LocalText::MUL() + LocalText::BLANKSPACE() + std::to_string(number); }

}  // namespace plinth
