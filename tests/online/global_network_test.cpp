/*
 * Plays whole sessions of the online client against a real backend, either embedded in the game or
 * in a server process, and compares what the player has with what the backend holds. A start logs
 * in, reads the account and settles; a restart carries the serialized game over, as a disk would.
 * Between client and backend sits a transport that loses, delays or replaces calls on demand. Most
 * of the cases turn on one rule: a change or purchase whose answer is missing must in the end
 * count exactly once. Changes leave only after a save is reported, so the tests call Save or
 * SaveTaken before they expect anything to arrive.
 */
#include "data/online/global_network.h"

#include <mutex>
#include <ranges>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "base/clock.h"
#include "base/files.h"
#include "core/notifications/notification_queue.h"
#include "core/notifications/subscriptions.h"
#include "core/tables/rows.h"
#include "core/tables/table_data_manager.h"
#include "data/model/access_key.h"
#include "data/model/accessor.h"
#include "data/model/game_data.h"
#include "data/online/backend_ledger.h"
#include "data/online/backend_replies.h"
#include "data/online/backend_setup.h"
#include "data/online/social_manager.h"
#include "data/opponents/opponent_bucket.h"
#include "data/opponents/tournament_data.h"
#include "data/reset.h"
#include "online/harness/damage.h"
#include "online/harness/server_process.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace plinth {
namespace {

using enum NotificationName;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using testing::StartsWith;

/// The real tables and an empty profile.
class Online : public testing::Test {
protected:
    using Replies = std::vector<std::pair<NotificationName, bool>>;

    // Records the bool notifications from NotifyLogin to NotifyGetLeaderboardAround in the order
    // they come. The loop walks the enum by value, so a notification placed outside that range is
    // not seen by Settle.
    Online() {
        TableDataManager::Parse(ReadFile(ProgramDirectory() / "alltables.bytes"));
        ForgetProfile();
        for (int code = static_cast<int>(NotifyLogin); code <= static_cast<int>(NotifyGetLeaderboardAround); ++code) {
            const auto name = static_cast<NotificationName>(code);
            subscriptions.On<bool>(name, [this, name](bool success) { _replies.emplace_back(name, success); });
        }
    }
    // The profile and game data are reached through globals, and would otherwise leak into the
    // next test.
    ~Online() override { ResetPlayerData(); }

    static void ForgetProfile() {
        ResetPlayerData();
        GameData::Instance().Init();
        GameData::Instance().TheProfile = std::make_unique<Profile>();
    }

    /// Runs frames until the client has nothing left to do, and returns what it announced.
    Replies Settle() {
        // A change that waits out its pause after a failure does not keep the client busy, so this
        // loop ends with it still unsent. Tests of such a change call Pump themselves once the
        // clock has moved.
        while (network->Busy()) {
            network->WaitForAnswers();
            network->Pump();
        }
        // Taking the list empties it, so that a test sees only what was announced since the last
        // Settle.
        return std::exchange(_replies, {});
    }

    LogCapture log;
    TemporaryFolder folder;
    Subscriptions subscriptions;
    // Last of these members, so that it goes before the subscriptions, the folder and the log.
    std::optional<GlobalNetwork> network;

private:
    Replies _replies;
};

enum class Way { Embedded, Server };

/// What goes wrong on the way to the backend.
enum class Fault {
    None,
    /// The calls never arrive.
    Down,
    /// The calls are made, but their answers are lost.
    Deaf,
    /// The calls never arrive, and something between, as a proxy, answers with its own failure.
    Between,
    /// The calls are held on the way, and their answers never come: each arrives beside the next call made, just
    /// after it, or just before it when the switch says so.
    Late,
};

/// A way to the backend that fails, for the operations named or for all, as the test says.
class FaultyTransport final : public online::Transport {
public:
    // Shared by the test, which sets it, and the transport, which reads it during a call. It lives
    // outside the transport so that a fault set before a restart still holds for the new network.
    struct Switch {
        // Replaces the whole fault: arguments left out fall back to their defaults, so
        // Set(Fault::None) also clears the operations. The two bool switches below are not touched
        // and keep their value until a test changes them.
        void Set(Fault fault, std::set<std::string> operations = {}, online::Status answer = online::Status::NoAnswer,
                 std::string reason = "not here", std::string code = {}) {
            const std::scoped_lock lock(mutex);
            current = fault;
            only = std::move(operations);
            between = answer;
            betweenSays = std::move(reason);
            betweenCode = std::move(code);
        }
        // An empty set of operations means that the fault holds for all of them; otherwise an
        // operation not named goes through undisturbed.
        Fault For(const std::string& operation) {
            const std::scoped_lock lock(mutex);
            return only.empty() || only.contains(operation) ? current : Fault::None;
        }

        std::mutex mutex;
        Fault current = Fault::None;
        std::set<std::string> only;
        online::Status between = online::Status::NoAnswer;
        std::string betweenSays;
        /// What the answer between names its refusal, as the backend would.
        std::string betweenCode;
        // Whether a held call reaches the backend before the next call that gets through, or after
        // it.
        bool lateComesFirst = false;
        /// The answers are as a server of before gave them, without the members that it did not know.
        bool asBefore = false;
    };

    FaultyTransport(std::unique_ptr<online::Transport> inner, Switch& faults)
        : _inner(std::move(inner)), _faults(faults) {}

