#include "data/online/global_network.h"

#include <algorithm>
#include <climits>

#include "base/arithmetic.h"
#include "base/log.h"
#include "base/text.h"
#include "core/notifications/notification_center.h"
#include "data/model/access_key.h"
#include "data/model/game_data.h"
#include "data/online/backend_replies.h"
#include "data/opponents/opponent_bucket.h"
#include "data/rules/share_code.h"
#include "online/client/client.h"
#include "online/secrets.h"

namespace plinth {
namespace {

using enum NotificationName;
using online::Client;
using std::string;

constexpr std::string_view kTitleId = "plinth";
constexpr std::string_view kCustomIdSuffix = "ANDROID";
constexpr std::size_t kChangeIdBytes = 8;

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

online::CurrencyChange Gems(int amount, string changeId = {}) {
    return {string(Backend_Gem), amount, std::move(changeId)};
}

/// The backend will never take it, so sending it again is no use. Any other failure may not have reached it.
bool IsRefusal(online::Status status) {
    using enum online::Status;
    return status == BadRequest || status == NotFound || status == Conflict || status == TooLarge;
}

bool HasProfile() { return GameData::Instance().TheProfile != nullptr; }

void Acknowledge(const string& changeId) {
    if (!HasProfile()) return;
    std::erase_if(TheProfile().Dues.Gems, [&](const GemChange& change) { return change.Id == changeId; });
    RequestSave({AccessKey::Backend});
}

std::int64_t Unacknowledged(const BackendDues& dues) {
    std::int64_t sum = 0;
    for (const GemChange& change : dues.Gems) sum += change.Amount;
    return sum;
}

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
    _accountChecked = _fillGems = _medalsKnown = _medalsHeld = false;
    _gemsSent.clear();
    _formationSent.clear();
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
        if (std::exchange(TheProfile().UserTag, reply.playerId) != reply.playerId) RequestSave({AccessKey::Base});
        // A new account of a saved game takes the saved name.
        const bool keepsName = Trim(reply.displayName).empty() && !Trim(TheProfile().UserName).empty();
        if (keepsName || !BackendReplies::TakeUserName(reply.displayName)) {
            UpdateUserTitleDisplayName(TheProfile().UserName);
        }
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

void GlobalNetwork::UpdateFormation() {
    string code = GameHelper::DeckToBase64(TheProfile().GetCurrentDeck());
    if (code == _formationSent) return;
    UpdateAvatarUrl(code);
    _formationSent = std::move(code);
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

void GlobalNetwork::AddCurrency(int amount) { Owe(amount); }

void GlobalNetwork::SubtractCurrency(int amount) { Owe(-std::int64_t{amount}); }

void GlobalNetwork::Owe(std::int64_t change) {
    if (change == 0) return;
    const int amount = SaturateToInt(change);
    TheProfile().Dues.Gems.push_back({online::RandomHex(kChangeIdBytes), amount == INT_MIN ? INT_MIN + 1 : amount});
    RequestSave({AccessKey::Base, AccessKey::Backend});
}

void GlobalNetwork::ChangeMedals(int change) {
    if (change == 0) return;
    TheProfile().Dues.Medals = SaturatingAdd(TheProfile().Dues.Medals, change);
    RequestSave({AccessKey::Base, AccessKey::Backend});
}

bool GlobalNetwork::IsNewAccount() const {
    const string& saved = TheProfile().UserTag;
    return !saved.empty() && saved != _backendId;
}

void GlobalNetwork::SendDues() {
    if (_backendId.empty() || !HasProfile()) return;
    BackendDues& dues = TheProfile().Dues;
    if (!std::exchange(_accountChecked, true) && IsNewAccount()) {
        // The account that this game was kept with is lost, as when the device id was: what the game has goes to
        // the new one, and the changes owed to the old one are part of it.
        Log::Info("{}the account is new to this saved game, which fills it", BackendReplies::kLogPrefix);
        dues.Gems.clear();
        dues.Medals = GameData::Instance().LeaderboardScore;
        dues.SentPart = 0;
        _fillGems = true;
        RequestSave({AccessKey::Backend});
    }
    for (const GemChange& change : dues.Gems) {
        if (_gemsSent.insert(change.Id).second) SendGems(change);
    }
    SendMedals();
}

void GlobalNetwork::SendGems(const GemChange& change) {
    const NotificationName name = change.Amount > 0 ? NotifyAddCurrency : NotifySubtractCurrency;
    auto onResult = [name, id = change.Id](const online::Balance& /*reply*/) {
        Acknowledge(id);
        Post(name, true);
    };
    auto onFailure = [name, id = change.Id](online::Status status, const string& report) {
        LogFailure(report);
        if (IsRefusal(status)) Acknowledge(id);
        Post(name, false);
    };
    const online::CurrencyChange gems = Gems(std::abs(change.Amount), change.Id);
    if (change.Amount > 0) {
        _client->Call(online::AddCurrency{gems}, std::move(onResult), std::move(onFailure));
    } else {
        _client->Call(online::SubtractCurrency{gems}, std::move(onResult), std::move(onFailure));
    }
}

void GlobalNetwork::SendMedals() {
    BackendDues& dues = TheProfile().Dues;
    if (!_medalsKnown || _medalsHeld || _medalsSending || dues.Medals == 0) return;

    _medalsSending = true;
    dues.SentScore = GameData::Instance().LeaderboardScore;
    dues.SentPart = dues.Medals;
    RequestSave({AccessKey::Backend});
    const auto settle = [] {
        if (!HasProfile()) return;
        TheProfile().Dues.Medals -= std::exchange(TheProfile().Dues.SentPart, 0);
        RequestSave({AccessKey::Backend});
    };
    auto onResult = [this, settle](const online::Done& /*reply*/) {
        _medalsSending = false;
        settle();
        Post(NotifyUpdateStatistics, true);
    };
    auto onFailure = [this, settle](online::Status status, const string& report) {
        LogFailure(report);
        _medalsSending = false;
        if (IsRefusal(status)) {
            settle();
        } else {
            _medalsHeld = true;
        }
        Post(NotifyUpdateStatistics, false);
    };
    _client->Call(online::UpdateStatistic{{string(Backend_Medal), dues.SentScore}}, std::move(onResult),
                  std::move(onFailure));
}

void GlobalNetwork::PurchaseItem(std::string_view itemId, int price) {
    Ask(*_client, NotifyPurchaseItem, online::PurchaseItem{string(itemId), string(Backend_Gem), price},
        [price](const auto& reply) { BackendReplies::TakePurchase(reply, price); });
}

void GlobalNetwork::GetUserInventory() {
    std::set<string> owed;
    if (HasProfile()) {
        for (const GemChange& change : TheProfile().Dues.Gems) owed.insert(change.Id);
    }
    Ask(*_client, NotifyGetInventory, online::GetInventory{}, [this, owed = std::move(owed)](const auto& reply) {
        if (const std::optional<int> balance = BackendReplies::TakeInventory(reply)) TakeGems(*balance, owed);
    });
}

void GlobalNetwork::TakeGems(int balance, const std::set<string>& owedWhenAsked) {
    Profile& profile = TheProfile();
    // What is still owed is either to follow this call or has failed, and so is not in the balance.
    const std::int64_t owed = Unacknowledged(profile.Dues);
    if (std::exchange(_fillGems, false)) return Owe(profile.Gem() - balance - owed);

    const bool heardOfAll = std::ranges::none_of(
        profile.Dues.Gems, [&](const GemChange& change) { return owedWhenAsked.contains(change.Id); });
    if (heardOfAll) profile.SetGem(SaturateToInt(std::max<std::int64_t>(balance + owed, 0)));
}

void GlobalNetwork::UpdatePlayerStatistics(int medals) {
    Ask(*_client, NotifyUpdateStatistics, online::UpdateStatistic{{string(Backend_Medal), medals}});
}

void GlobalNetwork::GetPlayerStatistics() {
    Ask(*_client, NotifyGetStatistics, online::GetStatistics{{string(Backend_Medal)}}, [this](const auto& reply) {
        if (const std::optional<int> count = BackendReplies::TakeStatistics(reply)) TakeMedals(*count);
    });
}

void GlobalNetwork::TakeMedals(int count) {
    BackendDues& dues = TheProfile().Dues;
    // A score whose answer was lost was taken if the backend has it.
    if (dues.SentPart != 0 && count == dues.SentScore) dues.Medals -= dues.SentPart;
    dues.SentPart = 0;
    // The changes made since the backend last took the score, here or in earlier runs, are added to its count.
    _medalsKnown = true;
    GameData::Instance().LeaderboardScore = std::max(SaturatingAdd(count, dues.Medals), 0);
    RequestSave({AccessKey::Backend});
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
