/*
 * Turns a box's state and table row into the picture, icon and time text to show for it.
 */
#include "front/menus/box_looks.h"

#include <algorithm>

#include "core/settings/names.h"
#include "core/tables/economy_rows.h"
#include "core/tables/local_text.h"
#include "screen/framework/screen_utils.h"

namespace plinth {

engine::SpriteRef BoxPicture(int boxEntry) { return UiSprite(GetRow<BoxTableData>(boxEntry).Icon); }

engine::SpriteRef BoxTimeIcon(const Box& box) {
    return UiSprite(box.Unlocked ? SpriteName::BoxClock : SpriteName::BoxLock);
}

std::string BoxTimeText(const Box& box, Clock::Ticks now) {
    if (!box.Unlocked) {
        // OpenTime counts seconds, and the division drops part hours: 5400 shows as 1.
        const Clock::Ticks wait = GetRow<BoxTableData>(box.Entry).OpenTime * Clock::kSecond;
        return std::to_string(wait / Clock::kHour) + LocalText::TIME_HOUR();
    }
    // A box that is overdue stays at 00:00:00 instead of counting below zero.
    const Clock::Ticks left = std::max<Clock::Ticks>(box.OpenTimestamp - now, 0);
    return fmt::format("{:02}:{:02}:{:02}", left / Clock::kHour, left % Clock::kHour / Clock::kMinute,
                       left % Clock::kMinute / Clock::kSecond);
}

}  // namespace plinth