    // Down, Between and Late return without reaching the backend, while Deaf lets the call take
    // effect and then hides its answer. To the client Down, Deaf and Late look alike, as NoAnswer,
    // which is why it cannot tell from the failure whether a purchase was made.
    online::Response Send(const online::Request& request) override {
        const Fault fault = _faults.For(request.operation);
        if (fault == Fault::Down) return online::Response::Failure(online::Status::NoAnswer, "unreachable");
        if (fault == Fault::Between) {
            const std::scoped_lock lock(_faults.mutex);
            return online::Response::Failure(_faults.between, _faults.betweenSays, _faults.betweenCode);
        }
        if (fault == Fault::Late) {
            // One call is held at a time; a second one held before a delivery would replace the
            // first.
            _late = request;
            return online::Response::Failure(online::Status::NoAnswer, "no answer in time");
        }
        bool lateComesFirst = false;
        {
            // The switch is copied so that its lock is not held while the backend works.
            const std::scoped_lock lock(_faults.mutex);
            lateComesFirst = _faults.lateComesFirst;
        }
        // The exchange empties the slot, so the held call is delivered once and the check after
        // the next Send finds nothing. Its answer is dropped, as the client gave up on it long
        // ago.
        if (_late && lateComesFirst) _inner->Send(*std::exchange(_late, std::nullopt));
        online::Response response = _inner->Send(request);
        if (_late) _inner->Send(*std::exchange(_late, std::nullopt));
        if (fault == Fault::Deaf) return online::Response::Failure(online::Status::NoAnswer, "timed out");
        const std::scoped_lock lock(_faults.mutex);
        return _faults.asBefore ? AsBefore(std::move(response)) : response;
    }

private:
    static online::Response AsBefore(online::Response response) {
        // A body that is not JSON parses to a discarded value instead of throwing, and is passed
        // on as it came.
        nlohmann::json body = nlohmann::json::parse(response.body, nullptr, /*allow_exceptions=*/false);
        if (!body.is_object()) return response;
        for (const char* member : {"askedSequence", "askedToken", "changed", "purchase"}) body.erase(member);
        response.body = body.dump();
        return response;
    }

    std::unique_ptr<online::Transport> _inner;
    Switch& _faults;
    std::optional<online::Request> _late;
};

class EitherBackend : public Online, public testing::WithParamInterface<Way> {
protected:
    // Without a server the embedded backend keeps its store in the same temporary folder. Either
    // way the folder outlives a network, so an account made at one start is found at the next.
    EitherBackend() {
        if (GetParam() == Way::Server) _server.emplace(folder.Path());
    }

    /// As a start of the game does, with nothing saved but the grade.
    Replies Start(const std::string& device = "ann", int savedGrade = 1) {
        // The old session ends before the profile is replaced, so none of its answers can land in
        // the new one.
        network.reset();
        ForgetProfile();
        TheProfile().Grade = savedGrade;
        return Resume(device);
    }

    using Saved = std::map<std::string_view, Bytes>;
    /// What is in memory, as the disk has it.
    static Saved Kept() {
        // The snapshot includes what is still owed to the backend, so a restart can send again
        // what was not answered.
        Saved saved;
        for (const std::string_view key : AccessKey::Keys) saved[key] = Accessor::Serialize(key);
        return saved;
    }

    /// As a start of the game does with the game saved before, keeping what was in memory as what was saved.
    Replies Restart(const std::string& device = "ann", bool quitsAtLogin = false) {
        // Kept is evaluated before the other overload resets the network and forgets the profile;
        // a snapshot taken after that would be empty.
        return Restart(Kept(), device, quitsAtLogin);
    }
    Replies Restart(const Saved& saved, const std::string& device, bool quitsAtLogin = false) {
        network.reset();
        ForgetProfile();
        // A snapshot must hold all the keys, since at throws for one that is missing.
        for (const std::string_view key : AccessKey::Keys) Accessor::Deserialize(key, saved.at(key));
        return Resume(device, quitsAtLogin);
    }

    /// What the backend holds for a device, as a start with nothing saved finds it.
    struct Counts {
        int gems;
        int medals;
        int grade;
        std::string name;

        bool operator==(const Counts&) const = default;
        friend void PrintTo(const Counts& counts, std::ostream* out) {
            *out << fmt::format("{} gems, {} medals, grade {}, {}", counts.gems, counts.medals, counts.grade,
                                counts.name);
        }
    };
    // Replaces the profile in memory by a fresh one, so what the test had there is gone
    // afterwards. A test that goes on with the old game must take Kept first, and compare Here
    // before it calls this.
    Counts BackendCounts(const std::string& device = "ann") {
        Start(device);
        return {TheProfile().Gem(), GameData::Instance().LeaderboardScore, TheProfile().Grade, TheProfile().UserName};
    }

    /// What the player has, here or at the backend.
    Counts Here() const {
        return {TheProfile().Gem(), GameData::Instance().LeaderboardScore, TheProfile().Grade, TheProfile().UserName};
    }

    /// A save that the disk has taken, and the save of the number that it gives what is owed.
    void SaveTaken() {
        // The first call stands for the save that holds the change, the second for the save that
        // holds its number. With one call alone the change would not go out yet.
        network->SendDues();
        network->SendDues();
    }
    Replies Save() {
        SaveTaken();
        return Settle();
    }

    FaultyTransport::Switch faults;

private:
    // Logs in, then asks for the account in the order the game does. The login's own reply is
    // returned only when it is not the single success expected; after a good login the result
    // holds just what followed, which is why the tests of a start do not list NotifyLogin.
    Replies Resume(const std::string& device, bool quitsAtLogin = false) {
        OpponentBucket::Reload();
        network.emplace(std::make_unique<FaultyTransport>(
                            MakeBackendTransport(_server ? _server->Url() : "", folder.Path()), faults),
                        device);
        network->LoginWithCustomID();
        Replies login = Settle();
        if (login != Replies{{NotifyLogin, true}}) return login;
        // The login may leave something to be saved, and the saves are reported before the account
        // is read.
        SaveTaken();
        // Ends the start after the login, with the inventory, statistics and grade never asked
        // for.
        if (quitsAtLogin) return Settle();
        network->GetPlayerProfile();
        network->GetUserInventory();
        network->GetUserData(Backend_Grade);
        network->GetPlayerStatistics();
        network->GetLeaderboardAroundPlayer();
        return Settle();
    }

