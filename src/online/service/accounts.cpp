#include "online/service/accounts.h"

#include <algorithm>
#include <atomic>

#include <fmt/core.h>

#include "base/text.h"
#include "online/secrets.h"
#include "online/service/leaderboard.h"
#include "online/service/refusal.h"
#include "online/service/user_name.h"

namespace plinth::online {
namespace {

constexpr TextLimit kCustomId{"customId", 1, 128};
constexpr TextLimit kUsername{"username", 3, 32};
constexpr TextLimit kPassword{"password", 6, 128};
constexpr TextLimit kEmail{"email", 3, 254};

constexpr std::size_t kPublicIdBytes = 8;
constexpr std::size_t kTicketBytes = 32;
/// A ticket begins with when it was given, in microseconds, and the store keeps it by that beginning and its digest.
/// So the newest tickets stand one after another in the index of tickets, and a commit of many new ones adds to one
/// page of it rather than to a page each. Nobody but its holder sees a ticket. Tickets given before have no such part.
constexpr std::size_t kTicketTimeDigits = 14;
constexpr int kTicketsPerPlayer = 8;

constexpr int kFreeFailures = 2;
constexpr int kMaxDoublings = 10;
/// Beyond this many user names and addresses, the count of the one guessed at least lately is forgotten. Each address
/// has only its ration of passwords to fill them with.
constexpr std::size_t kGuessesRemembered = 8192;

/// Enough for a household's devices, and for a player who keeps forgetting the password.
constexpr int kNewAccountsAtOnce = 20;
constexpr std::chrono::minutes kNewAccountInterval{3};
constexpr int kPasswordTriesAtOnce = 10;
constexpr std::chrono::seconds kPasswordTryInterval{30};

/// Nothing for a slip or two; then 2 s, doubling up to 17 minutes.
std::int64_t SecondsBarred(int failures) {
    return failures <= kFreeFailures ? 0 : 1 << std::min(failures - kFreeFailures, kMaxDoublings);
}

/// What a ticket is kept by in the store.
std::string TicketKey(std::string_view ticket) {
    if (ticket.size() != kTicketTimeDigits + 2 * kTicketBytes) return Digest(ticket);
    return std::string(ticket.substr(0, kTicketTimeDigits)) + Digest(ticket);
}

/// The time for a new ticket's beginning: after the last one given, even within one microsecond.
std::string TicketTime() {
    static std::atomic<std::int64_t> last = 0;
    const std::int64_t now =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    std::int64_t given = last.load();
    std::int64_t next = 0;
    do {
        next = std::max(now, given + 1);
    } while (!last.compare_exchange_weak(given, next));
    return fmt::format("{:0{}x}", next, kTicketTimeDigits);
}

}  // namespace

Accounts::Accounts(Store& store, int startingBalance, TimeSource now)
    : _store(store),
      _startingBalance(startingBalance),
      _now(std::move(now)),
      _newAccounts(kNewAccountsAtOnce, kNewAccountInterval),
      _passwordTries(kPasswordTriesAtOnce, kPasswordTryInterval),
      _guesses(kGuessesRemembered) {}

Session Accounts::LogIn(const LoginCustom& request, const std::string& caller) {
    kCustomId.Check(request.customId);

    Session session;
    _store.Transact([&] {
        const auto known =
            _store.Number("SELECT player FROM players WHERE custom_id_hash = ?", Digest(request.customId));
        if (!known) {
            Require(_newAccounts.Take(caller, _now()), Status::TooManyRequests,
                    "too many new accounts from this address; try again later");
        }
        session = OpenSession(known ? *known : Create(request.customId));
    });
    return session;
}

/// Known and unknown names take the same work and get the same answers, so that neither tells which is which.
Session Accounts::LogIn(const LoginPassword& request, const std::string& caller) {
    kUsername.Check(request.username);
    kPassword.Check(request.password);

    const std::string name = UserNameKey(request.username);
    const std::string key = caller + '\n' + name;
    const std::int64_t now = std::chrono::system_clock::to_time_t(_now());
    RefuseIfBarred(key, now);
    TakePasswordTry(caller);

    std::optional<PlayerKey> player;
    std::optional<std::string> hash;
    _store.Transact([&] {
        // Names are kept as their keys. One that could not become its key, since another name had become that already,
        // is kept as it was: folded case by case, or before that as it was written; and it goes first.
        Rows account = _store.Query(
            "SELECT player, password_hash FROM credentials WHERE username IN (?1, ?2, ?3) "
            "ORDER BY username IN (?2, ?3) DESC",
            name, FoldCase(request.username), request.username);
        if (account.Next()) {
            player = account.Number(0);
            hash = account.Text(1);
        }
    });
    if (!_hashing.Matches(caller, hash, request.password, [&] { BeginAttempt(key, now); })) {
        throw Refusal(Status::Unauthorized, "wrong user name or password");
    }

    EndAttempt(key);
    Session session;
    _store.Transact([&] { session = OpenSession(*player); });
    return session;
}

Done Accounts::AddCredentials(const std::string& ticket, const AddUsernamePassword& request,
                              const std::string& caller) {
    // Before the name is folded or compared, which only a name that may be kept is.
    kUsername.Check(request.username);
    Require(!HoldsInvisibles(request.username), Status::BadRequest, "username must hold no invisible characters");
    Require(ShowsSomething(request.username), Status::BadRequest, "username must hold a character that shows");
    Require(!HasBlankEnds(request.username), Status::BadRequest, "username must not begin or end with a blank");

    const std::string name = UserNameKey(request.username);
    const auto skeletons = NewUserNameSkeletons(request.username);
    const auto admit = [&] {
        const PlayerKey player = Authenticate(ticket);
        Require(!_store.Number("SELECT 1 FROM credentials WHERE player = ?", player), Status::Conflict,
                "the account has a user name already");
        // Either skeleton of the new name against either of a kept one: a capital I is an l as written, but an i once
        // folded, whichever of the two names came first.
        Require(!_store.Number("SELECT 1 FROM credentials WHERE username = ?1 OR skeleton IN (?2, ?3) "
                               "OR written_skeleton IN (?2, ?3)",
                               name, skeletons.first, skeletons.second),
                Status::Conflict, "the user name is taken");
        return player;
    };

    // Asked twice: first so that a refusal costs no hash, then because the store moved on meanwhile.
    _store.Transact(admit);
    kPassword.Check(request.password);
    kEmail.Check(request.email);
    TakePasswordTry(caller);
    const std::string hash = _hashing.Hash(caller, request.password);

    _store.Transact([&] {
        _store.Run(
            "INSERT INTO credentials (player, username, skeleton, written_skeleton, password_hash, email) "
            "VALUES (?, ?, ?, ?, ?, ?)",
            admit(), name, skeletons.first, skeletons.second, hash, request.email);
    });
    return {};
}

PlayerKey Accounts::Create(const std::string& customId) {
    _store.Run("INSERT INTO players (public_id, custom_id_hash, balance) VALUES (?, ?, ?)", RandomHex(kPublicIdBytes),
               Digest(customId), _startingBalance);
    const PlayerKey player = _store.Number("SELECT last_insert_rowid()").value();
    Leaderboard::SetScore(_store, player, 0);
    return player;
}

PlayerKey Accounts::Authenticate(const std::string& ticket) {
    const auto player = _store.Number("SELECT player FROM tickets WHERE hash = ?", TicketKey(ticket));
    if (!player) throw Refusal(Status::Unauthorized, "not logged in");
    return *player;
}

void Accounts::RefuseIfBarred(const std::string& key, std::int64_t now) {
    const std::scoped_lock lock(_guessesMutex);
    const Guesses* guesses = _guesses.Find(key);
    Require(!guesses || now >= guesses->barredUntil, Status::TooManyRequests,
            "too many wrong passwords; try again later");
}

/// The attempt counts as a failure until it has succeeded, so guesses made side by side gain nothing.
void Accounts::BeginAttempt(const std::string& key, std::int64_t now) {
    const std::scoped_lock lock(_guessesMutex);
    Guesses& guesses = _guesses.Use(key, {});
    Require(now >= guesses.barredUntil, Status::TooManyRequests, "too many wrong passwords; try again later");
    guesses.barredUntil = now + SecondsBarred(++guesses.failures);
}

void Accounts::EndAttempt(const std::string& key) {
    const std::scoped_lock lock(_guessesMutex);
    _guesses.Forget(key);
}

void Accounts::TakePasswordTry(const std::string& caller) {
    Require(_passwordTries.Take(caller, _now()), Status::TooManyRequests,
            "too many passwords from this address; try again later");
}

Session Accounts::OpenSession(PlayerKey player) {
    const std::string ticket = TicketTime() + RandomHex(kTicketBytes);
    _store.Run("INSERT INTO tickets (hash, player) VALUES (?, ?)", TicketKey(ticket), player);
    _store.Run(
        "DELETE FROM tickets WHERE serial IN "
        "(SELECT serial FROM tickets WHERE player = ? ORDER BY serial DESC LIMIT -1 OFFSET ?)",
        player, kTicketsPerPlayer);

    Rows account = _store.Query("SELECT public_id FROM players WHERE player = ?", player);
    account.Next();
    // A game that lost its account fills only one that nothing has been made in, not one that another game plays.
    const bool changed = _store
                             .Number(
                                 "SELECT EXISTS (SELECT 1 FROM devices WHERE player = ?1 AND sequence > 0) "
                                 "OR EXISTS (SELECT 1 FROM changes WHERE player = ?1) "
                                 "OR EXISTS (SELECT 1 FROM items WHERE player = ?1)",
                                 player)
                             .value_or(0) != 0;
    return {account.Text(0), ticket, changed ? 1 : 0};
}

}  // namespace plinth::online
