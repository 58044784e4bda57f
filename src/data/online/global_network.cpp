/*
 * Carries the game's requests to the backend, writes the replies into the profile or game state,
 * and posts how each announced call went. Plain calls go through Ask; those that settle dues have
 * their own handlers, since their failures must reach both BackendLedger and the retry timer. A
 * login forgets what went out under the last one, and its reply brings the backend id, without
 * which no dues leave. After a save, SendDues numbers what is owed and ResendDues sends whatever
 * is not already on its way. A failure there sets a retry time, which Pump watches.
 */
#include "data/online/global_network.h"

#include <algorithm>
#include <climits>

#include "base/arithmetic.h"
#include "base/clock.h"
#include "base/log.h"
#include "base/text.h"
#include "core/notifications/notification_center.h"
#include "data/model/access_key.h"
#include "data/model/game_data.h"
#include "data/online/backend_ledger.h"
#include "data/online/backend_replies.h"
#include "data/opponents/opponent_bucket.h"
#include "data/rules/share_code.h"
#include "online/client/client.h"

namespace plinth {
namespace {

using enum NotificationName;
using online::Client;
using std::string;

constexpr std::string_view kTitleId = "plinth";
constexpr std::string_view kCustomIdSuffix = "ANDROID";
constexpr Clock::Ticks kFirstPause = Clock::kSecond;
constexpr Clock::Ticks kLongestPause = Clock::kMinute;

void LogFailure(const string& report) { Log::Error("{}{}", BackendReplies::kLogPrefix, report); }

// The report is logged before the notification is posted, so the cause stands in the log ahead of
// whatever the listeners do about it.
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
    // The reply is taken before anyone is told, so that listeners find the new state already in
    // place. Both handlers hold their own copy of `answered`, because either may be the one that
    // runs.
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

// A login can be answered before the saved game is loaded. The ledger's dues live in the profile,
// so the handlers below ask this before they touch them.
bool HasProfile() { return GameData::Instance().TheProfile != nullptr; }

online::LeaderboardQuery MedalBoard() { return {string(Backend_Medal), Leaderboard_MaxResultsCount}; }

}  // namespace

GlobalNetwork::GlobalNetwork(std::unique_ptr<online::Transport> transport, string deviceId)
    : _client(std::make_unique<Client>(std::move(transport))), _deviceId(std::move(deviceId)) {
    _instance = this;
    Connect();
}

GlobalNetwork::~GlobalNetwork() {
    // Should a newer client have registered itself before this one goes, its pointer is left
    // alone.
    if (_instance == this) _instance = nullptr;
}

void GlobalNetwork::Pump() {
    _client->Pump();
    // The time is cleared before the resend because Failed keeps a time that is already set, and
    // SendDues holds back while there is one. A failure of the resend can then set a new time.
    if (_retryAt && Clock::Now() >= *_retryAt) {
        _retryAt.reset();
        ResendDues();
    }
}

bool GlobalNetwork::Busy() const { return _client->Busy(); }

void GlobalNetwork::WaitForAnswers() { _client->WaitForAnswers(); }

template <class Login>
void GlobalNetwork::LogIn(Login request, bool byPassword) {
    // With the id empty, dues wait until the new login is answered. Forgetting the gem changes and
    // the formation lets them go out again under that login, the gem changes with the ids they
    // already have.
    _backendId.clear();
    _gemsSent.clear();
    _formationSent.clear();
    _retryAt.reset();
    _pause = kFirstPause;
    _accountChecked = false;
    _byPassword = byPassword;
    _accountChanged = -1;
    // The id is stored before NotifyLogin is posted, so a listener may send requests that need it
    // straight away.
    Ask(*_client, NotifyLogin, std::move(request), [this](const auto& session) {
        _backendId = session.playerId;
        _accountChanged = session.changed;
    });
}

// The suffix is part of the account's identity: device "abc" logs in as "abcANDROID", and a
// changed suffix would ask for a different custom id.
void GlobalNetwork::LoginWithCustomID() { LogIn(online::LoginCustom{_deviceId + string(kCustomIdSuffix)}, false); }

void GlobalNetwork::LoginWithPassword(std::string_view username, std::string_view password) {
    LogIn(online::LoginPassword{string(username), string(password)}, true);
}

// The call is made without handlers, so this class announces neither success nor failure.
void GlobalNetwork::AddUsernamePassword(std::string_view username, std::string_view password, std::string_view email) {
    _client->Call(online::AddUsernamePassword{string(username), string(password), string(email)});
}

void GlobalNetwork::SendAccountRecoveryEmail(std::string_view email) {
    _client->Call(online::SendRecoveryEmail{string(email), string(kTitleId)});
}

void GlobalNetwork::GetPlayerProfile() {
    Ask(*_client, NotifyGetPlayerProfile, online::GetProfile{_backendId}, [this](const auto& reply) {
        // The exchange stores the new tag and yields the old one, so a save is requested only when
        // the two differ.
        if (std::exchange(TheProfile().UserTag, reply.playerId) != reply.playerId) RequestSave({AccessKey::Base});
        // A new account of a saved game takes the saved name.
        const bool keepsName = Trim(reply.displayName).empty() && !Trim(TheProfile().UserName).empty();
        // A blank name from the backend never reaches TakeUserName while the profile has one: with
        // "" in the reply and "Ann" saved, "Ann" is sent up. Otherwise the reply's name is offered
        // first, and the profile's name is sent only when that offer returns false.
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
    // Remembered at sending, not at the answer, so repeated calls with an unchanged deck cost one
    // request per login.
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
    // No keys means that everything is asked for, the grade included. Of a list, only the first
    // key is looked at.
    const bool asksForGrade = keys.empty() || keys.front() == Backend_Grade;
    auto onResult = [asksForGrade](const online::UserData& reply) {
        const std::optional<int> grade = BackendReplies::TakeGrade(reply);
        // A grade above the backend's, as after a promotion made while it was down, goes with the next save.
        if (asksForGrade) BackendLedger::GradeTaken(grade.value_or(0));
        if (grade) Post(NotifyGetUserData, true);
        BackendReplies::TakeAdsNumber(reply);
    };
    _client->Call(online::GetUserData{_backendId, std::move(keys)}, onResult, AnnounceFailure(NotifyGetUserData));
}

void GlobalNetwork::AddCurrency(int amount) { BackendLedger::Owe(amount, 0); }

// A plain minus would overflow for the lowest int; the saturating subtraction stops at the highest
// one instead.
void GlobalNetwork::SubtractCurrency(int amount) { BackendLedger::Owe(SaturatingSub(0, amount), 0); }

void GlobalNetwork::ChangeMedals(int change) { BackendLedger::Owe(0, change); }

// The order matters: the account is checked before the new dues are numbered. Numbering needs no
// login, so changes made offline get their numbers at this save and are sent once there is a
// backend id.
void GlobalNetwork::SendDues() {
    if (!HasProfile()) return;
    BackendLedger::Saved();
    CheckAccount();
    BackendLedger::NumberOwed(TheProfile().Dues);
    if (_backendId.empty()) return;
    // After a failure, what was sent waits for its pause, or a purchase, rather than for every save.
    if (_retryAt) return;
    // One grade travels at a time. A newer one finds the flag set and waits for a later save.
    if (const std::optional<int> grade = BackendLedger::GradeOwed(); grade && !_gradeSending) SendGrade(*grade);
    ResendDues();
}

void GlobalNetwork::CheckAccount() {
    // Once both the login and the saved game are in.
    if (_backendId.empty() || std::exchange(_accountChecked, true)) return;
    BackendLedger::LoggedIn(_backendId, _byPassword, _accountChanged);
}

void GlobalNetwork::ResendDues() {
    if (_backendId.empty() || !HasProfile()) return;
    CheckAccount();
    // The set holds the ids that are on their way or answered. Inserting succeeds just for an id
    // not yet in it, so calling this often sends no change twice; SendGems takes the id out again
    // when a change is to be retried.
    for (const GemChange& change : TheProfile().Dues.Gems) {
        if (_gemsSent.insert(change.Id).second) SendGems(change);
    }
    if (!_changeSending) SendChange();
    // A purchase held is settled by the next inventory, which gives it up first.
    if (!_settling && BackendLedger::Inventory().voidPurchase != 0) GetUserInventory();
}

void GlobalNetwork::Failed() {
    // Several calls may fail during one wait: the first sets the time, and the others only
    // lengthen the next pause. From a fresh start, one failure sets a retry in 1 second and makes
    // the next pause 2 seconds; a second failure before then leaves the time and makes it 4.
    // Doubling goes on to 32, and then 64 is cut to 60.
    if (!_retryAt) _retryAt = Clock::Now() + _pause;
    _pause = std::min(2 * _pause, kLongestPause);
}

// Only the length of the next pause starts over. A retry time already set stands, since something
// else may still be waiting for it.
void GlobalNetwork::Answered() { _pause = kFirstPause; }

void GlobalNetwork::SendGems(const GemChange& change) {
    const NotificationName name = change.Amount > 0 ? NotifyAddCurrency : NotifySubtractCurrency;
    // The id is copied because `change` refers to an entry of the profile's dues, which may be
    // gone when the answer comes.
    auto onResult = [this, name, id = change.Id](const online::Balance& /*reply*/) {
        Answered();
        if (HasProfile()) BackendLedger::NamedChangeDone(id);
        Post(name, true);
    };
    auto onFailure = [this, name, id = change.Id](const online::Failure& failure) {
        LogFailure(failure.report);
        // Either the ledger gives the change up and it is closed as if done, or its id leaves the
        // set so that the retry finds it unsent. Without a profile the ledger cannot be asked, so
        // the second way is taken.
        if (HasProfile() && BackendLedger::LetsGemsGo(failure)) {
            BackendLedger::NamedChangeDone(id);
        } else {
            _gemsSent.erase(id);
            Failed();
        }
        Post(name, false);
    };
    // The sign picks the call and the amount goes out positive: a change of -30 becomes a
    // SubtractCurrency of 30.
    const online::CurrencyChange gems = Gems(std::abs(change.Amount), change.Id);
    if (change.Amount > 0) {
        _client->Call(online::AddCurrency{gems}, std::move(onResult), std::move(onFailure));
    } else {
        _client->Call(online::SubtractCurrency{gems}, std::move(onResult), std::move(onFailure));
    }
}

void GlobalNetwork::SendChange() {
    const std::optional<online::ApplyChange> change = BackendLedger::ReadyChange();
    if (!change) return;
    _changeSending = true;
    // The sequence is kept for the handlers, so that the ledger can match the answer to the change
    // it was sent for, whatever has been owed since.
    const int sequence = change->sequence;
    // Named as the calls that the gems or the medals would have gone out with one by one.
    const NotificationName name = change->gems > 0   ? NotifyAddCurrency
                                  : change->gems < 0 ? NotifySubtractCurrency
                                                     : NotifyUpdateStatistics;
    auto onResult = [this, sequence, name](const online::ApplyChange::Reply& reply) {
        // Cleared before anything else, because the ResendDues below sends a change only while
        // this flag is down.
        _changeSending = false;
        // With no profile there are no dues to settle, so the answer simply counts as made.
        const auto answer =
            HasProfile() ? BackendLedger::ChangeAnswered(sequence, reply) : BackendLedger::ChangeAnswer::Made;
        if (answer == BackendLedger::ChangeAnswer::NotItsAnswer) {
            // Told once: whatever gives such answers is apt to give them at every pause.
            if (!std::exchange(_strangeAnswerTold, true)) LogFailure("apply-change: the answer is not this change's");
            // The change stays unsettled and is paced like a failure, so it goes again after the
            // pause.
            Failed();
            Post(name, false);
            return;
        }
        Answered();
        _strangeAnswerTold = false;
        if (answer == BackendLedger::ChangeAnswer::Made) {
            // What was owed meanwhile is numbered at the next save.
            Post(name, true);
        } else {
            // Numbered again, it goes out once saved.
            ResendDues();
        }
    };
    auto onFailure = [this, sequence, name](const online::Failure& failure) {
        LogFailure(failure.report);
        _changeSending = false;
        // A change that the ledger has not dealt with waits for the retry. One that it has needs
        // no retry, but when the failure brought no balance, the inventory is fetched to learn it.
        if (!HasProfile() || !BackendLedger::ChangeFailed(sequence, failure)) {
            Failed();
        } else if (!failure.balance) {
            GetUserInventory();
        }
        Post(name, false);
    };
    _client->Call(*change, std::move(onResult), std::move(onFailure));
}

void GlobalNetwork::SendGrade(int grade) {
    _gradeSending = true;
    auto onResult = [this, grade](const online::Done& /*reply*/) {
        _gradeSending = false;
        // The ledger hears the grade that was sent, not the profile's present one: if 5 was sent
        // and the player has reached 6 meanwhile, it is told 5.
        if (HasProfile()) BackendLedger::GradeTaken(grade);
        Post(NotifyUpdateUserData, true);
    };
    auto onFailure = [this](const online::Failure& failure) {
        LogFailure(failure.report);
        _gradeSending = false;
        Failed();
        Post(NotifyUpdateUserData, false);
    };
    _client->Call(online::UpdateUserData{string(Backend_Grade), std::to_string(grade)}, std::move(onResult),
                  std::move(onFailure));
}

void GlobalNetwork::PurchaseItem(std::string_view itemId, int price) {
    // The backend's balance, which the purchase is paid from, is to be the one that the player sees.
    ResendDues();
    Buy(itemId, price, false);
}

void GlobalNetwork::Buy(std::string_view itemId, int price, bool again) {
    // Without a profile there is no ledger to number the purchase, so a plain request goes out.
    online::PurchaseItem purchase = HasProfile() ? BackendLedger::Purchase(string(itemId), price)
                                                 : online::PurchaseItem{string(itemId), string(Backend_Gem), price};
    auto onResult = [price](const online::Purchase& reply) {
        BackendReplies::TakePurchase(reply, price);
        Post(NotifyPurchaseItem, true);
    };
    // The handler takes its own copy of the purchase, as the original is moved into the call
    // below. The item and price for a second attempt come from that copy.
    auto onFailure = [this, purchase, again](const online::Failure& failure) {
        // Without a login the call is never made.
        const auto outcome = !_backendId.empty() && HasProfile() ? BackendLedger::PurchaseFailed(purchase, failure)
                                                                 : BackendLedger::PurchaseOutcome::Refused;
        // One tap buys once: the purchase is made again under its new number, and only once.
        if (outcome == BackendLedger::PurchaseOutcome::NumberedAgain && !again) {
            Buy(purchase.itemId, purchase.price, true);
            return;
        }
        // A purchase held is given up by the inventory asked after the save that holds it (see ResendDues).
        LogFailure(failure.report);
        Post(NotifyPurchaseItem, false);
    };
    _client->Call(std::move(purchase), std::move(onResult), std::move(onFailure));
}

void GlobalNetwork::GetUserInventory() {
    const online::GetInventory request = HasProfile() ? BackendLedger::Inventory() : online::GetInventory{};
    // Only a request that gives up a held purchase raises this flag, and only its own answer
    // lowers it. An ordinary inventory under way at the same time leaves it alone.
    if (request.voidPurchase != 0) _settling = true;
    // The request is captured by value, so the ledger settles the answer against what was asked
    // then, not against what it would ask now.
    auto onResult = [this, request](const online::Inventory& reply) {
        if (request.voidPurchase != 0) _settling = false;
        const std::optional<int> balance = BackendReplies::TakeInventory(reply);
        BackendLedger::InventoryAnswered(request, reply.items, balance);
        Post(NotifyGetInventory, true);
    };
    auto onFailure = [this, request](const online::Failure& failure) {
        LogFailure(failure.report);
        // Only a settling request is owed to the backend and therefore retried. An ordinary
        // inventory that fails is just announced.
        if (request.voidPurchase != 0) {
            _settling = false;
            Failed();
        }
        Post(NotifyGetInventory, false);
    };
    _client->Call(request, std::move(onResult), std::move(onFailure));
}

void GlobalNetwork::UpdatePlayerStatistics(int medals) {
    Ask(*_client, NotifyUpdateStatistics, online::UpdateStatistic{{string(Backend_Medal), medals}});
}

void GlobalNetwork::GetPlayerStatistics() {
    Ask(*_client, NotifyGetStatistics, online::GetStatistics{{string(Backend_Medal)}}, [](const auto& reply) {
        // A reply without a medal count leaves the ledger as it was, though success is still
        // announced.
        if (const std::optional<int> count = BackendReplies::TakeStatistics(reply)) BackendLedger::TakeMedals(*count);
    });
}

void GlobalNetwork::GetLeaderboard() {
    Ask(*_client, NotifyGetLeaderboard, online::GetLeaderboard{MedalBoard()}, BackendReplies::TakeLeaderboard);
}

void GlobalNetwork::GetLeaderboardAroundPlayer() {
    // The rows are taken before the pool is refilled, because Reload is handed
    // LeaderboardData::Players.
    Ask(*_client, NotifyGetLeaderboardAround, online::GetLeaderboardAround{MedalBoard()}, [](const auto& reply) {
        BackendReplies::TakeLeaderboard(reply);
        if (OpponentBucket::NeedReload()) OpponentBucket::Reload(LeaderboardData::Players);
    });
}

void GlobalNetwork::LogMessage(std::string_view message) { Log::Info("{}{}", BackendReplies::kLogPrefix, message); }

}  // namespace plinth