    std::optional<test::ServerProcess> _server;
};

// Runs each test of the suite twice, with the way as the last part of its name.
INSTANTIATE_TEST_SUITE_P(, EitherBackend, testing::Values(Way::Embedded, Way::Server),
                         [](const auto& way) { return way.param == Way::Embedded ? "Embedded" : "Server"; });

// Takes the goods from the table, so the tests depend on no fixed product or price. Throws when
// the type is not on sale, which fails the test at once.
const ShopTableData& FirstGoods(ItemType type) {
    for (const auto& [entry, goods] : TableDataManager::GetRawDataTable<ShopTableData>()) {
        if (goods.GoodsType == type) return goods;
    }
    throw std::logic_error("The shop has no such goods.");
}

TEST_P(EitherBackend, ANewPlayerGetsGemsANameAndTheBoardAlone) {
    // The name comes last, because the client makes it up for an account without one and sends it
    // back. The grade was asked for too, but a new account has none to announce.
    EXPECT_THAT(Start(), ElementsAre(Pair(NotifyGetPlayerProfile, true), Pair(NotifyGetInventory, true),
                                     Pair(NotifyGetStatistics, true), Pair(NotifyGetLeaderboardAround, true),
                                     Pair(NotifyUpdateUserName, true)));
    EXPECT_EQ(TheProfile().Gem(), 100);
    EXPECT_THAT(TheProfile().UserName, StartsWith("USER "));

    network->GetLeaderboard();
    EXPECT_THAT(Settle(), ElementsAre(Pair(NotifyGetLeaderboard, true)));
    // Rank 1 with no medals and no formation: the player is on the board before having played.
    EXPECT_THAT(LeaderboardData::Players,
                ElementsAre(testing::FieldsAre(TheProfile().UserTag, 1, TheProfile().UserName, 0, "")));
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_P(EitherBackend, TheBackendsValuesWinAtTheNextStart) {
    Start();
    TheProfile().AddGem(50);
    TheProfile().SubtractGem(20);
    SaveTaken();
    // A quote, a comment sign and letters beyond ASCII must come back unchanged from a store that
    // speaks SQL.
    network->UpdateUserTitleDisplayName("石像'; --");
    network->UpdatePlayerStatistics(77);
    network->UpdateUserData(Backend_Grade, "4");
    network->UpdateUserData(Backend_Ads, "3");
    Settle();

    EXPECT_THAT(Start(), testing::Contains(Pair(NotifyGetUserData, true)));
    // The start forgot everything here, so 100 + 50 - 20 can only have come from the backend.
    EXPECT_EQ(TheProfile().Gem(), 130);
    EXPECT_EQ(TheProfile().UserName, "石像'; --");
    EXPECT_EQ(TheProfile().Grade, 4);
    EXPECT_EQ(GameData::Instance().LeaderboardScore, 77);

    // A start asks for the grade alone, so the ads number stays 0 until the whole of the user data
    // is asked for.
    EXPECT_EQ(GameData::Instance().AdsNumber, 0);
    network->GetUserData();
    Settle();
    EXPECT_EQ(GameData::Instance().AdsNumber, 3);
}

TEST_P(EitherBackend, AGradeThatTheBackendMissedIsKeptAndSent) {
    // First the backend has no grade, then it has 3, which is lower than the 5 saved here. The
    // start with 1 after each shows that the higher grade arrived there.
    for (const int grade : {3, 5}) {
        Start("ann", grade);
        EXPECT_EQ(TheProfile().Grade, grade);
        Start("ann", 1);
        EXPECT_EQ(TheProfile().Grade, grade);
    }
}

TEST_P(EitherBackend, ABoughtStatueIsGivenSavedAndRemembered) {
    Start();
    const ShopTableData& statue = FirstGoods(ItemType::Card);
    const ShopTableData& box = FirstGoods(ItemType::Box);
    // With the price added to the first 100 gems, exactly 100 must be left after the purchase.
    TheProfile().AddGem(statue.Price);
    SaveTaken();
    EXPECT_THAT(Settle(), ElementsAre(Pair(NotifyAddCurrency, true)));
    std::vector<std::string> saves;
    bool buying = true;
    // Watches the order of the saves. Each must already see the price paid, or a game ended
    // between them could keep both the statue and its gems.
    subscriptions.On<std::string>(NotifySaveProfile, [&](const std::string& key) {
        // The purchase's number is saved as it is asked for.
        if (!buying || key == AccessKey::Backend) return;
        EXPECT_EQ(TheProfile().Gem(), 100) << "the price is paid before the save";
        saves.push_back(key);
    });
    // Two purchases that must fail, of goods not sold this way and at a price that is not the
    // shop's, and then the good one. None of the failures may take gems.
    network->PurchaseItem(box.ProductID, box.Price);
    network->PurchaseItem(statue.ProductID, statue.Price - 1);
    network->PurchaseItem(statue.ProductID, statue.Price);
    EXPECT_THAT(Settle(), ElementsAre(Pair(NotifyPurchaseItem, false), Pair(NotifyPurchaseItem, false),
                                      Pair(NotifyPurchaseItem, true)));
    EXPECT_THAT(TheProfile().CardUnlocked(), ElementsAre(statue.GoodsValue));
    EXPECT_EQ(TheProfile().CardDict().size(), 1U);
    EXPECT_THAT(saves, ElementsAre(AccessKey::Locks, AccessKey::Cards, AccessKey::Base));
    // The starts below save too, with other counts, and must not be checked by the handler.
    buying = false;
    const Notification queued = NotificationQueue::Instance().Pop().value();
    EXPECT_EQ(queued.name, NotifyUnlockedCard);
    EXPECT_EQ(queued.Data<int>(), statue.GoodsValue);

    Start();
    EXPECT_THAT(TheProfile().CardUnlocked(), ElementsAre(statue.GoodsValue));
    EXPECT_EQ(TheProfile().Gem(), 100);
}

TEST_P(EitherBackend, GemsChangedWhileTheBackendIsAwayReachItOnce) {
    Start();
    faults.Set(Fault::Down);
    TheProfile().AddGem(70);
    TheProfile().SubtractGem(9);
    SaveTaken();
    Settle();

    // The backend answers, but not yet to the changes: its count is not the player's.
    faults.Set(Fault::Down, {"apply-change"});
    Restart();
    EXPECT_EQ(TheProfile().Gem(), 161);
    // The changes arrive, and their answers are lost.
    faults.Set(Fault::Deaf, {"apply-change"});
    Restart();
    EXPECT_EQ(TheProfile().Gem(), 161);
    // The backend has counted the changes, but the client cannot know, so they stay marked as
    // being sent and go out again.
    EXPECT_TRUE(TheProfile().Dues.Sending);

    faults.Set(Fault::None);
    Restart();
    // The second sending must be recognized: counted twice, the 61 gems would make 222.
    EXPECT_EQ(TheProfile().Gem(), 161);
    EXPECT_FALSE(TheProfile().Dues.Sending);
    EXPECT_EQ(BackendCounts().gems, 161);
}

TEST_P(EitherBackend, AStatueBoughtInACallWhoseAnswerWasLostIsGivenOnce) {
    Start();
    const ShopTableData& statue = FirstGoods(ItemType::Card);
    TheProfile().AddGem(statue.Price);
    SaveTaken();
    faults.Set(Fault::Deaf, {"purchase-item"});
    network->PurchaseItem(statue.ProductID, statue.Price);
    EXPECT_THAT(Settle(), ElementsAre(Pair(NotifyAddCurrency, true), Pair(NotifyPurchaseItem, false)));
    // The lost answer leaves open whether the statue was sold. The client first saves that the
    // price is held, then lets the inventory decide.
    EXPECT_THAT(Save(), ElementsAre(Pair(NotifyGetInventory, true))) << "asked once the hold is saved";
    EXPECT_TRUE(TheProfile().IsUnlocked(statue.GoodsValue)) << "the inventory asked after it has the statue";

    faults.Set(Fault::None);
    // Two starts, because a statue or price booked again from the saved game would show only after
    // a reload.
    for (int start = 0; start < 2; ++start) {
        Restart();
        EXPECT_THAT(TheProfile().CardUnlocked(), ElementsAre(statue.GoodsValue));
        const auto cards = TheProfile().CardDict() | std::views::values;
        EXPECT_EQ(std::ranges::count(cards, statue.GoodsValue, &Card::Entry), 1);
        EXPECT_EQ(TheProfile().Gem(), 100);
    }
    // The lost answer is the one error; settling it later must log no other.
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("Backend: purchase-item: ")));
}

