/*
 * Answers requests on behalf of one player, _key: the Serve overloads check their input, then read
 * or change rows through _store, and refuse by throwing. Some write before their last check, so
 * they rely on the surrounding transaction to undo everything when a refusal leaves it. Requests
 * that may arrive twice are recognised by what the store remembers: change ids for plain currency
 * changes, and a row per device for ApplyChange and for purchases given up. Whoever adds a device
 * row calls MakeRoomFor before and Seen after, which keeps the number of rows bounded and their
 * order of use right.
 */
#include "online/service/player.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "online/service/leaderboard.h"
#include "online/service/refusal.h"

namespace plinth::online {
namespace {

constexpr TextLimit kDisplayName{"displayName", 1, 48};
constexpr TextLimit kAvatarUrl{"avatarUrl", 0, 1024};
constexpr TextLimit kUserDataKey{"key", 1, 64};
constexpr TextLimit kUserDataValue{.name = "value", .maxBytes = 1024, .allowsControls = true};
constexpr TextLimit kChangeId{"changeId", 0, 64};
constexpr TextLimit kDevice{"device", 1, 64};
constexpr TextLimit kToken{"token", 0, 64};

constexpr int kMaxUserDataKeys = 32;
constexpr int kMaxLeaderboardRows = 100;
/// Changes whose answers may still be lost. A caller sends its own again soon after, at its next login.
constexpr int kRememberedChanges = 256;

/// Saved games of one player that are remembered, so that a change that one sends again is not made twice. A new one
/// beyond them takes the place of the one seen least lately: none is ever refused, and a player's rows stay bounded.
constexpr int kSavedGamesPerPlayer = 256;

/// An empty list asks for everything.
bool IsAskedFor(const std::vector<std::string>& asked, const std::string& name) {
    return asked.empty() || std::ranges::find(asked, name) != asked.end();
}

}  // namespace

PlayerProfile Player::Serve(const GetProfile& request) {
    Rows row = _store.Query("SELECT public_id, display_name, avatar_url FROM players WHERE player = ?",
                            Find(request.playerId));
    // The result needs no test for a public id that was given, since Find has already thrown if it
    // matches nobody.
    row.Next();
    return {row.Text(0), row.Text(1), row.Text(2)};
}

PlayerProfile Player::Serve(const UpdateDisplayName& request) {
    kDisplayName.Check(request.displayName);
    _store.Run("UPDATE players SET display_name = ? WHERE player = ?", request.displayName, _key);
    // An empty playerId stands for the player itself, so the answer is read back from the row just
    // changed.
    return Serve(GetProfile{});
}

Done Player::Serve(const UpdateAvatarUrl& request) {
    kAvatarUrl.Check(request.avatarUrl);
    _store.Run("UPDATE players SET avatar_url = ? WHERE player = ?", request.avatarUrl, _key);
    return {};
}

Done Player::Serve(const SendRecoveryEmail& /*request*/) { throw Refusal(Status::NotSupported, "not supported"); }

UserData Player::Serve(const GetUserData& request) {
    UserData reply;
    Rows rows = _store.Query("SELECT key, value FROM user_data WHERE player = ?", Find(request.playerId));
    while (rows.Next()) {
        if (IsAskedFor(request.keys, rows.Text(0))) reply.data[rows.Text(0)] = rows.Text(1);
    }
    return reply;
}

Done Player::Serve(const UpdateUserData& request) {
    kUserDataKey.Check(request.key);
    kUserDataValue.Check(request.value);
    _store.Run("INSERT OR REPLACE INTO user_data VALUES (?, ?, ?)", _key, request.key, request.value);
    // Counted after the write, so that replacing one of 32 keys passes while a 33rd is refused;
    // the refusal then has to undo the insert.
    Require(_store.Number("SELECT count(*) FROM user_data WHERE player = ?", _key) <= kMaxUserDataKeys,
            Status::Conflict, "the player has too many keys");
    return {};
}

Balance Player::Serve(const AddCurrency& request) {
    Check(request);
    return ChangeBalanceOnce(request.changeId, request.amount);
}

Balance Player::Serve(const SubtractCurrency& request) {
    Check(request);
    // Check has refused negative amounts, so the negation cannot overflow.
    return ChangeBalanceOnce(request.changeId, -request.amount);
}

ApplyChange::Reply Player::Serve(const ApplyChange& request) {
    kDevice.Check(request.device);
    kToken.Check(request.token);
    Require(request.sequence >= 1, Status::BadRequest, "sequence must be at least 1");
    ApplyChange::Reply reply;
    bool known = false;
    {
        // The block ends the query before MakeRoomFor and the insert below change the same table.
        Rows last =
            _store.Query("SELECT sequence, token FROM devices WHERE player = ? AND device = ?", _key, request.device);
        known = last.Next();
        if (known) reply = {.sequence = last.Int(0), .token = last.Text(1)};
    }
    if (!known) MakeRoomFor(request.device);
    // The change made last, sent again, perhaps under a number of its own after a crash.
    const bool madeLast = known && !request.token.empty() && request.token == reply.token;
    // With sequence 7 stored, a request numbered 7 or lower changes nothing and is answered with
    // the present state. Number 8 is applied, unless its token is the stored one; then the stored
    // sequence stays 7.
    if (!madeLast && request.sequence > reply.sequence) {
        // Made whole or not at all: the transaction ends with the refusal.
        ChangeBalance(request.gems);
        // Medals are clamped where gems would be refused: a score of 5 and a change of -8 end at
        // 0. The sum is taken in 64 bits so that it cannot overflow before the clamp.
        const std::int64_t medals = std::int64_t{Leaderboard::Score(_store, _key)} + request.medals;
        Leaderboard::SetScore(_store, _key, static_cast<int>(std::clamp<std::int64_t>(medals, 0, INT_MAX)));
        // On a conflict only the sequence and token are replaced, so a voided purchase number
        // noted for the device survives.
        _store.Run(
            "INSERT INTO devices (player, device, sequence, used, token) VALUES (?1, ?2, ?3, 0, ?4) "
            "ON CONFLICT DO UPDATE SET sequence = ?3, token = ?4",
            _key, request.device, request.sequence, request.token);
        reply.sequence = request.sequence;
        reply.token = request.token;
    }
    // Needs the row to exist, so it follows the insert. A repeated change counts as use too, which
    // keeps a device that is still retrying from being the next to give way.
    Seen(request.device);
    reply.balance = CurrentBalance();
    reply.medals = Leaderboard::Score(_store, _key);
    // So that an answer meant for another change, as from a cache, is known for what it is.
    reply.askedSequence = request.sequence;
    reply.askedToken = request.token;
    return reply;
}

Purchase Player::Serve(const PurchaseItem& request) {
    Check(CurrencyChange{request.code, request.price});
    const std::optional<CatalogueItem> item = _title.findItem(request.itemId);
    if (!item) throw Refusal(Status::NotFound, "the catalogue has no such item", RefusalCode::kNoSuchItem);
    // A caller with an outdated price is refused rather than charged an amount it did not name.
    if (request.price != item->price) {
        throw Refusal(Status::Conflict, "the price is not the catalogue's", RefusalCode::kWrongPrice);
    }
    // Tested before the purchase number, so that a purchase which went through and is sent again
    // is answered as owned, and is not charged twice.
    if (_store.Number("SELECT 1 FROM items WHERE player = ? AND item_id = ?", _key, request.itemId)) {
        throw Refusal(Status::Conflict, "the item is owned already", RefusalCode::kOwned);
    }
    // Giving either the device or the number makes both required; giving neither skips the test
    // for purchases given up.
    if (!request.device.empty() || request.purchase != 0) {
        kDevice.Check(request.device);
        Require(request.purchase >= 1, Status::BadRequest, "purchase must be at least 1");
        const std::int64_t voided =
            _store.Number("SELECT voided_purchase FROM devices WHERE player = ? AND device = ?", _key, request.device)
                .value_or(0);
        // With 5 voided, purchases 5 and lower are refused and 6 goes on. A device without a row
        // counts as 0, below the lowest number allowed.
        if (request.purchase <= voided) {
            // The number to buy after, at once.
            throw Refusal(Status::Conflict, "the purchase was given up", RefusalCode::kPurchaseVoid, std::nullopt,
                          static_cast<int>(voided));
        }
    }

    ChangeBalance(-item->price);
    _store.Run("INSERT INTO items VALUES (?, ?, ?)", _key, request.itemId, item->itemClass);
    return {{{request.itemId, item->itemClass}}};
}

Inventory Player::Serve(const GetInventory& request) {
    // Noted before the items are read: a purchase up to this number is either in the list returned
    // or refused if it comes later, for as long as the device's row is kept. The max keeps a late,
    // smaller number from lowering it: 5 stored and 3 sent leaves 5.
    if (request.voidPurchase != 0) {
        kDevice.Check(request.device);
        Require(request.voidPurchase >= 1, Status::BadRequest, "voidPurchase must be at least 1");
        MakeRoomFor(request.device);
        _store.Run(
            "INSERT INTO devices (player, device, sequence, used, voided_purchase) VALUES (?1, ?2, 0, 0, ?3) "
            "ON CONFLICT DO UPDATE SET voided_purchase = max(voided_purchase, ?3)",
            _key, request.device, request.voidPurchase);
        Seen(request.device);
    }
    Inventory inventory{.currencies = {{_title.currency, CurrentBalance()}}};
    Rows rows = _store.Query("SELECT item_id, item_class FROM items WHERE player = ? ORDER BY rowid", _key);
    while (rows.Next()) inventory.items.push_back({rows.Text(0), rows.Text(1)});
    return inventory;
}

Done Player::Serve(const UpdateStatistic& request) {
    Require(request.name == _title.statistic, Status::BadRequest, "there is no such statistic");
    Require(request.value >= 0, Status::BadRequest, "value must not be negative");
    // Sets the score outright instead of adding to it, so sending the same request twice does no
    // more than sending it once.
    Leaderboard::SetScore(_store, _key, request.value);
    return {};
}

Statistics Player::Serve(const GetStatistics& request) {
    if (!IsAskedFor(request.names, _title.statistic)) return {};
    return {{{_title.statistic, Leaderboard::Score(_store, _key)}}};
}

LeaderboardPage Player::Serve(const GetLeaderboard& request) {
    Check(request);
    return {Leaderboard::Top(_store, request.max)};
}

LeaderboardPage Player::Serve(const GetLeaderboardAround& request) {
    Check(request);
    return {Leaderboard::Around(_store, _key, request.max)};
}

// Has to run before the device's row is inserted, since a device that has one returns at once. At
// 256 rows it deletes one, and the insert brings the count back to 256. The deleted row takes its
// sequence, token and voided purchase with it.
void Player::MakeRoomFor(const std::string& device) {
    if (_store.Number("SELECT 1 FROM devices WHERE player = ? AND device = ?", _key, device)) return;
    if (_store.Number("SELECT count(*) FROM devices WHERE player = ?", _key) < kSavedGamesPerPlayer) return;
    // Rows of a store of before were all seen at 0, and give way in the order of their names.
    _store.Run(
        "DELETE FROM devices WHERE player = ?1 AND device = "
        "(SELECT device FROM devices WHERE player = ?1 ORDER BY used, device LIMIT 1)",
        _key);
}

// A counter within the player's rows serves as the clock: with devices at 4, 7 and 9, seeing the
// first moves it to 10. New rows start at 0, so without this call they would be the first to give
// way.
void Player::Seen(const std::string& device) {
    _store.Run(
        "UPDATE devices SET used = (SELECT max(used) + 1 FROM devices WHERE player = ?1) "
        "WHERE player = ?1 AND device = ?2",
        _key, device);
}

PlayerKey Player::Find(const std::string& publicId) {
    if (publicId.empty()) return _key;
    const auto player = _store.Number("SELECT player FROM players WHERE public_id = ?", publicId);
    if (!player) throw Refusal(Status::NotFound, "there is no such player");
    return *player;
}

int Player::CurrentBalance() {
    return static_cast<int>(_store.Number("SELECT balance FROM players WHERE player = ?", _key).value());
}

Balance Player::ChangeBalance(int change) {
    const int current = CurrentBalance();
    // Added in 64 bits so that both ends can be tested before narrowing: 2147483600 plus 100 is
    // refused instead of wrapping to a negative balance.
    const std::int64_t balance = std::int64_t{current} + change;
    if (balance < 0) throw Refusal(Status::Conflict, "the balance is too low", RefusalCode::kBalanceTooLow, current);
    Require(std::in_range<int>(balance), Status::Conflict, "the balance would overflow");
    _store.Run("UPDATE players SET balance = ? WHERE player = ?", balance, _key);
    return {static_cast<int>(balance)};
}

Balance Player::ChangeBalanceOnce(const std::string& changeId, int change) {
    // Without an id nothing is remembered, and the same request sent twice is made twice.
    if (changeId.empty()) return ChangeBalance(change);
    if (_store.Number("SELECT 1 FROM changes WHERE player = ? AND change_id = ?", _key, changeId)) {
        return {CurrentBalance()};
    }
    // A refusal leaves before the id is stored, so the change may be tried again under the same
    // id.
    const Balance balance = ChangeBalance(change);
    _store.Run("INSERT INTO changes (player, change_id) VALUES (?, ?)", _key, changeId);
    // Skips the newest 256 ids and deletes the rest; LIMIT -1 is SQLite's way of saying no limit,
    // which OFFSET needs before it. An id that has dropped out counts as new again.
    _store.Run(
        "DELETE FROM changes WHERE serial IN "
        "(SELECT serial FROM changes WHERE player = ? ORDER BY serial DESC LIMIT -1 OFFSET ?)",
        _key, kRememberedChanges);
    return balance;
}

void Player::Check(const CurrencyChange& change) const {
    Require(change.code == _title.currency, Status::BadRequest, "there is no such currency");
    // The kind of request decides the sign, so a negative amount would turn adding into
    // subtracting.
    Require(change.amount >= 0, Status::BadRequest, "an amount must not be negative");
    kChangeId.Check(change.changeId);
}

void Player::Check(const LeaderboardQuery& query) const {
    Require(query.name == _title.statistic, Status::BadRequest, "there is no such statistic");
    // The lower bound matters as well, since max ends up in a LIMIT, where SQLite takes a negative
    // number as no limit.
    Require(query.max >= 1 && query.max <= kMaxLeaderboardRows, Status::BadRequest, "max must be 1 to 100");
}

}  // namespace plinth::online
