#pragma once

#include <concepts>

#include "online/wire.h"

// The backend's requests, each with its operation and its reply. The client and the service share them.
namespace plinth::online {

/// The service's names for the refusals that a caller has to tell apart, given in the body beside the reason.
namespace RefusalCode {
/// The balance would go below 0. The body gives the balance.
inline constexpr std::string_view kBalanceTooLow = "balance-too-low";
/// A purchase that was not made, and never will be as it stands.
inline constexpr std::string_view kNoSuchItem = "no-such-item";
inline constexpr std::string_view kWrongPrice = "wrong-price";
inline constexpr std::string_view kOwned = "owned";
/// The saved game gave the purchase up, and settled it as not made. The body gives the last purchase given up.
inline constexpr std::string_view kPurchaseVoid = "purchase-void";
/// The store is damaged and takes no writes until it is mended: nothing was made.
inline constexpr std::string_view kStoreDamaged = "store-damaged";
}  // namespace RefusalCode

struct Done {
    FieldList Fields() { return {}; }
};

struct Session {
    std::string playerId;
    std::string ticket;
    /// 1 once a change has been made in the account, 0 while it is as it was made; -1 from a service of before.
    int changed = -1;

    FieldList Fields() {
        return {{"playerId", &playerId}, {"ticket", &ticket}, {"changed", &changed, Presence::Optional}};
    }
};

/// A request that needs no ticket, because it asks for one.
template <class Message>
concept Login = std::same_as<typename Message::Reply, Session>;

/// Makes the account when there is none.
struct LoginCustom {
    static constexpr std::string_view kOperation = "login-custom";
    using Reply = Session;

    std::string customId;

    FieldList Fields() { return {{"customId", &customId}}; }
};

struct LoginPassword {
    static constexpr std::string_view kOperation = "login-password";
    using Reply = Session;

    std::string username;
    std::string password;

    FieldList Fields() { return {{"username", &username}, {"password", &password}}; }
};

struct AddUsernamePassword {
    static constexpr std::string_view kOperation = "add-username-password";
    using Reply = Done;

    std::string username;
    std::string password;
    std::string email;

    FieldList Fields() { return {{"username", &username}, {"password", &password}, {"email", &email}}; }
};

struct SendRecoveryEmail {
    static constexpr std::string_view kOperation = "send-recovery-email";
    using Reply = Done;

    std::string email;
    std::string titleId;

    FieldList Fields() { return {{"email", &email}, {"titleId", &titleId, Presence::Optional}}; }
};

struct PlayerProfile {
    std::string playerId;
    std::string displayName;
    std::string avatarUrl;

    FieldList Fields() {
        return {{"playerId", &playerId},
                {"displayName", &displayName, Presence::Optional},
                {"avatarUrl", &avatarUrl, Presence::Optional}};
    }
};

struct GetProfile {
    static constexpr std::string_view kOperation = "get-profile";
    using Reply = PlayerProfile;

    /// Empty for the caller.
    std::string playerId;

    FieldList Fields() { return {{"playerId", &playerId, Presence::Optional}}; }
};

struct UpdateDisplayName {
    static constexpr std::string_view kOperation = "update-display-name";
    using Reply = PlayerProfile;

    std::string displayName;

    FieldList Fields() { return {{"displayName", &displayName}}; }
};

struct UpdateAvatarUrl {
    static constexpr std::string_view kOperation = "update-avatar-url";
    using Reply = Done;

    std::string avatarUrl;

    FieldList Fields() { return {{"avatarUrl", &avatarUrl}}; }
};

struct UserData {
    std::map<std::string, std::string> data;

    FieldList Fields() { return {{"data", &data}}; }
};

struct GetUserData {
    static constexpr std::string_view kOperation = "get-user-data";
    using Reply = UserData;

    /// Empty for the caller.
    std::string playerId;
    /// Empty for all.
    std::vector<std::string> keys;

    FieldList Fields() { return {{"playerId", &playerId, Presence::Optional}, {"keys", &keys, Presence::Optional}}; }
};

struct UpdateUserData {
    static constexpr std::string_view kOperation = "update-user-data";
    using Reply = Done;

    std::string key;
    std::string value;

    FieldList Fields() { return {{"key", &key}, {"value", &value}}; }
};

struct Balance {
    int balance = 0;

    FieldList Fields() { return {{"balance", &balance}}; }
};

struct CurrencyChange {
    using Reply = Balance;

    std::string code;
    int amount = 0;
    /// The caller's name for this change, so that a change sent again is made only once. Empty for none.
    std::string changeId;

