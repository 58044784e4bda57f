#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/online/backend_mirror.h"

namespace plinth {

namespace online {
class Client;
class Transport;
enum class Status;
}  // namespace online

struct GemChange;

inline constexpr int Leaderboard_MaxResultsCount = 100;

// Reserved item ids, which no request uses.
inline constexpr std::string_view Backend_A1000 = "A1000";
inline constexpr std::string_view Backend_A1100 = "A1100";
inline constexpr std::string_view Backend_A2000 = "A2000";

/// The game's client of the backend. Each operation sends one request and returns at once. In a later frame the reply
/// is written into the profile or the game state, and the operation's notification tells whether the call succeeded.
/// The application object owns the one client and pumps it.
///
/// The saved game is the record of what the player did. The changes of the gems, the medals and the grade that the
/// rules make are kept in it as dues, which BackendLedger numbers, holds and settles; this only carries them, and
/// hands their answers back. One that failed is sent again after a pause that grows with each failure, and before a
/// purchase.
class GlobalNetwork final : public BackendMirror {
public:
    /// Null while there is none.
    static GlobalNetwork* Instance() { return _instance; }

    GlobalNetwork(std::unique_ptr<online::Transport> transport, std::string deviceId);
    /// Gives the waiting requests a moment to reach the backend.
    ~GlobalNetwork() override;
    GlobalNetwork(const GlobalNetwork&) = delete;
    GlobalNetwork& operator=(const GlobalNetwork&) = delete;

    /// Handles the replies that have come, and sends again what failed once its pause is over; call it once a frame.
    void Pump();
    /// Whether a reply has yet to be handled.
    bool Busy() const;
    /// Blocks until every request has been answered, so that two more pumps handle them all.
    void WaitForAnswers();

    void LoginWithCustomID();
    void LoginWithPassword(std::string_view username, std::string_view password);
    void AddUsernamePassword(std::string_view username, std::string_view password, std::string_view email);
    void SendAccountRecoveryEmail(std::string_view email);

    /// Gives a player who has no name yet a default one.
    void GetPlayerProfile();
    /// `answered`, when given, hears whether the name was taken, whoever else has gone meanwhile.
    void UpdateUserTitleDisplayName(std::string_view displayName, std::function<void(bool)> answered = {});
    void UpdateAvatarUrl(std::string_view url);
    /// Puts the current formation in the avatar's address, where other players and the leaderboard read it, unless it
    /// has been sent so since the login.
    void UpdateFormation();

    void UpdateUserData(std::string_view key, std::string_view value) override;
    /// Writes a test key, and announces nothing.
    void UpdateUserData();
    /// These two announce success only when a grade came.
    void GetUserData();
    void GetUserData(std::string_view key);
    /// Does nothing with the reply.
    void GetUserData(std::string_view playerId, std::string_view key);

    /// These two and ChangeMedals keep the change among the dues.
    void AddCurrency(int amount) override;
    void SubtractCurrency(int amount) override;
    /// Sends the dues that are not on their way: call it right after each save that the disk has taken, and never
    /// otherwise, since it numbers what is owed as the disk has it.
    void SendDues();
    /// Sends again what is owed and already numbered, but not on its way; at any time.
    void ResendDues();
    void PurchaseItem(std::string_view itemId, int price);
    void GetUserInventory();

    void ChangeMedals(int change) override;
    /// Sends the score as it is, which no caller of the game needs.
    void UpdatePlayerStatistics(int medals);
    void GetPlayerStatistics();
    void GetLeaderboard();
    /// Also refills the opponent pool when that is asking for players.
    void GetLeaderboardAroundPlayer() override;

    static void LogMessage(std::string_view message);

private:
    template <class Login>
    void LogIn(Login request, bool byPassword);
    void FetchUserData(std::vector<std::string> keys);
    /// What the login reached, once the saved game is loaded too.
    void CheckAccount();
    void SendGems(const GemChange& change);
    void SendChange();
    void SendGrade(int grade);
    /// `again` for the purchase made once more under a new number, after the backend had given up the first.
    void Buy(std::string_view itemId, int price, bool again);
    void Failed();
    void Answered();

    static inline GlobalNetwork* _instance = nullptr;

    std::unique_ptr<online::Client> _client;
    std::string _deviceId;
    std::string _backendId;

    // Since the last login.
    bool _byPassword = false;
    /// Whether a change had been made in the account, as the login tells; -1 from a backend that does not tell.
    int _accountChanged = -1;
    bool _accountChecked = false;
    std::set<std::string> _gemsSent;
    std::string _formationSent;
    bool _changeSending = false;
    /// An answer that was not the change's has been logged, and none that was has come since.
    bool _strangeAnswerTold = false;
    bool _gradeSending = false;
    /// An inventory that settles a purchase held is on its way.
    bool _settling = false;
    /// When what failed is sent again, and how long the next pause is.
    std::optional<std::int64_t> _retryAt;
    std::int64_t _pause = 0;
};

}  // namespace plinth
