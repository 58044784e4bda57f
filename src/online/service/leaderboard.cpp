#include "online/service/leaderboard.h"

#include <array>
#include <climits>

namespace plinth::online::Leaderboard {
namespace {

/// The score and the player in one number that sorts as the board does.
using Place = std::int64_t;

constexpr int kPlayerBits = 32;
/// Every place is below 2 to this power.
constexpr int kPlaceBits = 63;

// Counting the rows ahead of a player takes as long as there are rows. So for each of these shifts the store tallies
// how many places share each value of `place >> shift`: a tree in which a position is a few short sums.
constexpr std::array kTallyShifts{53, 43, 32, 22, 11};

constexpr Place ToPlace(PlayerKey player, int score) { return Place{INT_MAX - score} << kPlayerBits | player; }
constexpr int ScoreAt(Place place) { return INT_MAX - static_cast<int>(place >> kPlayerBits); }
constexpr Place RoundDown(Place place, int shift) { return place >> shift << shift; }

std::optional<Place> FindPlace(Store& store, PlayerKey player) {
    return store.Number("SELECT place FROM standings WHERE player = ?", player);
}

void Tally(Store& store, int shift, Place place, int change) {
    const Place prefix = place >> shift;
    store.Run("INSERT INTO tallies VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET players = players + ?3", shift, prefix,
              change);
    if (change < 0) store.Run("DELETE FROM tallies WHERE shift = ? AND prefix = ? AND players = 0", shift, prefix);
}

/// The players whose places have a prefix of `shift` bits from `first` to `last`.
std::int64_t Tallied(Store& store, int shift, Place first, Place last) {
    return store
        .Number("SELECT ifnull(sum(players), 0) FROM tallies WHERE shift = ? AND prefix BETWEEN ? AND ?", shift, first,
                last)
        .value();
}

std::int64_t Counted(Store& store, Place first, Place last) {
    return store.Number("SELECT count(*) FROM standings WHERE place BETWEEN ? AND ?", first, last).value();
}

/// Each level counts the players ahead of `place` within the block of the level above that holds it. The rows of a
/// block from its start to the place, or the block's tally less the rows from the place to its end: whichever is
/// nearer, so that a place counts at most half a block's rows at each level.
int CountAhead(Store& store, Place place) {
    std::int64_t ahead = 0;
    int above = kPlaceBits;
    Place block = 0;
    for (const int shift : kTallyShifts) {
        const Place first = block >> shift;
        const Place own = place >> shift;
        const Place last = first + (Place{1} << (above - shift)) - 1;
        if (above == kPlaceBits || own - first <= last - own) {
            ahead += Tallied(store, shift, first, own - 1);
        } else {
            ahead += Tallied(store, above, block >> above, block >> above) - Tallied(store, shift, own, last);
        }
        above = shift;
        block = RoundDown(place, shift);
    }
    const Place last = block + (Place{1} << above) - 1;
    if (place - block <= last - place) {
        ahead += Counted(store, block, place - 1);
    } else {
        ahead += Tallied(store, above, block >> above, block >> above) - Counted(store, place, last);
    }
    return static_cast<int>(ahead);
}

/// The page of `count` rows from the place `first`, which is at `position` on the board.
std::vector<LeaderboardRow> RowsFrom(Store& store, Place first, int position, int count) {
    std::vector<LeaderboardRow> page;
    Rows rows = store.Query(
        "SELECT public_id, display_name, place, avatar_url FROM standings JOIN players USING (player) "
        "WHERE place >= ? ORDER BY place LIMIT ?",
        first, count);
    while (rows.Next()) page.push_back({rows.Text(0), position++, rows.Text(1), ScoreAt(rows.Number(2)), rows.Text(3)});
    return page;
}

}  // namespace

void SetScore(Store& store, PlayerKey player, int score) {
    const std::optional<Place> from = FindPlace(store, player);
    const Place to = ToPlace(player, score);
    store.Run("INSERT OR REPLACE INTO standings VALUES (?, ?)", to, player);

    for (const int shift : kTallyShifts) {
        if (from && *from >> shift == to >> shift) continue;
        if (from) Tally(store, shift, *from, -1);
        Tally(store, shift, to, +1);
    }
}

int Score(Store& store, PlayerKey player) { return ScoreAt(FindPlace(store, player).value()); }

std::vector<LeaderboardRow> Top(Store& store, int count) { return RowsFrom(store, 0, 0, count); }

std::vector<LeaderboardRow> Around(Store& store, PlayerKey player, int count) {
    const Place own = FindPlace(store, player).value();
    const auto fromOwnDown =
        store.Number("SELECT count(*) FROM (SELECT 1 FROM standings WHERE place >= ? LIMIT ?)", own, count - count / 2);
    const auto first = store.Number(
        "SELECT min(place) FROM (SELECT place FROM standings WHERE place <= ? ORDER BY place DESC LIMIT ?)", own,
        count - fromOwnDown.value() + 1);
    return RowsFrom(store, first.value(), CountAhead(store, first.value()), count);
}

}  // namespace plinth::online::Leaderboard