TEST_P(EitherBackend, ANewAccountIsFilledFromTheSavedGame) {
    // The store inside the game is damaged, in its header or past it, and set aside at the first start; or the device
    // id is lost.
    const std::vector<std::string_view> damages = GetParam() == Way::Embedded
                                                      ? std::vector<std::string_view>{"", "players", "tickets"}
                                                      : std::vector<std::string_view>{"device id"};
    int aside = 0;
    for (const std::string_view damage : damages) {
        const std::string device = GetParam() == Way::Embedded ? "ann" : "ann again";
        Start(GetParam() == Way::Embedded ? device : "ann");
        // Set in memory only and not told to the backend, so that just the saved game can fill the
        // new account. The gem added below is owed as a change, and must not be added again on top
        // of the fill: 4401, not 4402.
        TheProfile().SetGem(4400);
        TheProfile().Grade = 5;
        TheProfile().UserName = "Ann";
        GameData::Instance().LeaderboardScore = 120;
        TheProfile().AddGem(1);
        const Counts saved{4401, 120, 5, "Ann"};

        // The embedded store has to be closed before its file is damaged. The profile is still in
        // memory and is what Restart carries over.
        network.reset();
        if (GetParam() == Way::Embedded) test::Damage(folder.Path(), damage);
        EXPECT_THAT(Restart(device), Contains(Pair(NotifyGetInventory, true))) << damage;
        if (GetParam() == Way::Embedded) {
            // Each damaged store is set aside under the next number, 1 to 3 here, so that an
            // earlier one is not overwritten.
            EXPECT_TRUE(std::filesystem::exists(folder.Path() / fmt::format("backend.sqlite.damaged-{}", ++aside)));
            // Emptied after each round, or the message of the first would satisfy the later ones.
            EXPECT_THAT(std::exchange(log.errors, {}), Contains(HasSubstr("damaged"))) << damage;
        }
        Save();
        EXPECT_EQ(Here(), saved) << damage;
        EXPECT_EQ(BackendCounts(device), saved) << damage;
    }
}

TEST_P(EitherBackend, ASavedGameThatLogsInToTheAccountOfAnotherTakesItsCounts) {
    Start("folder a");
    TheProfile().AddGem(30);
    network->ChangeMedals(3);
    GameData::Instance().LeaderboardScore = 3;
    Save();
    const Saved a = Kept();
    Start("folder b");
    Save();
    const Saved b = Kept();
    // If both folders saved the same, the logins below would prove nothing.
    ASSERT_NE(a.at(AccessKey::Base), b.at(AccessKey::Base));

    // The device id of folder a is copied into folder b.
    Restart(b, "folder a");
    Save();
    // Begins from the old save again, as if the takeover had not reached the disk; the outcome
    // must be the same.
    Restart(b, "folder a");
    EXPECT_EQ(std::pair(TheProfile().Gem(), GameData::Instance().LeaderboardScore), std::pair(130, 3));
    // The rightful save comes back and finds its changes already counted: 130, not 160.
    Restart(a, "folder a");
    EXPECT_EQ(std::pair(TheProfile().Gem(), GameData::Instance().LeaderboardScore), std::pair(130, 3));
    const Counts backend = BackendCounts("folder a");
    EXPECT_EQ(std::pair(backend.gems, backend.medals), std::pair(130, 3));
}

TEST_P(EitherBackend, MedalsAreAddedToTheBackendsCount) {
    Start();
    network->UpdatePlayerStatistics(77);
    Settle();

    // The change goes out before the backend's count is known.
    faults.Set(Fault::Down, {"get-statistics"});
    Restart();
    TheProfile().WinStreak = 1;
    const int won = OpponentBucket::Win();
    // A win worth nothing would let the sums below hold even if the changes were lost.
    ASSERT_GT(won, 0);
    SaveTaken();
    EXPECT_THAT(Settle(), ElementsAre(Pair(NotifyUpdateStatistics, true)));

    faults.Set(Fault::None);
    Restart();
    EXPECT_EQ(GameData::Instance().LeaderboardScore, 77 + won);

    // The next change is made, but its answer is lost.
    faults.Set(Fault::Deaf, {"apply-change"});
    OpponentBucket::Win();
    SaveTaken();
    EXPECT_THAT(Settle(), ElementsAre(Pair(NotifyUpdateStatistics, false)));
    faults.Set(Fault::None);
    Restart();
    // The change is sent again at the restart and counts once, so two wins make 77 + 2 * won and
    // not three times won.
    EXPECT_EQ(GameData::Instance().LeaderboardScore, 77 + 2 * won);
    EXPECT_FALSE(TheProfile().Dues.Sending);
    EXPECT_EQ(BackendCounts().medals, 77 + 2 * won);
}