    FieldList Fields() { return {{"code", &code}, {"amount", &amount}, {"changeId", &changeId, Presence::Optional}}; }
};

struct AddCurrency : CurrencyChange {
    static constexpr std::string_view kOperation = "add-currency";
};

struct SubtractCurrency : CurrencyChange {
    static constexpr std::string_view kOperation = "subtract-currency";
};

/// What one saved game has earned and spent since its last change, as one change. Each saved game numbers its own
/// changes, and the service makes each number once and in order: one at or below the last it made only gives the
/// counts, so a change sent again after a lost answer, or by a copy of the request, is not made twice.
///
/// A change that carries a token is told from another under the same number, as when a saved game was put back from a
/// copy and numbers again what the copy had passed: the reply gives the last number made and its token, and a change
/// whose token is not that one was not made.
struct ApplyChange {
    static constexpr std::string_view kOperation = "apply-change";
    struct Reply {
        int balance = 0;
        int medals = 0;
        /// The last change made for the saved game, after this call; 0 and "" from a service of before.
        int sequence = 0;
        std::string token;
        /// The change that this answers, its number and token as they were sent; 0 and "" from a service of before.
        int askedSequence = 0;
        std::string askedToken;

        FieldList Fields() {
            return {{"balance", &balance},
                    {"medals", &medals},
                    {"sequence", &sequence, Presence::Optional},
                    {"token", &token, Presence::Optional},
                    {"askedSequence", &askedSequence, Presence::Optional},
                    {"askedToken", &askedToken, Presence::Optional}};
        }
    };

    /// The saved game's own name for itself.
    std::string device;
    /// From 1.
    int sequence = 0;
    /// Either may be below 0.
    int gems = 0;
    int medals = 0;
    /// Made afresh for each change; empty in games of before, whose changes are told apart by the number alone.
    std::string token;

    FieldList Fields() {
        return {{"device", &device},
                {"sequence", &sequence},
                {"gems", &gems},
                {"medals", &medals},
                {"token", &token, Presence::Optional}};
    }
};

struct Item {
    std::string itemId;
    /// What the item is to the game.
    std::string itemClass;

    FieldList Fields() { return {{"itemId", &itemId}, {"itemClass", &itemClass}}; }
};

struct Inventory {
    std::vector<Item> items;
    std::map<std::string, int> currencies;

    FieldList Fields() { return {{"items", &items}, {"currencies", &currencies}}; }
};

struct GetInventory {
    static constexpr std::string_view kOperation = "get-inventory";
    using Reply = Inventory;

    /// With a purchase of the saved game's (see PurchaseItem), that purchase and those before it are given up first,
    /// in the same transaction, so that the inventory settles them for good: one that arrives later is refused.
    std::string device;
    int voidPurchase = 0;

    FieldList Fields() {
        return {{"device", &device, Presence::Optional}, {"voidPurchase", &voidPurchase, Presence::Optional}};
    }
};

struct Purchase {
    std::vector<Item> items;

    FieldList Fields() { return {{"items", &items}}; }
};

struct PurchaseItem {
    static constexpr std::string_view kOperation = "purchase-item";
    using Reply = Purchase;

    std::string itemId;
    std::string code;
    /// The price that the player was shown.
    int price = 0;
    /// The saved game that buys, and its own number for the purchase, from 1; none in games of before.
    std::string device;
    int purchase = 0;

    FieldList Fields() {
        return {{"itemId", &itemId},
                {"code", &code},
                {"price", &price},
                {"device", &device, Presence::Optional},
                {"purchase", &purchase, Presence::Optional}};
    }
};

struct Statistic {
    std::string name;
    int value = 0;

    FieldList Fields() { return {{"name", &name}, {"value", &value}}; }
};

struct UpdateStatistic : Statistic {
    static constexpr std::string_view kOperation = "update-statistic";
    using Reply = Done;
};

struct Statistics {
    std::vector<Statistic> statistics;

    FieldList Fields() { return {{"statistics", &statistics}}; }
};

struct GetStatistics {
    static constexpr std::string_view kOperation = "get-statistics";
    using Reply = Statistics;

    /// Empty for all.
    std::vector<std::string> names;

    FieldList Fields() { return {{"names", &names, Presence::Optional}}; }
};

struct LeaderboardRow {
    std::string playerId;
    /// From 0.
    int position = 0;
    std::string displayName;
    int value = 0;
    std::string avatarUrl;

    FieldList Fields() {
        return {{"playerId", &playerId},
                {"position", &position},
                {"displayName", &displayName, Presence::Optional},
                {"value", &value},
                {"avatarUrl", &avatarUrl, Presence::Optional}};
    }
};

struct LeaderboardPage {
    std::vector<LeaderboardRow> rows;

    FieldList Fields() { return {{"rows", &rows}}; }
};

struct LeaderboardQuery {
    using Reply = LeaderboardPage;

    std::string name;
    int max = 0;

    FieldList Fields() { return {{"name", &name}, {"max", &max}}; }
};

struct GetLeaderboard : LeaderboardQuery {
    static constexpr std::string_view kOperation = "get-leaderboard";
};

struct GetLeaderboardAround : LeaderboardQuery {
    static constexpr std::string_view kOperation = "get-leaderboard-around";
};

}  // namespace plinth::online
