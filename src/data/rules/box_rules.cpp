/*
 * Opens boxes and works out their countdowns, prices and kinds. OpenBox joins the row of the box's
 * kind with a bonus row for the player's grade, credits the gems, creates the drawn cards in the
 * profile, and then recolours white ones to meet the kind's quality guarantees. The helpers above
 * it decide star, entry and level separately, and OpenBox matches them up by index.
 */
#include "data/rules/box_rules.h"

#include "base/arithmetic.h"
#include "core/notifications/notification_center.h"
#include "core/tables/economy_rows.h"
#include "core/tables/table_data_manager.h"
#include "data/model/game_data.h"
#include "data/rules/collection_rules.h"
#include "data/rules/draws.h"

namespace plinth::GameHelper {
namespace {

BoxConfigTableData GradeBonus(int config, int grade) {
    switch (config) {
        case 1: return GetRow<BoxConfig01TableData>(grade);
        case 2: return GetRow<BoxConfig02TableData>(grade);
        case 3: return GetRow<BoxConfig03TableData>(grade);
        case 4: return GetRow<BoxConfig04TableData>(grade);
        default: return {};
    }
}

/// The points are dealt out from the last card to the first, round and round.
int StarOfCard(int index, int cardCount, int starPoints) {
    // Seven points over 3 cards give 2, 2 and 3, and eight give 2, 3 and 3. The count cannot be 0
    // here, since OpenBox calls this per drawn entry.
    return starPoints / cardCount + (cardCount - index <= starPoints % cardCount ? 1 : 0);
}

/// Shuffles of the available entries, end to end, so that no kind comes twice before all have come once.
std::vector<int> DrawEntries(int count) {
    const std::vector<int> available = GetAvailableCardEntities();
    std::vector<int> run;
    while (!available.empty() && std::ssize(run) < count) {
        // The length so far shifts the seed, so that shuffles made in one moment differ in seed.
        // With 5 entries and a count of 8, the second shuffle is cut after 3.
        const std::vector<int> shuffled = GetRandomList(available, static_cast<int>(run.size()) + SeedOfThisMoment());
        run.insert(run.end(), shuffled.begin(), shuffled.end());
    }
    if (std::ssize(run) > count) run.resize(count);
    return run;
}

std::vector<int> DrawLevels(int count, int medals) {
    std::vector<int> levels;
    for (int i = 0; i < count; ++i) levels.push_back(i < medals ? 2 : 1);
    return GetRandomList(levels, SeedOfThisMoment());
}

void GuaranteeQuality(const std::vector<CardPtr>& cards, int count, kCardQuality quality, bool onlyUnlocked) {
    // Works back from the last card and passes over coloured ones, so a lucky draw does not use up
    // the guarantee. What exceeds the white cards lapses.
    for (auto card = cards.rbegin(); card != cards.rend() && count > 0; ++card) {
        if ((*card)->Quality != kCardQuality::White) continue;
        DecideCardQuality(**card, quality, onlyUnlocked);
        --count;
    }
}

}  // namespace

NotifyBoxOpen OpenBox(Box box) {
    const auto& kind = GetRow<BoxTableData>(box.Entry);
    box.Level = TheProfile().Grade;
    const BoxConfigTableData bonus = GradeBonus(kind.Config, box.Level);

    NotifyBoxOpen contents{.box = box, .Gem = bonus.Gem + kind.Gems};
    TheProfile().AddGem(contents.Gem);

    const std::vector<int> levels = DrawLevels(kind.Statues, box.Medal);
    for (int i = 0; const int entry : DrawEntries(kind.Statues)) {
        const int star = StarOfCard(i, kind.Statues, bonus.Star);
        contents.cards.emplace_back(CreateCardToProfile(entry, star, kind.RandomQuality))->SetLevel(levels[i++]);
    }
    // Orange goes first, so when white cards run short it is the blue guarantee that suffers.
    GuaranteeQuality(contents.cards, kind.Orange, kCardQuality::Orange, kind.UsableOrange);
    GuaranteeQuality(contents.cards, kind.Blue, kCardQuality::Blue, kind.UsableBlue);

    Post(NotificationName::NotifyStatueNumber);
    return contents;
}

std::vector<int> GetRandomList(const std::vector<int>& numbers, int seed) {
    RandomX random(seed);
    std::vector<int> shuffled;
    for (const int index : ShuffledIndices(static_cast<int>(numbers.size()), random))
        shuffled.push_back(numbers[index]);
    return shuffled;
}

int TheNumberOfBoxOpening(Clock::Ticks now) {
    const auto counting = [now](const Box& box) { return box.Unlocked && box.OpenTimestamp > now; };
    return static_cast<int>(std::ranges::count_if(TheProfile().BoxList(), counting));
}

int BoxOpenPrice(const Box& box, Clock::Ticks now) {
    using GameConstant::OPEN_BOX_SECONDS_TO_GEM;
    if (!box.Unlocked) return GetRow<BoxTableData>(box.Entry).OpenTime / OPEN_BOX_SECONDS_TO_GEM;

    const std::int64_t secondsLeft = std::max<Clock::Ticks>(box.OpenTimestamp - now, 0) / Clock::kSecond;
    // Rounds up: if a gem bought 100 seconds, 101 seconds left would cost 2 and none left 0.
    return SaturateToInt((secondsLeft + OPEN_BOX_SECONDS_TO_GEM - 1) / OPEN_BOX_SECONDS_TO_GEM);
}

int NextBoxEntry() {
    // With a BIG_BOX_SERIAL of 5, seeds 0 to 3 would give small boxes and 4 a big one.
    return TheProfile().BoxSeed >= GameConstant::BIG_BOX_SERIAL - 1 ? BoxEntry::Big : BoxEntry::Small;
}

}  // namespace plinth::GameHelper