TEST_P(EitherBackend, ManyChangesMadeWhileTheBackendWasAwayCountOnceHoweverOftenTheirAnswersAreLost) {
    Start();
    faults.Set(Fault::Down, {"apply-change"});
    // Each change is saved on its own while none can be sent, so a long debt builds up across many
    // saves.
    for (int change = 0; change < 300; ++change) {
        TheProfile().AddGem(1);
        Save();
    }
    // The answers are lost at three starts, and then come.
    faults.Set(Fault::Deaf, {"apply-change"});
    for (int start = 0; start < 3; ++start) {
        // The debt goes out at each of these starts and the backend sees it several times. Only
        // the first sight may count, which gives 100 + 300.
        Restart();
        Save();
    }
    faults.Set(Fault::None);
    Restart();
    Save();
    EXPECT_EQ(TheProfile().Gem(), 400);
    EXPECT_FALSE(TheProfile().Dues.Sending);
    EXPECT_EQ(BackendCounts().gems, 400);
}

TEST_P(EitherBackend, ANewAccountIsFilledOnceWhicheverOfItsAnswersAreLost) {
    const struct {
        const char* what;
        // A case names the calls that fail in the first session of the new account; the sessions
        // after it run without that fault.
        Fault fault;
        std::set<std::string> operations;
        bool quitsAtLogin = false;
        bool asBefore = false;
    } cases[] = {
        {"the inventory's answer is lost", Fault::Deaf, {"get-inventory"}},
        {"the statistics' answer is lost", Fault::Deaf, {"get-statistics"}},
        {"the profile's answer is lost", Fault::Deaf, {"get-profile"}},
        {"the game quits right after the login", Fault::None, {}, true},
        {"the login's answer is lost", Fault::Deaf, {"login-custom"}},
        {"a server of before tells nothing of the account", Fault::None, {}, false, true},
    };
    for (const auto& [what, fault, operations, quitsAtLogin, asBefore] : cases) {
        {
            const std::scoped_lock lock(faults.mutex);
            // Set apart from the fault, because Set leaves it alone. It therefore holds for all
            // the starts of the case, the last count at the backend included.
            faults.asBefore = asBefore;
        }
        // A device of its own gives each case fresh accounts in the one store.
        const std::string device = fmt::format("ann at {}", what);
        Start(device);
        TheProfile().SetGem(4400);
        TheProfile().Grade = 5;
        TheProfile().UserName = "Ann";
        GameData::Instance().LeaderboardScore = 27;
        TheProfile().AddGem(1);
        const Counts saved = Here();

        // The device id is lost, which makes a new account.
        const std::string again = device + " again";
        faults.Set(fault, operations);
        // This session may fill the account without learning that it did. The next must then
        // finish or repeat the fill without doubling it, and the third shows that nothing moves
        // any more.
        Restart(again, quitsAtLogin);
        Save();
        faults.Set(Fault::None);
        Restart(again);
        Save();
        Restart(again);
        EXPECT_EQ(Here(), saved) << what;
        EXPECT_FALSE(TheProfile().Dues.Sending) << what << ": the fill was answered";
        EXPECT_EQ(BackendCounts(again), saved) << what;
    }
}

TEST_P(EitherBackend, AChangeThatFailedIsSentAgainAfterAPauseAndBeforeAPurchase) {
    Clock::Ticks now = Clock::SystemNow();
    // SetSource hands back the source in use before, which is put back at the end so that later
    // tests see real time. The new source refers to a local and must not outlive this test.
    const Clock::Source clock = Clock::SetSource([&now] { return now; });
    Start();
    const ShopTableData& statue = FirstGoods(ItemType::Card);
    // The gems come to 100 + 500 + 500, and something must be left over after the price.
    ASSERT_LT(statue.Price, 1100);

    faults.Set(Fault::Down, {"apply-change"});
    TheProfile().AddGem(500);
    EXPECT_THAT(Save(), ElementsAre(Pair(NotifyAddCurrency, false)));
    faults.Set(Fault::None);
    // One frame by hand, since Settle runs none while the change only waits. The backend is
    // reachable again, so it is the pause alone that holds the change back.
    network->Pump();
    EXPECT_THAT(Settle(), IsEmpty()) << "not before its pause";
    now += 2 * Clock::kSecond;
    network->Pump();
    EXPECT_THAT(Settle(), ElementsAre(Pair(NotifyAddCurrency, true)));

    faults.Set(Fault::Down, {"apply-change"});
    TheProfile().AddGem(500);
    EXPECT_THAT(Save(), ElementsAre(Pair(NotifyAddCurrency, false)));
    faults.Set(Fault::None);
    // The clock has not moved, so the pause is not over. The purchase sends the change ahead of
    // itself all the same, because the backend would otherwise judge the price by a balance 500
    // too low.
    network->PurchaseItem(statue.ProductID, statue.Price);
    EXPECT_THAT(Settle(), ElementsAre(Pair(NotifyAddCurrency, true), Pair(NotifyPurchaseItem, true)));
    EXPECT_EQ(TheProfile().Gem(), 1100 - statue.Price);
    EXPECT_EQ(BackendCounts().gems, 1100 - statue.Price);
    Clock::SetSource(clock);
}

