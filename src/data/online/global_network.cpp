#include "data/online/global_network.h"

#include "base/log.h"
#include "core/notifications/notification_center.h"
#include "data/model/game_data.h"
#include "data/online/backend_replies.h"
#include "data/opponents/opponent_bucket.h"
#include "online/client/client.h"

namespace plinth {
namespace {

using enum NotificationName;
using online::Client;
using std::string;

constexpr std::string_view kTitleId = "plinth";
constexpr std::string_view kCustomIdSuffix = "ANDROID";

void LogFailure(const string& report) { Log::Error("{}{}", BackendReplies::kLogPrefix, report); }

Client::OnError AnnounceFailure(NotificationName name) {
    return [name](const string& report) {
        LogFailure(report);
        Post(name, false);
    };
}

/// Makes the call, hands a good reply to `take`, and announces how it went: to `answered` first, when there is one.
template <class Message>
void Ask(Client& client, NotificationName name, Message message, Client::OnResult<Message> take = {},
         std::function<void(bool)> answered = {}) {
    auto onResult = [name, take = std::move(take), answered](const typename Message::Reply& reply) {
        if (take) take(reply);
        if (answered) answered(true);
        Post(name, true);
    };
    auto onError = [announce = AnnounceFailure(name), answered](const string& report) {
        if (answered) answered(false);
        announce(report);
    };
    client.Call(std::move(message), std::move(onResult), std::move(onError));
}

online::CurrencyChange Gems(int amount) { return {string(Backend_Gem), amount}; }

online::LeaderboardQuery MedalBoard() { return {string(Backend_Medal), Leaderboard_MaxResultsCount}; }

}  // namespace

GlobalNetwork::GlobalNetwork(std::unique_ptr<online::Transport> transport, string deviceId)
    : _client(std::make_unique<Client>(std::move(transport))), _deviceId(std::move(deviceId)) {
    _instance = this;
    Connect();
}

GlobalNetwork::~GlobalNetwork() {
    if (_instance == this) _instance = nullptr;
}

void GlobalNetwork::Pump() { _client->Pump(); }

bool GlobalNetwork::Busy() const { return _client->Busy(); }

void GlobalNetwork::WaitForAnswers() { _client->WaitForAnswers(); }

template <class Login>
void GlobalNetwork::LogIn(Login request) {
    _backendId.clear();
    Ask(*_client, NotifyLogin, std::move(request), [this](const auto& session) { _backendId = session.playerId; });
}

void GlobalNetwork::LoginWithCustomID() { LogIn(online::LoginCustom{_deviceId + string(kCustomIdSuffix)}); }

void GlobalNetwork::LoginWithPassword(std::string_view username, std::string_view password) {
    LogIn(online::LoginPassword{string(username), string(password)});
}

void GlobalNetwork::AddUsernamePassword(std::string_view username, std::string_view password, std::string_view email) {
    _client->Call(online::AddUsernamePassword{string(username), string(password), string(email)});
}

void GlobalNetwork::SendAccountRecoveryEmail(std::string_view email) {
    _client->Call(online::SendRecoveryEmail{string(email), string(kTitleId)});
}

void GlobalNetwork::GetPlayerProfile() {
    Ask(*_client, NotifyGetPlayerProfile, online::GetProfile{_backendId}, [this](const auto& reply) {
        TheProfile().UserTag = reply.playerId;
        if (!BackendReplies::TakeUserName(reply.displayName)) UpdateUserTitleDisplayName(TheProfile().UserName);
    });
}

void GlobalNetwork::UpdateUserTitleDisplayName(std::string_view displayName, std::function<void(bool)> answered) {
    Ask(
        *_client, NotifyUpdateUserName, online::UpdateDisplayName{string(displayName)},
        [](const auto& reply) { BackendReplies::TakeUserName(reply.displayName); }, std::move(answered));
}

void GlobalNetwork::UpdateAvatarUrl(std::string_view url) {
    Ask(*_client, NotifyUpdateAvatarUrl, online::UpdateAvatarUrl{string(url)});
}

void GlobalNetwork::UpdateUserData(std::string_view key, std::string_view value) {
    Ask(*_client, NotifyUpdateUserData, online::UpdateUserData{string(key), string(value)});
}

void GlobalNetwork::UpdateUserData() { _client->Call(online::UpdateUserData{"Json_Test", ""}, {}, LogFailure); }

void GlobalNetwork::GetUserData() { FetchUserData({}); }

void GlobalNetwork::GetUserData(std::string_view key) { FetchUserData({string(key)}); }

void GlobalNetwork::GetUserData(std::string_view playerId, std::string_view key) {
    _client->Call(online::GetUserData{string(playerId), {string(key)}});
}

void GlobalNetwork::FetchUserData(std::vector<string> keys) {
    const bool asksForGrade = keys.empty() || keys.front() == Backend_Grade;
    auto onResult = [this, asksForGrade](const online::UserData& reply) {
        const std::optional<int> grade = BackendReplies::TakeGrade(reply);
        // The backend never hears of a promotion made at start-up, or while it was down.
        if (asksForGrade && TheProfile().Grade > grade.value_or(1)) {
            UpdateUserData(Backend_Grade, std::to_string(TheProfile().Grade));
        }
        if (grade) Post(NotifyGetUserData, true);
        BackendReplies::TakeAdsNumber(reply);
    };
    _client->Call(online::GetUserData{_backendId, std::move(keys)}, onResult, AnnounceFailure(NotifyGetUserData));
}

void GlobalNetwork::AddCurrency(int amount) {
    _gemsSent += amount;
    Ask(*_client, NotifyAddCurrency, online::AddCurrency{Gems(amount)});
}

void GlobalNetwork::SubtractCurrency(int amount) {
    _gemsSent -= amount;
    Ask(*_client, NotifySubtractCurrency, online::SubtractCurrency{Gems(amount)});
}

void GlobalNetwork::PurchaseItem(std::string_view itemId, int price) {
    Ask(*_client, NotifyPurchaseItem, online::PurchaseItem{string(itemId), string(Backend_Gem), price},
        [price](const auto& reply) { BackendReplies::TakePurchase(reply, price); });
}

void GlobalNetwork::GetUserInventory() {
    Ask(*_client, NotifyGetInventory, online::GetInventory{}, [this, sentBefore = _gemsSent](const auto& reply) {
        BackendReplies::TakeInventory(reply, _gemsSent - sentBefore);
    });
}

void GlobalNetwork::UpdatePlayerStatistics(int medals) {
    Ask(*_client, NotifyUpdateStatistics, online::UpdateStatistic{{string(Backend_Medal), medals}});
}

void GlobalNetwork::GetPlayerStatistics() {
    Ask(*_client, NotifyGetStatistics, online::GetStatistics{{string(Backend_Medal)}}, BackendReplies::TakeStatistics);
}

void GlobalNetwork::GetLeaderboard() {
    Ask(*_client, NotifyGetLeaderboard, online::GetLeaderboard{MedalBoard()}, BackendReplies::TakeLeaderboard);
}

void GlobalNetwork::GetLeaderboardAroundPlayer() {
    Ask(*_client, NotifyGetLeaderboardAround, online::GetLeaderboardAround{MedalBoard()}, [](const auto& reply) {
        BackendReplies::TakeLeaderboard(reply);
        if (OpponentBucket::NeedReload()) OpponentBucket::Reload(LeaderboardData::Players);
    });
}

void GlobalNetwork::LogMessage(std::string_view message) { Log::Info("{}{}", BackendReplies::kLogPrefix, message); }

}  // namespace plinth
