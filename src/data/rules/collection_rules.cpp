/*
 * Creates cards for the player and decides their quality and aura. A random quality comes from two
 * running counters in Card::Counters, which carry over from draw to draw; the quality then selects
 * an aura, a target and a strength from the tables. CreateCardToProfile runs this in order and
 * hands the card to the profile last, once star and quality are set.
 */
#include "data/rules/collection_rules.h"

#include "base/arithmetic.h"
#include "core/settings/game_setting.h"
#include "core/tables/table_data_manager.h"
#include "data/model/game_data.h"
#include "data/rules/draws.h"

namespace plinth::GameHelper {
namespace {

using TableDataManager::GetRawDataTable;

void RenewSpentRun(int& slot, int& ball, int length) {
    // The slot counts draws, and the ball marks the one that hits. After `length` draws both start
    // over with a newly drawn ball.
    if (slot < length) return;
    slot = 0;
    ball = RandomX().Range(0, length);
}

int DecideCardExtraTarget(const Card& card, RandomX& random, bool onlyUnlocked) {
    if (card.ExtraType != CardExtraType::AttackAura && card.ExtraType != CardExtraType::HealthAura) return 0;

    std::vector<int> candidates;
    for (const auto& [entry, row] : GetRawDataTable<CardTableData>()) {
        const bool available = !row.Beta && (!onlyUnlocked || TheProfile().IsUnlocked(entry));
        if (available && row.Role != card.Row().Role) candidates.push_back(entry);
    }
    return candidates.empty() ? 0 : PickOne(candidates, random);
}

}  // namespace

// Five grades share a star: 1 to 5 give 1, and 6 gives 2.
int GradeToCardStar() { return (TheProfile().Grade + 4) / 5; }

kCardQuality DecideCardQuality() {
    CardCounters& draw = Card::Counters;
    RenewSpentRun(draw.BlueSlotPt, draw.BlueBallPt, GameConstant::CARD_BLUE_SLOT_NUMBER);
    RenewSpentRun(draw.OrangeSlotPt, draw.OrangeBallPt, GameConstant::CARD_ORANGE_SLOT_NUMBER);

    // An orange hit returns before the blue slot moves, so a blue hit due on that draw is put off
    // and not lost.
    if (draw.OrangeSlotPt++ == draw.OrangeBallPt) return kCardQuality::Orange;
    return draw.BlueSlotPt++ == draw.BlueBallPt ? kCardQuality::Blue : kCardQuality::White;
}

void DecideCardQuality(Card& card, kCardQuality quality, bool onlyUnlocked) {
    card.Quality = quality;
    if (quality == kCardQuality::White) return;

    std::vector<const CardExtraTableData*> auras;
    for (const auto& [entry, row] : GetRawDataTable<CardExtraTableData>()) {
        if (row.Quality == quality) auras.push_back(&row);
    }
    if (auras.empty()) return;

    // Mixing in the ID gives cards of different IDs different seeds within one moment.
    RandomX random(WrappingAdd(card.ID(), SeedOfThisMoment()));
    const CardExtraTableData& aura = *PickOne(auras, random);
    card.ExtraType = aura.ExtraType;
    // Needs ExtraType set first, since the target is chosen by it; types other than the two auras
    // get 0.
    card.SetExtraTarget(DecideCardExtraTarget(card, random, onlyUnlocked));
    card.ExtraValue = ToInt(aura.ExtraValue * GameSetting::CardExtraPercentDict().At(card.Row().Cost));
}

CardPtr CreateCardToProfile(int entry, int star, bool randomQuality) {
    auto card = std::make_shared<Card>(Card::Create(GetRow<CardTableData>(entry).Entry));
    card->SetStar(star);
    if (randomQuality) DecideCardQuality(*card, DecideCardQuality(), false);
    card->IsNew = true;
    TheProfile().AddCard(card);
    return card;
}

std::vector<int> GetAvailableCardEntities() {
    std::vector<int> entries;
    for (const auto& [entry, row] : GetRawDataTable<CardTableData>()) {
        if (!row.Beta && TheProfile().IsUnlocked(entry)) entries.push_back(entry);
    }
    return entries;
}

int GetNewStatueNumber() {
    return static_cast<int>(
        std::ranges::count_if(TheProfile().CardDict(), [](const auto& owned) { return owned.second->IsNew; }));
}

void UnsignalNewStatues() {
    for (const auto& [id, card] : TheProfile().CardDict()) card->IsNew = false;
}

}  // namespace plinth::GameHelper