TEST_P(EitherBackend, WhatIsEarnedAfterAFolderIsPutBackFromACopyCounts) {
    // The embedded backend is in the folder, and is put back with it.
    if (GetParam() == Way::Embedded) GTEST_SKIP();
    for (const bool answersLost : {false, true}) {
        const std::string device = answersLost ? "answers lost" : "answers come";
        Start(device);
        TheProfile().AddGem(10);
        Save();
        // The copy is taken at 110 gems. The run goes on to 130 and 160, so the backend has
        // counted changes that the copy knows nothing of.
        const Saved copy = Kept();
        TheProfile().AddGem(20);
        Save();
        Restart(device);
        TheProfile().AddGem(30);
        Save();
        ASSERT_EQ(BackendCounts(device).gems, 160);

        // The folder is behind the server: 110 here and 160 there. The 40 earned next must count
        // on top of 160, and not be taken for a change that was already made.
        Restart(copy, device);
        if (answersLost) faults.Set(Fault::Deaf, {"apply-change"});
        TheProfile().AddGem(40);
        Save();
        Save();
        // While the answers are lost the client cannot know the full count, so that round is
        // judged only by the starts that follow.
        if (!answersLost) {
            EXPECT_EQ(TheProfile().Gem(), 200) << "in the same run";
        }
        faults.Set(Fault::None);
        // The second start shows that the 40 gems are not added once more.
        for (int start = 0; start < 2; ++start) {
            Restart(device);
            Save();
            EXPECT_EQ(TheProfile().Gem(), 200) << device;
        }
        EXPECT_EQ(BackendCounts(device).gems, 200) << device;
    }
}

TEST_P(EitherBackend, AStatueIsBoughtAtTheFirstTapAfterAFolderIsPutBackPastPurchasesGivenUp) {
    const ShopTableData& statue = FirstGoods(ItemType::Card);
    Start();
    TheProfile().AddGem(statue.Price);
    Save();
    const Saved copy = Kept();
    // Three purchases whose answers never came, each given up by the inventory asked after it.
    for (int purchase = 0; purchase < 3; ++purchase) {
        // The purchase never arrives. The Save below, with the way open again, asks for the
        // inventory; the statue is not in it, so the purchase is given up and the price returns.
        faults.Set(Fault::Down, {"purchase-item"});
        network->PurchaseItem(statue.ProductID, statue.Price);
        Settle();
        faults.Set(Fault::None);
        Save();
    }
    ASSERT_FALSE(TheProfile().IsUnlocked(statue.GoodsValue));

    // The copy is older than the three purchases given up, while the backend has been told of
    // them. A new purchase must not be mistaken for one of those, or the first tap would fail.
    Restart(copy, "ann");
    network->PurchaseItem(statue.ProductID, statue.Price);
    EXPECT_THAT(Settle(), ElementsAre(Pair(NotifyPurchaseItem, true)));
    EXPECT_TRUE(TheProfile().IsUnlocked(statue.GoodsValue));
    EXPECT_EQ(TheProfile().Gem(), 100);
    EXPECT_EQ(BackendCounts().gems, 100);
    // Only the purchases that never arrived may be logged; the sale after the restart adds no
    // error of another kind.
    EXPECT_THAT(log.errors, testing::Each(StartsWith("Backend: purchase-item: ")));
}

TEST_P(EitherBackend, OnlyTheBackendsOwnRefusalLetsGemsGo) {
    Clock::Ticks now = Clock::SystemNow();
    const Clock::Source clock = Clock::SetSource([&now] { return now; });
    // Gives what stands in for the backend's answer, the gems changed and the gems that must
    // remain of the 100 at the start. NoAnswer here means that no fault is set and the backend
    // itself judges the change.
    const struct {
        const char* what;
        online::Status between;
        const char* says;
        std::string_view code;
        int gems;
        int kept;
    } cases[] = {
        {"a proxy answers 404", online::Status::NotFound, "not here", "", 500, 600},
        {"a proxy answers 413", online::Status::TooLarge, "too large", "", 500, 600},
        {"the backend's store is damaged", online::Status::ServiceUnavailable, "the store is damaged",
         online::RefusalCode::kStoreDamaged, -50, 50},
        {"the backend's balance is too low", online::Status::NoAnswer, "", "", -500, 100},
        {"a backend of before refuses for the balance", online::Status::Conflict, "the balance is too low", "", -500,
         100},
    };
    for (const auto& [what, between, says, code, gems, kept] : cases) {
        Start(what);
        if (between != online::Status::NoAnswer) {
            faults.Set(Fault::Between, {"apply-change"}, between, says, std::string(code));
        }
        // Let go, its gems never to be made.
        const bool refused = kept != 100 + gems;
        // The balance is set directly so that it can fall below zero, and the gems and 12 medals
        // are then owed in one change. A refusal for the gems must not cost the medals.
        TheProfile().SetGem(TheProfile().Gem() + gems);
        BackendLedger::Owe(gems, 12);
        GameData::Instance().LeaderboardScore += 12;
        Save();
        if (refused) {
            EXPECT_EQ(TheProfile().Gem(), kept) << what << ", at once";
        }
        // Sent again after each pause, until the answers come through; the medals of a refused change at once.
        for (int pause = 0; pause < 3; ++pause) {
            // A change not refused fails twice more and comes through at the third pause, so it
            // must survive repeated failures. After a refusal the way is cleared at the first
            // pause, for the medals that are left.
            if (pause == (refused ? 0 : 2)) faults.Set(Fault::None);
            now += Clock::kMinute;
            // The clock alone sends nothing; a frame has to notice that the pause is over.
            network->Pump();
            Settle();
        }
        EXPECT_EQ(std::pair(TheProfile().Gem(), GameData::Instance().LeaderboardScore), std::pair(kept, 12)) << what;
        Restart(what);
        EXPECT_EQ(std::pair(TheProfile().Gem(), GameData::Instance().LeaderboardScore), std::pair(kept, 12)) << what;
        const Counts backend = BackendCounts(what);
        EXPECT_EQ(std::pair(backend.gems, backend.medals), std::pair(kept, 12)) << what;
    }
    Clock::SetSource(clock);
}

