#include "online/service/accounts.h"

#include <algorithm>

#include "online/secrets.h"
#include "online/service/leaderboard.h"
#include "online/service/refusal.h"

namespace plinth::online {
namespace {

constexpr TextLimit kCustomId{"customId", 1, 128};
constexpr TextLimit kUsername{"username", 3, 32};
constexpr TextLimit kPassword{"password", 6, 128};
constexpr TextLimit kEmail{"email", 3, 254};

constexpr std::size_t kPublicIdBytes = 8;
constexpr std::size_t kTicketBytes = 32;
constexpr int kTicketsPerPlayer = 8;

constexpr int kFreeFailures = 2;
constexpr int kMaxDoublings = 10;

/// Nothing for a slip or two; then 2 s, doubling up to 17 minutes.
std::int64_t SecondsBarred(int failures) {
    return failures <= kFreeFailures ? 0 : 1 << std::min(failures - kFreeFailures, kMaxDoublings);
}

}  // namespace

Session Accounts::LogIn(const LoginCustom& request) {
    kCustomId.Check(request.customId);

    Session session;
    _store.Transact([&] {
        const auto known =
            _store.Number("SELECT player FROM players WHERE custom_id_hash = ?", Digest(request.customId));
        session = OpenSession(known ? *known : Create(request.customId));
    });
    return session;
}

Session Accounts::LogIn(const LoginPassword& request) {
    kUsername.Check(request.username);
    kPassword.Check(request.password);

    std::optional<Attempt> attempt;
    _store.Transact([&] { attempt = BeginAttempt(request.username); });
    if (!attempt || !PasswordMatches(attempt->passwordHash, request.password)) {
        throw Refusal(Status::Unauthorized, "wrong user name or password");
    }

    Session session;
    _store.Transact([&] {
        _store.Run("UPDATE credentials SET failures = 0, barred_until = 0 WHERE player = ?", attempt->player);
        session = OpenSession(attempt->player);
    });
    return session;
}

Done Accounts::AddCredentials(const std::string& ticket, const AddUsernamePassword& request) {
    const auto admit = [&] {
        const PlayerKey player = Authenticate(ticket);
        Require(!_store.Number("SELECT 1 FROM credentials WHERE player = ?", player), Status::Conflict,
                "the account has a user name already");
        Require(!_store.Number("SELECT 1 FROM credentials WHERE username = ?", request.username), Status::Conflict,
                "the user name is taken");
        return player;
    };

    // Asked twice: first so that a refusal costs no hash, then because the store moved on meanwhile.
    _store.Transact(admit);
    kUsername.Check(request.username);
    kPassword.Check(request.password);
    kEmail.Check(request.email);
    const std::string hash = HashPassword(request.password);

    _store.Transact([&] {
        _store.Run("INSERT INTO credentials (player, username, password_hash, email) VALUES (?, ?, ?, ?)", admit(),
                   request.username, hash, request.email);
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
    const auto player = _store.Number("SELECT player FROM tickets WHERE hash = ?", Digest(ticket));
    if (!player) throw Refusal(Status::Unauthorized, "not logged in");
    return *player;
}

/// The attempt counts as a failure until it has succeeded, so guesses made side by side gain nothing.
std::optional<Accounts::Attempt> Accounts::BeginAttempt(const std::string& username) {
    Rows account = _store.Query(
        "SELECT player, password_hash, failures, barred_until FROM credentials WHERE username = ?", username);
    if (!account.Next()) return std::nullopt;

    const std::int64_t now = std::chrono::system_clock::to_time_t(_now());
    Require(now >= account.Number(3), Status::TooManyRequests, "too many wrong passwords; try again later");

    const Attempt attempt{account.Number(0), account.Text(1)};
    const int failures = account.Int(2) + 1;
    _store.Run("UPDATE credentials SET failures = ?, barred_until = ? WHERE player = ?", failures,
               now + SecondsBarred(failures), attempt.player);
    return attempt;
}

Session Accounts::OpenSession(PlayerKey player) {
    const std::string ticket = RandomHex(kTicketBytes);
    _store.Run("INSERT INTO tickets (hash, player) VALUES (?, ?)", Digest(ticket), player);
    _store.Run(
        "DELETE FROM tickets WHERE serial IN "
        "(SELECT serial FROM tickets WHERE player = ? ORDER BY serial DESC LIMIT -1 OFFSET ?)",
        player, kTicketsPerPlayer);

    Rows account = _store.Query("SELECT public_id FROM players WHERE player = ?", player);
    account.Next();
    return {account.Text(0), ticket};
}

}  // namespace plinth::online
