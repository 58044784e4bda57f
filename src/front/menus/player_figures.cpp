/*
 * Turns the profile's cards, counters and recorded battles into pairs of label and text. Counter
 * keeps a missing counter apart from one that is 0, so that Quotient can leave a figure blank,
 * whereas CountText shows a missing one as 0. Favourite and MostEfficient share the search in
 * BestCard and differ only in the score they hand to it. The profile is only read.
 */
#include "front/menus/player_figures.h"

#include <algorithm>
#include <optional>

#include "core/settings/progress_codes.h"
#include "core/tables/card_rows.h"
#include "core/tables/local_text.h"
#include "data/model/profile.h"
#include "data/rules/card_rules.h"

namespace plinth {
namespace {

using namespace LocalText;

/// Each kind of card has a counter of how many fought, under its entry, and one of their damage this much further on.
constexpr int kDamageOffset = StatisticKey::s1101 - StatisticKey::s1001;
constexpr int kLastCardKey = 1099;

std::optional<double> Counter(const Profile& profile, int key) {
    const std::int64_t* count = profile.Statistics.Find(key);
    return count ? std::optional(static_cast<double>(*count)) : std::nullopt;
}

std::string CountText(const Profile& profile, int key) {
    const std::int64_t* count = profile.Statistics.Find(key);
    return std::to_string(count ? *count : 0);
}

// Blank if the dividend is missing or the divisor is not above 0, which also keeps out a division
// by zero. For example, 7 and 2 give "3.50" followed by the unit.
std::string Quotient(std::optional<double> dividend, double divisor, std::string_view unit = {}) {
    return dividend && divisor > 0 ? fmt::format("{:.2f}{}", *dividend / divisor, unit) : "";
}

struct Best {
    const CardTableData* card = nullptr;
    double score = 0;
};

/// The card with the highest score above 0; of equals, the one with the lowest entry.
template <class Score>
Best BestCard(Score scoreOf) {
    Best best;
    for (int entry = StatisticKey::s1001; entry <= kLastCardKey; ++entry) {
        const auto* card = FindRow<CardTableData>(entry);
        // A number without a row in the card table scores 0 and so can never win. If no card
        // scores, the pointer stays null, which the callers show as an empty text.
        if (const double score = card ? scoreOf(*card) : 0; score > best.score) best = {card, score};
    }
    return best;
}

std::string Favourite(const Profile& profile) {
    const Best best = BestCard([&](const CardTableData& card) { return Counter(profile, card.Entry).value_or(0); });
    return best.card ? best.card->Name() : "";
}

std::string MostEfficient(const Profile& profile) {
    const Best best = BestCard([&](const CardTableData& card) {
        // The score is damage per energy spent: a card of cost 4 that fought 10 times and did 1000
        // damage gets 1000 / 40 = 25. A card that never fought or costs nothing gets 0 instead of
        // being divided by zero.
        const double energy = Counter(profile, card.Entry).value_or(0) * card.Cost;
        return energy > 0 ? Counter(profile, card.Entry + kDamageOffset).value_or(0) / energy : 0;
    });
    // Dividing by 1 only formats the score, so 25 becomes "25.00".
    return best.card ? best.card->Name() + BLANKSPACE() + Quotient(best.score, 1) : "";
}

}  // namespace

std::vector<Figure> CollectionFigures(const Profile& profile) {
    std::vector<Card> cards;
    double stars = 0;
    double levels = 0;
    for (const auto& [id, card] : profile.CardDict()) {
        cards.push_back(*card);
        stars += card->Star();
        levels += card->Level();
    }
    // Without cards this is 0, so both averages are blank while the total number still reads "0".
    const auto count = static_cast<double>(cards.size());
    return {
        {STATISTIC_STATUES_TOTAL_NUMBER(), std::to_string(cards.size())},
        {STATISTIC_STATUES_TOTAL_POWER(), std::to_string(GameHelper::CalDeckPower(cards))},
        {STATISTIC_STATUES_AVG_STAR(), Quotient(stars, count)},
        {STATISTIC_STATUES_AVG_LEVEL(), Quotient(levels, count)},
        {STATISTIC_STATUES_FAVORITE(), Favourite(profile)},
        {STATISTIC_STATUES_EFFICIENT(), MostEfficient(profile)},
    };
}

std::vector<Figure> MatchFigures(const Profile& profile) {
    using namespace StatisticKey;
    const double battles = Counter(profile, s2001).value_or(0);
    const double wins = Counter(profile, s2002).value_or(0);
    const auto recent = static_cast<double>(profile.Records.size());
    // A record counts as won when its Winner is Blue. The rate is taken over the records there
    // are, so 3 wins in 4 give 75.00, and no records give a blank.
    const auto recentWins = static_cast<double>(std::ranges::count(profile.Records, kAlliance::Blue, &Record::Winner));
    // The time counters are in frames, hence the division by GAME_FPS. With a second divisor the
    // result is an average: 90 seconds' worth of frames among 3 battles gives 30.00, and among 0
    // battles a blank.
    const auto seconds = [&](int key, double among = 1) {
        return Quotient(Counter(profile, key), among * GameConstant::GAME_FPS, TIME_SECOND());
    };
    return {
        {STATISTIC_BATTLE_TOTAL(), CountText(profile, s2001)},
        {STATISTIC_BATTLE_WIN(), CountText(profile, s2002)},
        {STATISTIC_BATTLE_NEXUS(), CountText(profile, s2003)},
        {STATISTIC_BATTLE_WIN_PER(), Quotient(wins * 100, battles, PERCENT())},
        {STATISTIC_BATTLE_WIN_PER_20(), Quotient(recentWins * 100, recent, PERCENT())},
        {STATISTIC_BATTLE_MAX_STREAK(), CountText(profile, s2004)},
        {STATISTIC_BATTLE_TIME(), seconds(s3001)},
        {STATISTIC_BATTLE_TIME_AVG(), seconds(s3001, battles)},
        {STATISTIC_BATTLE_FASTEST(), seconds(s3003)},
        {STATISTIC_BATTLE_SLOWEST(), seconds(s3002)},
    };
}

}  // namespace plinth