TEST_P(EitherBackend, ARefusedPurchaseTakesTheBackendsBalanceAtOnce) {
    const ShopTableData& statue = FirstGoods(ItemType::Card);
    // The price must lie above the 10 gems that are really left and within the 540 that the phone
    // believes it has. Only then does the client let the purchase go and the backend refuse it.
    ASSERT_GT(statue.Price, 10);
    ASSERT_LE(statue.Price, 540);
    Start("phone");
    network->AddUsernamePassword("ann", "open sesame", "ann@example.org");
    TheProfile().AddGem(440);
    Save();
    const Saved phone = Kept();

    // Another device spends on the account.
    Start("desk");
    // The desk has an account of its own from its start; this moves it to the phone's, where it
    // then spends 530 of 540.
    network->LoginWithPassword("ann", "open sesame");
    Settle();
    Save();
    network->GetUserInventory();
    Settle();
    TheProfile().SubtractGem(530);
    Save();

    // Keeps the phone from learning of the spending, so that it goes on with its old count.
    faults.Set(Fault::Down, {"get-inventory"});
    Restart(phone, "phone");
    EXPECT_EQ(TheProfile().Gem(), 540);
    faults.Set(Fault::None);
    network->PurchaseItem(statue.ProductID, statue.Price);
    EXPECT_THAT(Settle(), ElementsAre(Pair(NotifyPurchaseItem, false)));
    // The refusal has to correct the balance by itself, with no restart and no inventory asked for
    // by the test.
    EXPECT_EQ(TheProfile().Gem(), 10) << "before anything else is bought";
    EXPECT_FALSE(TheProfile().IsUnlocked(statue.GoodsValue));
    EXPECT_EQ(BackendCounts("phone").gems, 10);
}

TEST_P(EitherBackend, APurchaseWhoseAnswerWasLostHoldsItsPriceUntilItsOutcomeIsKnown) {
    const ShopTableData& statue = FirstGoods(ItemType::Card);
    const ShopTableData& box = FirstGoods(ItemType::Box);
    // The purchase is made and its answer lost, or it never arrives; the inventory, asked after it, is lost too.
    for (const Fault fault : {Fault::Deaf, Fault::Down}) {
        const bool bought = fault == Fault::Deaf;
        const std::string device = bought ? "taken" : "never arrived";
        Start(device);
        TheProfile().AddGem(statue.Price);
        Save();
        // With the inventory lost as well, nothing in this session can tell whether the statue was
        // sold.
        faults.Set(fault, {"purchase-item", "get-inventory"});
        network->PurchaseItem(statue.ProductID, statue.Price);
        EXPECT_THAT(Settle(), ElementsAre(Pair(NotifyPurchaseItem, false)));
        EXPECT_THAT(Save(), ElementsAre(Pair(NotifyGetInventory, false)));
        EXPECT_EQ(TheProfile().Gem(), 100) << "the price is held";

        // The box is paid from what is left, however the purchase went.
        TheProfile().SubtractGem(box.Price);
        Save();
        faults.Set(Fault::None);
        Restart(device);
        // The first restart learns the outcome; the second shows that the price is not taken or
        // given back again.
        Restart(device);
        // A sale uses up the held price; a purchase that never arrived gives it back on top of
        // what the box left.
        const int left = 100 - box.Price + (bought ? 0 : statue.Price);
        EXPECT_EQ(TheProfile().Gem(), left);
        EXPECT_EQ(TheProfile().CardUnlocked(), bought ? std::vector{statue.GoodsValue} : std::vector<int>{});
        EXPECT_EQ(TheProfile().CardDict().size(), bought ? 1U : 0U);
        EXPECT_EQ(BackendCounts(device).gems, left);
    }
}

TEST_P(EitherBackend, APurchaseThatArrivesLateIsEitherSoldWithItsPriceKeptOrRefused) {
    const ShopTableData& statue = FirstGoods(ItemType::Card);
    for (const bool comesFirst : {true, false}) {
        const std::string device = comesFirst ? "before the inventory" : "after the inventory";
        Start(device);
        TheProfile().AddGem(statue.Price);
        Save();
        faults.Set(Fault::Late, {"purchase-item"});
        {
            const std::scoped_lock lock(faults.mutex);
            // The next call that gets through is the inventory asked for in Save. A purchase
            // delivered before it shows in its answer; one delivered after it meets a backend that
            // has already answered without the statue.
            faults.lateComesFirst = comesFirst;
        }
        network->PurchaseItem(statue.ProductID, statue.Price);
        Settle();
        faults.Set(Fault::None);
        Save();

        // Once the inventory has come without the statue, the client takes its price back. The
        // late purchase must then be refused, or the backend would charge for a statue the player
        // was told is not there.
        const int left = comesFirst ? 100 : 100 + statue.Price;
        EXPECT_EQ(TheProfile().IsUnlocked(statue.GoodsValue), comesFirst) << device;
        EXPECT_EQ(TheProfile().Gem(), left) << device;
        Restart(device);
        EXPECT_EQ(TheProfile().Gem(), left) << device;
        EXPECT_EQ(BackendCounts(device).gems, left) << device;
        EXPECT_EQ(TheProfile().IsUnlocked(statue.GoodsValue), comesFirst) << device << ", at the backend";
    }
}

TEST_P(EitherBackend, AGradeGoesOutOnceSavedAndOneRaisedByTheBackendOwesItsPromotion) {
    Start();
    TheProfile().GradeGates = 0xFF;
    // Without a promotion there would be no grade to send, and the empty reply below would prove
    // nothing.
    ASSERT_TRUE(TournamentData::Adjustment());
    EXPECT_THAT(Settle(), IsEmpty()) << "not before the save";
    EXPECT_THAT(Save(), ElementsAre(Pair(NotifyUpdateUserData, true)));
    EXPECT_THAT(Save(), IsEmpty()) << "once";

    // The save at the promotion was lost.
    Start();
    EXPECT_EQ(TheProfile().Grade, 2);
    EXPECT_EQ(TheProfile().PromotionOwed, 2);
    EXPECT_EQ(NotificationQueue::Instance().Pop().value().name, NotifyLadderUpgrade);
}

