/*
 * Checks the numbers in the backend's replies and puts those that pass into the profile, the game
 * state and the leaderboard. Accept is the range check that the single numbers share, and an empty
 * result stands for a missing or rejected one. Gem and medal counts are only returned, so the
 * caller decides what becomes of them. Statues from purchases and inventories both go through
 * GiveStatue, which makes a repeated listing harmless.
 */
#include "data/online/backend_replies.h"

#include <climits>

#include "base/arithmetic.h"
#include "base/log.h"
#include "base/text.h"
#include "core/notifications/notification_queue.h"
#include "core/tables/card_rows.h"
#include "core/tables/table_data_manager.h"
#include "data/model/access_key.h"
#include "data/model/game_data.h"
#include "data/online/backend_mirror.h"
#include "data/online/leaderboard_data.h"
#include "data/rules/bookkeeping.h"
#include "data/rules/collection_rules.h"
#include "data/rules/new_player.h"

namespace plinth::BackendReplies {
namespace {

// Both bounds are inclusive. An empty number is logged like one out of range, so a failed ParseInt
// can be passed straight in.
std::optional<int> Accept(std::string_view what, std::optional<int> number, int min, int max = INT_MAX) {
    if (number && *number >= min && *number <= max) return number;
    Log::Error("{}ignored {}, which is not a number from {} to {}", kLogPrefix, what, min, max);
    return std::nullopt;
}

// A missing key gives nothing and is not logged; only a value that is present but unusable is.
std::optional<int> FindNumber(const online::UserData& reply, std::string_view key, int min, int max = INT_MAX) {
    const auto found = reply.data.find(std::string(key));
    return found == reply.data.end() ? std::nullopt : Accept(key, ParseInt(found->second), min, max);
}

std::optional<int> CardEntryOf(const online::Item& item) {
    const std::optional<int> entry = ParseInt(item.itemClass);
    if (entry && FindRow<CardTableData>(*entry)) return entry;
    Log::Error("{}ignored an item whose class is not a card", kLogPrefix);
    return std::nullopt;
}

/// As much of the name as a player could have chosen, cut between two characters.
std::string CutName(std::string_view name) {
    std::string_view rest = name;
    // `next` runs one character ahead of `rest`, which follows only while the name still fits.
    // With a limit of 4 bytes, "abc" and then a two-byte character would make 5, so the loop stops
    // and "abc" is kept.
    for (std::string_view next = rest; !next.empty(); rest = next) {
        TakeCodePoint(next);
        if (name.size() - next.size() > GameConstant::USER_NAME_MAX_BYTES) break;
    }
    return std::string(name.substr(0, name.size() - rest.size()));
}

/// Ranks run down a board one by one, and scores never rise on the way.
bool IsPossible(const online::LeaderboardRow& row, const LeaderboardPlayer* above) {
    // INT_MAX is left out because the stored rank is the position plus 1. For the same reason
    // `above->NO` is the lowest position allowed here: after position 4, stored as 5, the next
    // must be 5 or more. Equal scores pass.
    return row.position >= 0 && row.position < INT_MAX && row.value >= 0 &&
           (!above || (row.position >= above->NO && row.value <= above->Score));
}

}  // namespace

bool TakeUserName(const std::string& displayName) {
    const bool named = !Trim(displayName).empty();
    TheProfile().UserName = named ? displayName : GameHelper::DefaultUserName();
    return named;
}

std::optional<int> TakeGrade(const online::UserData& reply) {
    const std::optional<int> grade = FindNumber(reply, Backend_Grade, 1, GameConstant::GRADE_MAX);
    // A lower or equal grade changes nothing but is still returned, so the result is the backend's
    // grade and not the profile's.
    if (grade && *grade > TheProfile().Grade) {
        TheProfile().Grade = *grade;
        // Raised on the backend, as by a promotion whose save failed: its page and box are still to come here.
        TheProfile().PromotionOwed = *grade;
        NotificationQueue::Instance().Push(NotificationName::NotifyLadderUpgrade);
        // The statues of the grades passed come with it, and are stored together with the grade.
        Analyzer::AnalyzeTournamentUnlock();
        RequestSave({AccessKey::Base});
    }
    return grade;
}

void TakeAdsNumber(const online::UserData& reply) {
    if (const auto count = FindNumber(reply, Backend_Ads, 0)) GameData::Instance().AdsNumber = *count;
}

bool GiveStatue(int entry) {
    Profile& profile = TheProfile();
    // Leaving here keeps a statue that is listed again from giving a second card.
    if (profile.IsUnlocked(entry)) return false;
    profile.UnlockCard(entry);
    GameHelper::CreateCardToProfile(entry, GameHelper::GradeToCardStar(), false);
    Post(NotificationName::NotifyStatueNumber);
    RequestSave({AccessKey::Locks, AccessKey::Cards});
    return true;
}

void TakePurchase(const online::Purchase& reply, int price) {
    // Only the first item counts. Without a known card the function ends before the gems are
    // touched.
    const std::optional<int> entry = reply.items.empty() ? std::nullopt : CardEntryOf(reply.items.front());
    if (!entry) return;

    // The backend has taken the gems already.
    TheProfile().SetGem(SaturatingSub(TheProfile().Gem(), price));
    GiveStatue(*entry);
    // GiveStatue asks for a save of locks and cards only, and for none if the statue was unlocked
    // before, so the gems need their own request.
    RequestSave({AccessKey::Base});
    NotificationQueue::Instance().Push(NotificationName::NotifyUnlockedCard, *entry);
}

std::optional<int> TakeInventory(const online::Inventory& reply) {
    for (const online::Item& item : reply.items) {
        // Bought in a call whose answer never came.
        if (const auto entry = CardEntryOf(item)) GiveStatue(*entry);
    }
    const auto gems = reply.currencies.find(std::string(Backend_Gem));
    return gems == reply.currencies.end() ? std::nullopt : Accept(Backend_Gem, gems->second, 0);
}

std::optional<int> TakeStatistics(const online::Statistics& reply) {
    if (reply.statistics.empty()) return std::nullopt;
    return Accept(Backend_Medal, reply.statistics.front().value, 0);
}

void TakeLeaderboard(const online::LeaderboardPage& reply) {
    std::vector<LeaderboardPlayer>& players = LeaderboardData::Players;
    // The old board goes first, so a reply without rows leaves it empty.
    players.clear();
    std::size_t impossible = 0;
    for (const online::LeaderboardRow& row : reply.rows) {
        // Each row is compared with the last one kept, not the last one received. Of the scores
        // 90, 95 and 80, at rising positions, 95 is dropped and 80 is kept because it is measured
        // against 90.
        if (!IsPossible(row, players.empty() ? nullptr : &players.back())) {
            ++impossible;
            continue;
        }
        players.push_back({.ID = row.playerId,
                           .NO = row.position + 1,
                           .Name = CutName(row.displayName),
                           .Score = row.value,
                           .Url = row.avatarUrl});
    }
    if (impossible > 0)
        Log::Error("{}ignored {} leaderboard rows of impossible ranks or scores", kLogPrefix, impossible);
}

}  // namespace plinth::BackendReplies
