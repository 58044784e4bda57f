#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/online/backend_mirror.h"

namespace plinth {

namespace online {
class Client;
class Transport;
}  // namespace online

inline constexpr int Leaderboard_MaxResultsCount = 100;

// Reserved item ids, which no request uses.
inline constexpr std::string_view Backend_A1000 = "A1000";
inline constexpr std::string_view Backend_A1100 = "A1100";
inline constexpr std::string_view Backend_A2000 = "A2000";

/// The game's client of the backend. Each operation sends one request and returns at once. In a later frame the reply
/// is written into the profile or the game state, and the operation's notification tells whether the call succeeded.
/// The application object owns the one client and pumps it.
class GlobalNetwork final : public BackendMirror {
public:
    /// Null while there is none.
    static GlobalNetwork* Instance() { return _instance; }

    GlobalNetwork(std::unique_ptr<online::Transport> transport, std::string deviceId);
    /// Gives the waiting requests a moment to reach the backend.
    ~GlobalNetwork() override;
    GlobalNetwork(const GlobalNetwork&) = delete;
    GlobalNetwork& operator=(const GlobalNetwork&) = delete;

    /// Handles the replies that have come; call it once a frame.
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

    void UpdateUserData(std::string_view key, std::string_view value) override;
    /// Writes a test key, and announces nothing.
    void UpdateUserData();
    /// These two announce success only when a grade came.
    void GetUserData();
    void GetUserData(std::string_view key);
    /// Does nothing with the reply.
    void GetUserData(std::string_view playerId, std::string_view key);

    void AddCurrency(int amount) override;
    void SubtractCurrency(int amount) override;
    void PurchaseItem(std::string_view itemId, int price);
    void GetUserInventory();

    void UpdatePlayerStatistics(int medals) override;
    void GetPlayerStatistics();
    void GetLeaderboard();
    /// Also refills the opponent pool when that is asking for players.
    void GetLeaderboardAroundPlayer() override;

    static void LogMessage(std::string_view message);

private:
    template <class Login>
    void LogIn(Login request);
    void FetchUserData(std::vector<std::string> keys);

    static inline GlobalNetwork* _instance = nullptr;

    std::unique_ptr<online::Client> _client;
    std::string _deviceId;
    std::string _backendId;
    /// The sum of all the changes of the gem count that have been sent.
    std::int64_t _gemsSent = 0;
};

}  // namespace plinth