TEST_P(EitherBackend, EachDeviceOnAnAccountCountsItsOwnChanges) {
    Start("phone");
    network->AddUsernamePassword("ann", "open sesame", "ann@example.org");
    TheProfile().AddGem(4300);
    // Owed together with the 4300 gems, and sent by the one Save.
    network->ChangeMedals(10);
    Save();

    // Opened by the password, the account keeps what it has.
    Start("desk");
    // The account is not new, so it must not be filled from the desk's fresh profile; the 4400
    // gems and 10 medals below show that.
    network->LoginWithPassword("ann", "open sesame");
    Settle();
    Save();
    network->GetUserInventory();
    network->GetPlayerStatistics();
    Settle();
    EXPECT_EQ(TheProfile().Gem(), 4400);
    EXPECT_EQ(GameData::Instance().LeaderboardScore, 10);
    network->ChangeMedals(5);
    Save();

    // The game in memory is the desk's, so this start changes only the device id. The 5 medals
    // must be there once, neither missed nor added again: 15.
    Restart("phone");
    EXPECT_EQ(GameData::Instance().LeaderboardScore, 15);
    network->ChangeMedals(1);
    Save();
    // The single medal sent under the phone's id counts beside those of the desk: 10 + 5 + 1.
    EXPECT_EQ(BackendCounts("phone").gems, 4400);
    EXPECT_EQ(BackendCounts("phone").medals, 16);
}

TEST_P(EitherBackend, PlayersMeetEachOthersFormations) {
    Start("bob");
    network->UpdateUserTitleDisplayName("Bob");
    network->UpdateAvatarUrl("formation");
    network->UpdatePlayerStatistics(9);
    Settle();

    // The start clears the opponents and reads the board around ann, from which Bob's formation
    // becomes an opponent.
    Start("ann");
    EXPECT_THAT(LeaderboardData::Players, ElementsAre(testing::FieldsAre(testing::_, 1, "Bob", 9, "formation"),
                                                      testing::FieldsAre(TheProfile().UserTag, 2, testing::_, 0, "")));
    int players = 0;
    for (int i = 0; i < OpponentBucket::Count(); ++i)
        players += OpponentBucket::GetBall(i)->Type == OpponentType::Player;
    // Two players are on the board, but ann must not meet herself.
    EXPECT_EQ(players, 1);
    EXPECT_FALSE(OpponentBucket::NeedReload());
}

TEST_P(EitherBackend, APasswordOpensTheAccountOnAnotherDevice) {
    Start("phone");
    const std::string id = TheProfile().UserTag;
    network->AddUsernamePassword("ann", "open sesame", "ann@example.org");
    network->SendAccountRecoveryEmail("ann@example.org");
    // Neither adding a password nor asking for the recovery mail is announced.
    EXPECT_THAT(Settle(), IsEmpty());

    Start("desk");
    // A wrong password must leave the client able to log in with the next call.
    network->LoginWithPassword("ann", "open barley");
    network->LoginWithPassword("ann", "open sesame");
    network->GetPlayerProfile();
    EXPECT_THAT(Settle(),
                ElementsAre(Pair(NotifyLogin, false), Pair(NotifyLogin, true), Pair(NotifyGetPlayerProfile, true)));
    // The tag is that of the phone's account, not of the one the desk made at its start.
    EXPECT_EQ(TheProfile().UserTag, id);
    EXPECT_THAT(log.lines, ElementsAre("Backend: login-password: wrong user name or password (401)"));
}

TEST_F(Online, ADeadServerOrAnUnusableFolderIsOnlyAFailedCall) {
    // The server is a temporary that ends with this statement, so its address is left with nobody
    // listening.
    const std::string deadUrl = test::ServerProcess(folder.Path()).Url();
    // A file where the embedded backend expects a folder, so it cannot open a store there.
    WriteFile(folder.Path() / "a file", {});
    TheProfile().SetGem(7);

    for (const std::string& url : {deadUrl, std::string()}) {
        network.emplace(MakeBackendTransport(url, folder.Path() / "a file"), "ann");
        network->LoginWithCustomID();
        network->GetUserInventory();
        network->GetUserData(Backend_Grade);
        EXPECT_THAT(Settle(), ElementsAre(Pair(NotifyLogin, false), Pair(NotifyGetInventory, false),
                                          Pair(NotifyGetUserData, false)));
    }
    EXPECT_EQ(TheProfile().Gem(), 7);
    // Three calls in each of two rounds, with one error for each call and no crash. The 7 gems set
    // above are untouched.
    EXPECT_THAT(log.errors, testing::AllOf(testing::SizeIs(6), testing::Each(StartsWith("Backend: "))));
}

TEST_F(Online, NonsenseInAReplyIsLoggedAndIgnored) {
    for (const char* text : {"", "two", "-1", "99999999999"}) {
        // The four texts are tried as ads number and as grade, which makes the first 8 of the 13
        // errors counted below.
        BackendReplies::TakeAdsNumber({{{"Ads", text}}});
        EXPECT_EQ(BackendReplies::TakeGrade({{{"Grade", text}}}), std::nullopt);
    }
    // A number that parses but is beyond the grades is refused as well, and the grade stays 1.
    BackendReplies::TakeGrade({{{"Grade", "26"}}});
    BackendReplies::TakePurchase({{{"id", "statue"}}}, 5);
    // Two errors, one for the id 7 and one for the negative gems. The good id in the same reply is
    // still taken, so one bad entry does not spoil the rest.
    EXPECT_EQ(BackendReplies::TakeInventory({{{"id", "7"}, {"id", "1001"}}, {{"GM", -5}}}), std::nullopt);
    EXPECT_EQ(BackendReplies::TakeStatistics({{{"Medal", -5}}}), std::nullopt);

    // 8 from the loop, then 1 for the grade, 1 for the purchase, 2 for the inventory and 1 for the
    // statistics.
    EXPECT_EQ(log.errors.size(), 13U);
    EXPECT_EQ(TheProfile().Grade, 1);
    EXPECT_EQ(TheProfile().Gem(), 0);
    EXPECT_THAT(TheProfile().CardUnlocked(), ElementsAre(1001));
    EXPECT_EQ(GameData::Instance().AdsNumber, 0);
    EXPECT_EQ(GameData::Instance().LeaderboardScore, 0);
}

TEST_F(Online, TheSocialSignInFails) {
    SocialManager::Instance().Authenticate();
    EXPECT_FALSE(GameData::Instance().SocialAuthenticateSuccess);
    // The failure is only logged; nothing is queued for the player to see.
    EXPECT_EQ(NotificationQueue::Instance().Count(), 0);
    EXPECT_THAT(log.lines, ElementsAre("HandleAuthenticated: success = false"));
}

}  // namespace
}  // namespace plinth
