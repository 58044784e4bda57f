/*
 * Tests the service and its store within one process: a Caller hands its requests straight to
 * Service::Handle, with no network between. The Backend fixture gives each test a new folder, a
 * logged-in player and a clock that stands still until the test moves it, so waiting times are
 * exact. Some tests open the same folder as a Store and rewrite it in SQL, to make it look as
 * older layouts left it. The last ones use Store and Leaderboard directly, with threads, outside
 * programs and a full disk, to show what a reader sees and what a commit keeps.
 */
#include "online/service/service.h"

#include <algorithm>
#include <climits>
#include <future>
#include <numeric>
#include <random>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/files.h"
#include "online/harness/caller.h"
#include "online/secrets.h"
#include "online/service/leaderboard.h"
#include "support/full_disk.h"
#include "support/temporary_folder.h"

namespace plinth::online {
namespace {

using namespace std::chrono_literals;
using test::Caller;
using testing::ElementsAre;
using testing::Pair;

// A catalogue of two. Both items can be paid from the 100 gems of a new account, but not one after
// the other: after "cheap" at 30 there are 70 left, one short of "dear" at 71.
std::optional<CatalogueItem> FindItem(std::string_view id) {
    if (id == "cheap") return CatalogueItem{"7", 30};
    if (id == "dear") return CatalogueItem{"8", 71};
    return std::nullopt;
}

// The order of the members matters: the folder must exist before the service opens its store
// there, the clock before the service that reads it by reference, and the service before ann, who
// logs in through it. They go in the reverse order, so the store is closed before its folder is
// removed.
class Backend : public testing::Test {
protected:
    // Making a Caller logs it in, so this throws where the login is refused. The same id leads to
    // the same account, with a new ticket each time, and the address is the one that rations and
    // bars are counted by. The Caller refers to this fixture and must not outlive it.
    Caller Join(std::string customId, std::string address = {}) {
        return {[this](const Request& request) { return service.Handle(request); }, std::move(customId),
                std::move(address)};
    }

    /// The owners of accounts whose names the store keeps as these, as one of before would; `before` makes it that.
    std::vector<Caller> OwnersOfNamesKeptAs(const std::vector<std::string>& names, Sql before) {
        std::vector<Caller> owners;
        for (int owner = 0; owner < std::ssize(names); ++owner) {
            // Each owner comes from an address of its own, so that these logins and passwords use
            // up nothing of the ration that the test's other callers need.
            owners.push_back(Join(fmt::format("owner {}", owner), fmt::format("198.51.100.{}", owner)));
            owners.back().Call(AddUsernamePassword{fmt::format("name {}", owner), "open sesame", "o@example.org"});
        }
        {
            Store store(folder.Path());
            // The names are put in first and the script runs after them in the same transaction,
            // because a script may work from the new names, as one that copies them into another
            // column does.
            store.Transact([&] {
                for (int owner = 0; owner < std::ssize(names); ++owner) {
                    store.Run("UPDATE credentials SET username = ? WHERE username = ?", names[owner],
                              fmt::format("name {}", owner));
                }
                store.RunScript(before);
            });
        }
        // Opened for what opening does: it brings a store of an older layout up to the present
        // one. The fixture's service opened the folder before the change and would not do so
        // again.
        const Store upgraded(folder.Path());
        return owners;
    }

    TemporaryFolder folder;
    // Starts well after the epoch and moves when a test adds to it, never by itself.
    std::chrono::system_clock::time_point now{1000h};
    // A new account gets 100 of the currency GM, and Medal is the statistic that is ranked. The
    // numbers in the tests below build on that 100.
    Service service{folder.Path(), {"GM", 100, "Medal", FindItem}, [this] { return now; }};
    Caller ann = Join("ann's device");
};

// Sends and compares plain text where other tests use typed messages, so that a renamed field or
// another order of the fields shows. The balance goes from 100 to 105, 90 and, after the purchase
// at 30, 60.
TEST_F(Backend, SpeaksTheDocumentedJson) {
    // The field "later" is unknown to the service and must be passed over, so that newer clients
    // can send more than it knows.
    EXPECT_EQ(ann.Send("add-currency", R"({"code": "GM", "amount": 5, "later": []})").body, R"({"balance":105})");
    EXPECT_EQ(ann.Send("subtract-currency", R"({"code": "GM", "amount": 15})").body, R"({"balance":90})");
    EXPECT_EQ(ann.Send("purchase-item", R"({"itemId": "cheap", "code": "GM", "price": 30})").status, Status::Ok);
    EXPECT_EQ(ann.Send("get-inventory", "{}").body,
              R"({"currencies":{"GM":60},"items":[{"itemClass":"7","itemId":"cheap"}]})");
    EXPECT_EQ(ann.Send("update-statistic", R"({"name": "Medal", "value": 12})").body, "{}");
    EXPECT_EQ(ann.Send("get-leaderboard", R"({"name": "Medal", "max": 10})").body,
              R"({"rows":[{"avatarUrl":"","displayName":"","playerId":")" + ann.session.playerId +
                  R"(","position":0,"value":12}]})");
    EXPECT_EQ(ann.Send("send-recovery-email", R"({"email": "a@b.c"})").body, R"({"error":"not supported"})");
}

TEST_F(Backend, RefusesBadInputAndChangesNothing) {
    // Takes the amount as text and not as a number, because several cases hold what no int can:
    // fractions, strings and values beyond 64 bits with a sign.
    const auto amount = [](std::string_view text) { return fmt::format(R"({{"code": "GM", "amount": {}}})", text); };
    // The names below hold broken UTF-8, a zero character, control characters such as U+0085 and
    // U+009F, and U+202E and U+2066, which change the direction of writing and could make a name
    // show as another.
    const auto name = [](std::string_view text) { return fmt::format(R"({{"displayName": "{}"}})", text); };
    // 4294967297 would be 1 if cut to 32 bits, and 18446744073709551615 would be -1, so both show
    // whether the range is checked before the number is narrowed. 2147483548 is a good amount by
    // itself, but with the 100 held it makes one more than an int can hold, hence Conflict and not
    // BadRequest. Bodies with a zero byte are built with their length, since a string made from
    // the literal alone would end at that byte.
    const std::tuple<const char*, std::string, Status> cases[] = {
        {"add-currency", amount("-1"), Status::BadRequest},
        {"subtract-currency", amount("-2147483648"), Status::BadRequest},
        {"add-currency", amount("4294967297"), Status::BadRequest},
        {"add-currency", amount("18446744073709551615"), Status::BadRequest},
        {"add-currency", amount("1.5"), Status::BadRequest},
        {"add-currency", amount("\"1\""), Status::BadRequest},
        {"add-currency", amount("2147483548"), Status::Conflict},
        {"subtract-currency", amount("101"), Status::Conflict},
        {"add-currency", R"({"code": "XX", "amount": 1})", Status::BadRequest},
        {"add-currency", R"({"code": "GM"})", Status::BadRequest},
        {"get-inventory", "[]", Status::BadRequest},
        {"get-inventory", std::string(kMaxRequestBytes, '['), Status::BadRequest},
        {"get-inventory", "{}" + std::string(kMaxRequestBytes, ' '), Status::TooLarge},
        {"update-display-name", name("\xC3("), Status::BadRequest},
        {"update-display-name", name("a\\u0000b"), Status::BadRequest},
        {"update-display-name", name("a\\u0085b"), Status::BadRequest},
        {"update-display-name", name("a\xC2\x9F"), Status::BadRequest},
        {"update-display-name", name("\xE2\x80\xAEkcilc"), Status::BadRequest},
        {"update-display-name", name("a\\u2066b"), Status::BadRequest},
        {"get-inventory", std::string("{}\0garbage", 10), Status::BadRequest},
        {"update-display-name",
         std::string(R"({"displayName": "a"})"
                     "\0",
                     21),
         Status::BadRequest},
        {"update-display-name", name(std::string(49, 'n')), Status::BadRequest},
        {"update-avatar-url", Encode(UpdateAvatarUrl{std::string(1025, 'u')}), Status::BadRequest},
        {"update-user-data", Encode(UpdateUserData{"k", std::string(1025, 'v')}), Status::BadRequest},
        {"update-statistic", R"({"name": "Medal", "value": -1})", Status::BadRequest},
        {"update-statistic", R"({"name": "Other", "value": 1})", Status::BadRequest},
        {"get-leaderboard", R"({"name": "Medal", "max": -1})", Status::BadRequest},
        {"get-leaderboard-around", R"({"name": "Medal", "max": 101})", Status::BadRequest},
        {"get-profile", R"({"playerId": "' OR 1=1 --"})", Status::NotFound},
        {"login-custom", R"({"customId": ""})", Status::BadRequest},
        {"drop-tables", "{}", Status::NotFound},
    };
    // Joins the answers that show inventory, user data and ranking, so one comparison finds a
    // change in whichever of them a refused request touched.
    const auto state = [&] {
        return ann.Send("get-inventory", "{}").body + ann.Send("get-user-data", "{}").body +
               ann.Send("get-leaderboard", R"({"name": "Medal", "max": 10})").body;
    };

    const std::string before = state();
    for (const auto& [operation, body, status] : cases) {
        // Carries on after a mismatch, and shows no more than 60 characters of the body, as some
        // bodies are as long as a request may be.
        EXPECT_EQ(ann.Send(operation, body).status, status) << operation << ' ' << body.substr(0, 60);
    }
    EXPECT_EQ(state(), before);
    // U+200F, which marks right-to-left writing, is allowed where the characters that override
    // direction are not: real names need it.
    EXPECT_EQ(ann.Call(UpdateDisplayName{"Zoë\u200F 青石"}).displayName, "Zoë\u200F 青石") << "letters of any script";
}

TEST_F(Backend, SellsAnItemOnceAndOnlyAtItsPrice) {
    // One gem below the price is refused like one above would be: the price sent must equal the
    // catalogue's, so a client with old prices never pays an amount it did not show.
    EXPECT_EQ(ann.Try(PurchaseItem{"cheap", "GM", 29}), Status::Conflict);
    EXPECT_EQ(ann.Try(PurchaseItem{"unknown", "GM", 0}), Status::NotFound);
    EXPECT_EQ(ann.Call(PurchaseItem{"cheap", "GM", 30}).items.at(0).itemClass, "7");
    EXPECT_EQ(ann.Try(PurchaseItem{"cheap", "GM", 30}), Status::Conflict);
    // The price is right this time, but 70 gems are left and 71 are needed.
    EXPECT_EQ(ann.Try(PurchaseItem{"dear", "GM", 71}), Status::Conflict);

    EXPECT_EQ(ann.Gems(), 70);
    EXPECT_EQ(ann.Call(GetInventory{}).items.size(), 1U);
}

TEST_F(Backend, NamesTheRefusalsThatACallerTellsApartAndNeverSellsAPurchaseGivenUp) {
    // Returns the body and not the status, since the codes in it are what tells refusals with the
    // same status apart.
    const auto refusal = [&](const PurchaseItem& purchase) {
        return ann.Send(PurchaseItem::kOperation, Encode(purchase)).body;
    };
    // Leaves 50 gems, enough for "cheap" but not for "dear", and the refusal then reports that
    // same balance.
    ann.Call(SubtractCurrency{{"GM", 50}});
    EXPECT_EQ(refusal({"dear", "GM", 71}),
              R"({"balance":50,"code":"balance-too-low","error":"the balance is too low"})");
    EXPECT_EQ(refusal({"cheap", "GM", 29}), R"({"code":"wrong-price","error":"the price is not the catalogue's"})");
    EXPECT_EQ(refusal({"unknown", "GM", 0}), R"({"code":"no-such-item","error":"the catalogue has no such item"})");

    // The inventory gives up the phone's second purchase, and those before it, before it answers.
    EXPECT_TRUE(ann.Call(GetInventory{"phone", 2}).items.empty());
    // Names the highest purchase given up, 2, and so is the same answer for an attempt at 1 as for
    // one at 2.
    const std::string givenUp = R"({"code":"purchase-void","error":"the purchase was given up","purchase":2})";
    EXPECT_EQ(refusal({"cheap", "GM", 30, "phone", 2}), givenUp);
    EXPECT_EQ(refusal({"cheap", "GM", 30, "phone", 1}), givenUp);
    // Asking with a lower number must not move the mark back from 2 to 1, or purchase 2 could be
    // sold after all.
    EXPECT_EQ(ann.Call(GetInventory{"phone", 1}).items.size(), 0U);
    EXPECT_EQ(refusal({"cheap", "GM", 30, "phone", 2}), givenUp) << "given up once, for good";
    // The mark belongs to the phone, so the desk may buy under its own number 1.
    EXPECT_EQ(ann.Try(PurchaseItem{"cheap", "GM", 30, "desk", 1}), Status::Ok);
    // Number 3 is past the mark and is judged like a new purchase, which finds the item owned
    // through the desk.
    EXPECT_EQ(refusal({"cheap", "GM", 30, "phone", 3}), R"({"code":"owned","error":"the item is owned already"})");
    // 100 less 50 taken off and 30 for the one sale.
    EXPECT_EQ(ann.Gems(), 20);
}

// Eight threads make 160 attempts to take one gem, for which there are 100. Between them come
// withdrawals of 101, which can never succeed. If undoing one of these also undid a neighbour's
// work, the number granted and the balance would no longer agree.
TEST_F(Backend, ARefusalUndoesNothingOfTheCallsBesideIt) {
    std::atomic<int> granted = 0;
    std::vector<std::jthread> callers(8);
    for (std::jthread& caller : callers) {
        caller = std::jthread([&] {
            for (int i = 0; i < 20; ++i) {
                granted += ann.Try(SubtractCurrency{{"GM", 1}}) == Status::Ok;
                EXPECT_EQ(ann.Try(SubtractCurrency{{"GM", 101}}), Status::Conflict);
            }
        });
    }
    // Destroying the threads joins them, so both numbers below are final.
    callers.clear();

    EXPECT_EQ(granted, 100);
    EXPECT_EQ(ann.Gems(), 0);
}

// Relies on the player having a score: without a first statistic, at() throws and the test fails
// there.
int Medals(const Caller& caller) { return caller.Call(GetStatistics{}).statistics.at(0).value; }

TEST_F(Backend, MakesEachNumberedChangeOnceHoweverOftenAndInWhateverOrderItComes) {
    // More than a window of remembered changes would hold, each sent again, out of order, twice.
    constexpr int kChanges = 300;
    std::vector<int> order(kChanges);
    std::iota(order.begin(), order.end(), 1);
    // Sends the 300 changes in order, each for one gem and two medals, which gives 400 gems and
    // 600 medals.
    for (const int sequence : order) ann.Call(ApplyChange{"phone", sequence, 1, 2});
    // A fixed seed makes the shuffles the same on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 2; ++round) {
        std::ranges::shuffle(order, random);
        for (const int sequence : order) {
            // A change sent again is answered with the present totals and not refused, so a client
            // that lost the answer can go on from this one.
            const ApplyChange::Reply counts = ann.Call(ApplyChange{"phone", sequence, 1, 2});
            ASSERT_EQ(counts.balance, 100 + kChanges);
            ASSERT_EQ(counts.medals, 2 * kChanges);
        }
    }
    // Another saved game of the account numbers its own.
    EXPECT_EQ(ann.Call(ApplyChange{"desk", 1, 5, -1}).balance, 405);
    // The desk's one change took a medal off the 600.
    EXPECT_EQ(Medals(ann), 599);

    // Refused as a whole, and the number is not used up.
    EXPECT_EQ(ann.Try(ApplyChange{"desk", 2, -406, 7}), Status::Conflict);
    // 405 and INT_MAX together would not fit an int, so this is refused as well, again with its 7
    // medals left uncounted.
    EXPECT_EQ(ann.Try(ApplyChange{"desk", 2, INT_MAX, 7}), Status::Conflict);
    // Numbers begin at 1, and the next line shows that a change must name the saved game it comes
    // from. Both are bad requests and no conflicts, as no state could make them right.
    EXPECT_EQ(ann.Try(ApplyChange{"desk", 0, 1, 0}), Status::BadRequest);
    EXPECT_EQ(ann.Try(ApplyChange{"", 3, 1, 0}), Status::BadRequest);
    EXPECT_EQ(ann.Gems(), 405);
    // Number 2 was refused twice above and still counts as new. 599 medals less 10,000 stop at 0,
    // and the change is made, not refused.
    EXPECT_EQ(ann.Call(ApplyChange{"desk", 2, 0, -10000}).medals, 0) << "a score never goes below 0";

    // Clients that name their changes are served as before.
    for (int round = 0; round < 2; ++round) EXPECT_EQ(ann.Call(AddCurrency{{"GM", 3, "old"}}).balance, 408);
}

// A number alone cannot tell whether the change made under it was this one, for instance when a
// saved game was put back from a copy and counts on from an older number. The token names the
// change itself, and the answer gives the number and token of the last change made.
TEST_F(Backend, TellsTheChangeItMadeUnderANumberFromAnotherUnderIt) {
    // Sets the state that the cases start from: 110 gems, number 2, token "ten".
    ann.Call(ApplyChange{"phone", 2, 10, 1, "ten"});
    // The cases build on one another, so their order counts. The first five must change nothing:
    // "ten" is recognised even under number 3, and numbers 1 and 2 are passed. Then 40 under
    // number 3 gives 150, and 5 under number 4 gives 155 with an empty token.
    const struct {
        const char* what;
        ApplyChange change;
        int balance;
        int sequence;
        const char* token;
    } cases[] = {
        {"the same, sent again", {"phone", 2, 10, 1, "ten"}, 110, 2, "ten"},
        {"the same under a number of its own", {"phone", 3, 10, 1, "ten"}, 110, 2, "ten"},
        {"another under a number passed", {"phone", 1, 40, 0, "forty"}, 110, 2, "ten"},
        {"another under the last number", {"phone", 2, 40, 0, "forty"}, 110, 2, "ten"},
        {"one of before, without a token", {"phone", 2, 40, 0, ""}, 110, 2, "ten"},
        {"another under the next number", {"phone", 3, 40, 0, "forty"}, 150, 3, "forty"},
        {"one of before, under the next", {"phone", 4, 5, 0, ""}, 155, 4, ""},
    };
    for (const auto& [what, change, balance, sequence, token] : cases) {
        const ApplyChange::Reply reply = ann.Call(change);
        // Compared as one tuple, because balance, number and token have to describe the same
        // change.
        EXPECT_EQ(std::tuple(reply.balance, reply.sequence, reply.token), std::tuple(balance, sequence, token)) << what;
        EXPECT_EQ(std::pair(reply.askedSequence, reply.askedToken), std::pair(change.sequence, change.token))
            << what << ": the answer names the change that it answers";
    }
}

// The login reports 0 for an account in which nothing was made and 1 otherwise. Giving up a
// purchase leaves a mark in the store and still counts as nothing, while a numbered change of no
// gems and no medals counts.
TEST_F(Backend, TellsALoginWhetherAnythingHasBeenMadeInTheAccount) {
    const struct {
        const char* what;
        std::function<void(const Caller&)> make;
        int changed;
    } cases[] = {
        {"nothing", [](const Caller&) {}, 0},
        {"a purchase given up",
         [](const Caller& c) {
             c.Call(GetInventory{"phone", 1});
         },
         0},
        {"a numbered change",
         [](const Caller& c) {
             c.Call(ApplyChange{"phone", 1, 0, 0, "t"});
         },
         1},
        {"a named change",
         [](const Caller& c) {
             c.Call(AddCurrency{{"GM", 1, "named"}});
         },
         1},
        {"a purchase",
         [](const Caller& c) {
             c.Call(PurchaseItem{"cheap", "GM", 30});
         },
         1},
    };
    for (const auto& [what, make, changed] : cases) {
        // The text of the case serves as the device id, so every case has an account to itself.
        const Caller first = Join(what);
        EXPECT_EQ(first.session.changed, 0) << what << ", when made";
        make(first);
        // Logs in a second time with the same id, since the flag is told at login and the first
        // session still holds the old one.
        EXPECT_EQ(Join(what).session.changed, changed) << what;
    }
}

// The bound is 256 saved games. A saved game that is seen again moves to the back of the queue, so
// the test has to mind which ones it asks about, and when.
TEST_F(Backend, MakesTheChangesOfEverySavedGameAndForgetsTheOneSeenLeastLatelyBeyondItsBound) {
    const auto other = [](int number) { return fmt::format("other {}", number); };
    // Sends number 1 again. A saved game still remembered leaves the balance as it is, and one
    // that was forgotten adds a gem, so the balance tells which it was. The call also counts as
    // seeing the device.
    const auto sentAgain = [&](const std::string& device) { return ann.Call(ApplyChange{device, 1, 1, 0}).balance; };
    EXPECT_EQ(ann.Call(ApplyChange{"first", 1, 10, 1}).balance, 110);
    // 255 others and the first make 256. The balance rises from 110 to 365.
    for (int number = 0; number < 255; ++number) ann.Call(ApplyChange{other(number), 1, 1, 0});
    EXPECT_EQ(sentAgain("first"), 365) << "sent again after 255 others, at the bound";

    // The 257th saved game is made room for: the first was seen after "other 0", so "other 0" gives way.
    EXPECT_EQ(ann.Call(ApplyChange{"new", 1, 1, 0}).balance, 366);
    EXPECT_EQ(ann.Try(GetInventory{"a buyer", 1}), Status::Ok) << "a 258th, by the inventory, in place of other 1";
    EXPECT_EQ(sentAgain("first"), 366);
    // Starts at 2 because 0 and 1 have given way by now. Asking for either would take it in as
    // new, add a gem and push out yet another.
    for (int number = 2; number < 255; ++number) ASSERT_EQ(sentAgain(other(number)), 366) << other(number);
    EXPECT_EQ(sentAgain("new"), 366);
    // The inventory made this saved game known but used no change number, so its first change is
    // new and raises the balance to 367.
    EXPECT_EQ(ann.Call(ApplyChange{"a buyer", 1, 1, 0}).balance, 367);
    // Forgotten, it takes the change that it sends again for new: the one case in which a change counts twice.
    EXPECT_EQ(sentAgain(other(0)), 368);
}

// Four more than are remembered. Being forgotten does no harm to a saved game that does not send a
// change again, so all 260 gems are added to the 100.
TEST_F(Backend, Makes260SavedGamesOfOnePlayerEachEarningOne) {
    for (int number = 0; number < 260; ++number) {
        ASSERT_EQ(ann.Try(ApplyChange{fmt::format("saved game {}", number), 1, 1, 0}), Status::Ok) << number;
    }
    EXPECT_EQ(ann.Gems(), 360);
}

/// A new ticket is kept after the last one given, so that new tickets fill one page of the index rather than a page
/// each; tickets kept as before, by their digest alone, are still taken.
TEST(Store, KeepsNewTicketsInOrderAndTakesThoseOfBefore) {
    const TemporaryFolder folder;
    const auto now = [] { return std::chrono::system_clock::time_point{}; };
    // The handler keeps a reference to the service, which therefore has to stay in place for as
    // long as the Caller is used.
    const auto serve = [&](Service& service) {
        return [&service](const Request& request) { return service.Handle(request); };
    };
    {
        Service service(folder.Path(), {"GM", 100, "Medal", FindItem}, now);
        // 50 logins on 20 devices: 20 is as many accounts as one address may make at once, and no
        // device logs in more than three times, so no ticket is pushed out.
        for (int device = 0; device < 50; ++device) Caller(serve(service), fmt::format("device {}", device % 20));
    }
    // Kept in the clear here, because the store gets its digest alone and the test has to present
    // the original later.
    const std::string before = RandomHex(32);
    {
        Store store(folder.Path());
        store.Transact([&] {
            std::vector<std::string> keys;
            for (Rows rows = store.Query("SELECT hash FROM tickets ORDER BY serial"); rows.Next();) {
                keys.push_back(rows.Text(0));
            }
            EXPECT_EQ(keys.size(), 50U);
            // Looks for a neighbour that does not rise. Finding none means that the keys, read in
            // the order in which they were given, grow strictly.
            EXPECT_TRUE(std::ranges::adjacent_find(keys, std::greater_equal()) == keys.end());
            // Writes a row as it was kept before, without the part that puts new tickets in order.
            store.Run("INSERT INTO tickets (hash, player) VALUES (?, 1)", Digest(before));
        });
    }
    Service service(folder.Path(), {"GM", 100, "Medal", FindItem}, now);
    Caller ann(serve(service), "device 0");
    const std::string given = ann.session.ticket;
    // The last two cases take a new ticket apart at its first 14 characters. That beginning before
    // an old ticket is refused, and so is the rest without its beginning, so neither way of
    // keeping tickets accepts a mixture.
    for (const auto& [ticket, status] : std::initializer_list<std::pair<std::string, Status>>{
             {given, Status::Ok},
             {before, Status::Ok},
             {given.substr(0, 14) + before, Status::Unauthorized},
             {given.substr(14), Status::Unauthorized},
         }) {
        ann.session.ticket = ticket;
        EXPECT_EQ(ann.Try(GetInventory{}), status) << ticket;
    }
}

TEST(Store, TakesAStoreOfTheLastLayoutAsItIs) {
    const TemporaryFolder folder;
    const auto now = [] { return std::chrono::system_clock::time_point{}; };
    const std::string customId = "ann's device";
    {
        Service service(folder.Path(), {"GM", 100, "Medal", FindItem}, now);
        const Caller ann([&](const Request& request) { return service.Handle(request); }, customId);
        // Raises the balance to 103 under the name "one", which has to be remembered across the
        // change of layout.
        ann.Call(AddCurrency{{"GM", 3, "one"}});
    }
    {
        Store store(folder.Path());
        // Takes away the table and sets the layout number back to 2, so that the next opening
        // finds a store that needs bringing up to date.
        store.Transact([&] { store.RunScript("DROP TABLE devices; PRAGMA user_version = 2;"); });
    }
    Service service(folder.Path(), {"GM", 100, "Medal", FindItem}, now);
    const Caller ann([&](const Request& request) { return service.Handle(request); }, customId);
    // Still 103: the named change was known and not made again. The next line needs the table that
    // was dropped, and so shows that the opening made it.
    EXPECT_EQ(ann.Call(AddCurrency{{"GM", 3, "one"}}).balance, 103);
    EXPECT_EQ(ann.Call(ApplyChange{"phone", 1, 4, 0}).balance, 107);
}

TEST_F(Backend, ATicketChangesOnlyItsOwnPlayer) {
    Caller bob = Join("bob's device");
    // The body names ann as the player. The key must go to bob all the same, because the ticket
    // decides who is written to, and the lines below find it under bob and not under ann.
    bob.Send("update-user-data",
             fmt::format(R"({{"playerId": "{}", "key": "k", "value": "v"}})", ann.session.playerId));
    bob.Call(SubtractCurrency{{"GM", 100}});

    EXPECT_EQ(ann.Gems(), 100);
    EXPECT_TRUE(ann.Call(GetUserData{}).data.empty());
    // Reading another player's data by id is allowed; what the ticket guards here is writing.
    EXPECT_THAT(ann.Call(GetUserData{bob.session.playerId, {"k"}}).data, ElementsAre(Pair("k", "v")));

    // An empty ticket, a player id, which others can see, and a good ticket with one character too
    // many.
    for (const std::string& forged : {std::string(), ann.session.playerId, ann.session.ticket + "0"}) {
        bob.session.ticket = forged;
        EXPECT_EQ(bob.Try(GetInventory{}), Status::Unauthorized);
        EXPECT_EQ(bob.Try(AddUsernamePassword{"bob", "secret", "b@b.c"}), Status::Unauthorized);
    }
}

TEST_F(Backend, BoundsWhatOnePlayerCanStore) {
    // 32 keys are as many as one player may have. A further key is refused even with an empty
    // value, while writing to a key that exists needs no room and goes through.
    for (int key = 0; key < 32; ++key) ann.Call(UpdateUserData{std::to_string(key), "old"});
    EXPECT_EQ(ann.Try(UpdateUserData{"one more", ""}), Status::Conflict);
    EXPECT_EQ(ann.Try(UpdateUserData{"0", "new"}), Status::Ok);
    EXPECT_EQ(ann.Call(GetUserData{}).data.size(), 32U);

    // With the login of the fixture these make eight tickets, as many as a player may hold, so the
    // first is still good. The ninth login pushes it out, and ann, who still uses it, is turned
    // away.
    for (int login = 0; login < 7; ++login) EXPECT_EQ(Join("ann's device").session.playerId, ann.session.playerId);
    EXPECT_EQ(ann.Try(GetInventory{}), Status::Ok);
    Join("ann's device");
    EXPECT_EQ(ann.Try(GetInventory{}), Status::Unauthorized);
}

TEST_F(Backend, SlowsDownWrongPasswordsFromTheirAddressOnly) {
    ann.Call(AddUsernamePassword{"Ann", "open sesame", "ann@example.org"});
    // The name differs from ann's in case alone and is therefore taken.
    EXPECT_EQ(Join("bob's device").Try(AddUsernamePassword{"ANN", "whatever", "b@b.c"}), Status::Conflict);
    const Caller stranger = Join("stranger's device", "203.0.113.9");
    const LoginPassword right{"ann", "open sesame"};
    const LoginPassword wrong{"ann", "open barley"};

    // Three slips are answered as such and bar the next attempt, even with the right password. Ann
    // has another address, so her login passes at the same moment.
    for (int slip = 0; slip < 3; ++slip) EXPECT_EQ(stranger.Try(wrong), Status::Unauthorized);
    EXPECT_EQ(stranger.Try(right), Status::TooManyRequests);
    EXPECT_EQ(ann.Call(right).playerId, ann.session.playerId) << "the owner is not barred by the stranger";

    for (int slip = 0; slip < 3; ++slip) EXPECT_EQ(ann.Try(wrong), Status::Unauthorized);
    EXPECT_EQ(ann.Try(right), Status::TooManyRequests);
    // The third slip bars for two seconds, so a fourth try is let in now. It is wrong too and bars
    // for longer: three seconds later the right password is still refused, and one second after
    // that it is accepted.
    now += 2s;
    EXPECT_EQ(ann.Try(wrong), Status::Unauthorized);
    now += 3s;
    EXPECT_EQ(ann.Try(right), Status::TooManyRequests);
    now += 1s;
    EXPECT_EQ(ann.Call(right).playerId, ann.session.playerId);
    // Were the earlier slips still counted, this one would be met by a longer bar; it is answered
    // as a first one.
    EXPECT_EQ(ann.Try(wrong), Status::Unauthorized) << "success clears the count";
}

TEST_F(Backend, CountsAWrongPasswordFromWhenItsCheckIsAdmitted) {
    ann.Call(AddUsernamePassword{"Ann", "open sesame", "ann@example.org"});
    const Caller stranger = Join("stranger's device", "203.0.113.9");
    const LoginPassword wrong{"ann", "open barley"};

    // Two slips, one short of what bars the name for this address.
    for (int slip = 0; slip < 2; ++slip) EXPECT_EQ(stranger.Try(wrong), Status::Unauthorized);
    // Eight guesses at other names use up the rest of the ten passwords that an address may try,
    // without touching the count for ann.
    for (int guess = 0; guess < 8; ++guess) stranger.Try(LoginPassword{fmt::format("name {}", guess), "a guess"});
    // These are turned away before the password is looked at, so they must not count as slips. If
    // they did, seven would stand against the name and not two.
    for (int refused = 0; refused < 5; ++refused) {
        EXPECT_EQ(stranger.Try(wrong), Status::TooManyRequests) << "the address has no passwords left";
    }
    // Long enough for the address to be given another password to try.
    now += 30s;
    EXPECT_EQ(stranger.Try(wrong), Status::Unauthorized) << "only the third wrong password, which bars for 2 s";
}

TEST_F(Backend, UserNamesIgnoreCaseInEveryScript) {
    ann.Call(AddUsernamePassword{"Émile", "open sesame", "e@example.org"});
    EXPECT_EQ(Join("bob's device").Try(AddUsernamePassword{"éMILE", "whatever", "b@b.c"}), Status::Conflict);
    EXPECT_EQ(ann.Call(LoginPassword{"ÉMILE", "open sesame"}).playerId, ann.session.playerId);

    // As a name was kept before it was kept in one case.
    Store store(folder.Path());
    // Writes the name past the service, in mixed case, as no new name would be kept.
    store.Transact([&] { store.Run("UPDATE credentials SET username = 'ÉmilE'"); });
    // The login must also look for the name just as it was typed, since its form in one case is
    // not what the store holds here.
    EXPECT_EQ(ann.Call(LoginPassword{"ÉmilE", "open sesame"}).playerId, ann.session.playerId);
}

TEST_F(Backend, UserNamesAreOneWhateverTheirCaseOrCompositionAndShowAllTheyHold) {
    // A new name that holds what shows nothing is refused for that, before it is compared.
    const std::vector<std::tuple<std::string, std::string, Status>> sameNames{
        {"STRAẞE", "straße", Status::Conflict},
        {"\u00C9vi", "E\u0301vi", Status::Conflict},
        {"abcd", "ab\u200Bcd", Status::BadRequest},
        {"ＡＢＣ", "abc", Status::Conflict}};
    // The first name of each pair is added by an owner with an address of its own, and ann then
    // tries the second, which must meet the first or be refused for what it hides.
    for (int owner = 0; owner < std::ssize(sameNames); ++owner) {
        const auto& [first, second, added] = sameNames[owner];
        const Caller caller = Join(fmt::format("owner {}", owner), fmt::format("198.51.100.{}", owner));
        caller.Call(AddUsernamePassword{first, "open sesame", "o@example.org"});
        EXPECT_EQ(ann.Try(AddUsernamePassword{second, "whatever", "a@b.c"}), added) << second;
        // The login accepts the second form in all four cases, even the one with a hidden
        // character that may not be added as a name.
        EXPECT_EQ(caller.Call(LoginPassword{second, "open sesame"}).playerId, caller.session.playerId) << second;
    }
    // Characters that take no space, marks with no letter to stand on, and blanks that do not
    // count as spaces: a name made with them would look like another name or like nothing.
    for (const std::string invisible : {"ab\u200Bcde", "ab\u2060cde", "ab\u00ADcde", "\u3164xyz", "\u0301\u0301\u0301",
                                        "\u0300\u0300\u0300", "\uFFFC\uFFFC\uFFFC", "\u2800\u2800\u2800"}) {
        EXPECT_EQ(ann.Try(AddUsernamePassword{invisible, "open sesame", "a@b.c"}), Status::BadRequest) << invisible;
    }
}

TEST_F(Backend, UserNamesThatLookAlikeAreOneAndNoneBeginsOrEndsWithABlank) {
    // The counter gives each owner a device and an address of its own, so that the ration for one
    // address is not what stops a name.
    for (int owner = 0; const char* name : {"abcd", "zed", "paypal", "lamb", "google", "ab cd", "marie"}) {
        Join(fmt::format("owner {}", owner), fmt::format("198.51.100.{}", owner))
            .Call(AddUsernamePassword{name, "open sesame", "o@example.org"});
        ++owner;
    }
    const std::pair<std::string, Status> tries[] = {
        {"p\u0430ypal", Status::Conflict},
        {"PAYPA1", Status::Conflict},
        {"z\u0435d", Status::Conflict},
        {"abcd ", Status::BadRequest},
        {" abcd", Status::BadRequest},
        {"abcd\u00A0", Status::BadRequest},
        {"abcd\u3000", Status::BadRequest},
        {"zed\u2800", Status::BadRequest},
        {"z\u2800ed", Status::BadRequest},
        // A capital I looks like an l, but is folded to an i.
        {"Iamb", Status::Conflict},
        {"googIe", Status::Conflict},
        {"paypaI", Status::Conflict},
        {"ab  cd", Status::Conflict},
        {"ab \u3000cd", Status::Conflict},
        {"marie\u0323", Status::Conflict},
        {"m\u00E0rie", Status::Conflict},
    };
    for (const auto& [name, status] : tries) {
        EXPECT_EQ(ann.Try(AddUsernamePassword{name, "whatever", "a@b.c"}), status) << name;
    }
    // Looking alike bars a new name but opens no account: unlike another case or composition, a
    // look-alike is a different name at login.
    EXPECT_EQ(ann.Try(LoginPassword{"p\u0430ypal", "open sesame"}), Status::Unauthorized) << "a look-alike is no key";
    // The blank stands elsewhere than in "ab cd", and that can be seen, so the two are different
    // names.
    EXPECT_EQ(ann.Try(AddUsernamePassword{"abc d", "whatever", "a@b.c"}), Status::Ok) << "a blank within shows";
}

TEST_F(Backend, AUserNameWrittenWithACapitalIHoldsTheOneWithAnLThatComesAfterIt) {
    const std::pair<const char*, const char*> pairs[] = {
        {"Iamb", "lamb"}, {"googIe", "google"}, {"paypaI", "PAYPAL"}, {"Ilama", "llama"}};
    for (int owner = 0; owner < std::ssize(pairs); ++owner) {
        const auto& [kept, lookAlike] = pairs[owner];
        Join(fmt::format("owner {}", owner), fmt::format("198.51.100.{}", owner))
            .Call(AddUsernamePassword{kept, "open sesame", "o@example.org"});
        EXPECT_EQ(ann.Try(AddUsernamePassword{lookAlike, "whatever", "a@b.c"}), Status::Conflict) << lookAlike;
    }
}

TEST_F(Backend, UserNamesKeptBeforeBlanksAndMarksWereLeftOutOfTheirSkeletonsHoldTheirLookAlikes) {
    // The two blanks and the dotted letter U+1EB9 are what the newer comparison drops, giving "ab
    // cd" and "marie".
    const std::vector<std::string> keptAs{"ab  cd", "mari\u1EB9"};
    // The script makes each skeleton a plain copy of the name and sets the layout number to 6, so
    // that the next opening has to work the skeletons out anew.
    const std::vector<Caller> owners =
        OwnersOfNamesKeptAs(keptAs, "UPDATE credentials SET skeleton = username; PRAGMA user_version = 6");
    for (int owner = 0; owner < std::ssize(keptAs); ++owner) {
        // The owners log in with the name exactly as it was kept; the new skeleton must not
        // replace it.
        EXPECT_EQ(owners[owner].Call(LoginPassword{keptAs[owner], "open sesame"}).playerId,
                  owners[owner].session.playerId)
            << keptAs[owner];
    }
    for (const std::string lookAlike : {"ab cd", "marie"}) {
        EXPECT_EQ(ann.Try(AddUsernamePassword{lookAlike, "whatever", "a@b.c"}), Status::Conflict) << lookAlike;
    }
}

TEST_F(Backend, UserNamesThatLookAlikeKeptBeforeBothLogInAndHoldTheirLookAlikes) {
    // The second name has a Cyrillic letter for its first a. The service would refuse it beside
    // the first, so the pair is put in by SQL.
    const std::vector<std::string> keptAs{"paypal", "p\u0430ypal"};
    // The index has to go before the column it covers, as SQLite will not drop a column that an
    // index uses. The other columns are ones that layout 4 did not have.
    const std::vector<Caller> owners =
        OwnersOfNamesKeptAs(keptAs,
                            "DROP INDEX credentials_by_skeleton; ALTER TABLE credentials DROP COLUMN skeleton; "
                            "ALTER TABLE devices DROP COLUMN token; ALTER TABLE devices DROP COLUMN voided_purchase; "
                            "PRAGMA user_version = 4");
    for (int owner = 0; owner < std::ssize(keptAs); ++owner) {
        EXPECT_EQ(owners[owner].Call(LoginPassword{keptAs[owner], "open sesame"}).playerId,
                  owners[owner].session.playerId)
            << keptAs[owner];
    }
    // A third spelling, with both letters Cyrillic, meets the likeness that the two kept names
    // share.
    EXPECT_EQ(ann.Try(AddUsernamePassword{"p\u0430yp\u0430l", "whatever", "a@b.c"}), Status::Conflict);
}

TEST_F(Backend, UserNamesKeptBeforeTheyWereKeysStillLogIn) {
    // Each pair holds what the owner types and what the store has. The first two names come out
    // the same when compared without case, yet belong to two accounts, and each must open its own.
    // The others are kept with a separate accent or with a capital that was not folded.
    const std::vector<std::pair<std::string, std::string>> keptAs{
        {"Straße", "straße"}, {"strasse", "strasse"}, {"\u00C9vi", "e\u0301vi"}, {"Ünal", "Ünal"}};
    std::vector<std::string> stored;
    for (const auto& [name, storedAs] : keptAs) stored.push_back(storedAs);
    // Goes back to layout 2, from before names were kept as keys, so the opening has to bring them
    // over.
    const std::vector<Caller> owners = OwnersOfNamesKeptAs(stored, "DROP TABLE devices; PRAGMA user_version = 2");

    for (int owner = 0; owner < std::ssize(keptAs); ++owner) {
        EXPECT_EQ(owners[owner].Call(LoginPassword{keptAs[owner].first, "open sesame"}).playerId,
                  owners[owner].session.playerId)
            << keptAs[owner].first;
    }
    // Spellings that differ from the kept names in case, composition or ß for ss are taken, even
    // where the store had kept an odd form.
    EXPECT_EQ(ann.Try(AddUsernamePassword{"ÉVI", "whatever", "a@b.c"}), Status::Conflict);
    EXPECT_EQ(ann.Try(AddUsernamePassword{"STRASSE", "whatever", "a@b.c"}), Status::Conflict);
    EXPECT_EQ(ann.Try(AddUsernamePassword{"üNAL", "whatever", "a@b.c"}), Status::Conflict);
}

TEST_F(Backend, AnUnknownUserNameIsAnsweredAsAWrongPassword) {
    ann.Call(AddUsernamePassword{"Ann", "open sesame", "ann@example.org"});
    // Four wrong passwords in a row for one name: three are answered as wrong and the fourth meets
    // the bar, so both kinds of answer are compared.
    const auto answers = [&](const std::string& username) {
        std::vector<Response> responses;
        for (int attempt = 0; attempt < 4; ++attempt) {
            responses.push_back(ann.Send("login-password", Encode(LoginPassword{username, "open barley"})));
        }
        return responses;
    };
    const std::vector<Response> known = answers("ann");
    const std::vector<Response> unknown = answers("nobody");
    for (int attempt = 0; attempt < 4; ++attempt) {
        // Status and text must both agree, at every step, or the difference would tell which names
        // exist.
        EXPECT_EQ(known[attempt].status, unknown[attempt].status) << attempt;
        EXPECT_EQ(known[attempt].body, unknown[attempt].body) << attempt;
    }
    // Also makes sure that the fourth attempt really met the bar, so that the comparison covered
    // it.
    EXPECT_EQ(unknown.back().status, Status::TooManyRequests);
}

TEST_F(Backend, RationsNewAccountsAndPasswordsByAddress) {
    constexpr const char* kCrowded = "198.51.100.1";
    std::vector<Caller> accounts;
    // Twenty new accounts are what an address may make in one go. The next throws because the
    // login in the Caller's constructor is refused.
    for (int account = 0; account < 20; ++account)
        accounts.push_back(Join(fmt::format("device {}", account), kCrowded));
    EXPECT_THROW(Join("one device too many", kCrowded), std::runtime_error);
    EXPECT_NO_THROW(Join("device 0", kCrowded)) << "an account that exists is no new one";
    EXPECT_NO_THROW(Join("another address's device", "198.51.100.2"));
    // Three minutes give the address room for one more account.
    now += 3min;
    EXPECT_NO_THROW(Join("one device later", kCrowded));

    const Caller& guesser = accounts.front();
    // Ten different names, so no single name is barred and the ration of the address is the one
    // limit that can bite.
    for (int guess = 0; guess < 10; ++guess) {
        EXPECT_EQ(guesser.Try(LoginPassword{fmt::format("name {}", guess), "a guess"}), Status::Unauthorized);
    }
    EXPECT_EQ(guesser.Try(LoginPassword{"name 10", "a guess"}), Status::TooManyRequests);
    // Adding a password draws on the same ration as trying one, while ann, at another address, is
    // not held up.
    EXPECT_EQ(guesser.Try(AddUsernamePassword{"guesser", "a password", "g@example.org"}), Status::TooManyRequests);
    EXPECT_EQ(ann.Try(AddUsernamePassword{"ann", "open sesame", "ann@example.org"}), Status::Ok);
    // Half a minute gives back one password.
    now += 30s;
    EXPECT_EQ(guesser.Try(AddUsernamePassword{"guesser", "a password", "g@example.org"}), Status::Ok);
}

TEST_F(Backend, StoresNoSecretInTheClear) {
    ann.Call(AddUsernamePassword{"Ann", "open sesame", "ann@example.org"});

    std::string stored;
    // Reads all files in the folder while the service is running, so that what is still in the log
    // is searched along with the store itself.
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
        // Reading and writing for the owner, nothing for anyone else.
        EXPECT_EQ(file.status().permissions(), std::filesystem::perms(0600)) << file;
        stored += AsText(ReadFile(file));
    }
    const auto isStored = [&](const std::string& text) { return stored.find(text) != std::string::npos; };
    // The player id is stored openly and must be found. Without this, the three checks after it
    // would also pass if the files held nothing of ann at all.
    EXPECT_TRUE(isStored(ann.session.playerId));
    EXPECT_FALSE(isStored("ann's device"));
    EXPECT_FALSE(isStored("open sesame"));
    EXPECT_FALSE(isStored(ann.session.ticket));
}

// Compares the leaderboard with a plain sorted list, which is slow but obviously right, for the
// top page and for the page around every player.
TEST(Leaderboard, AgreesWithSortingEveryone) {
    constexpr int kPlayers = 150;
    constexpr int kPage = 10;
    const TemporaryFolder folder;
    Store store(folder.Path());
    std::mt19937 random(1);
    // Scores and keys far enough apart to fall under different tallies at every level, and in both halves of the
    // tallies above, with many ties.
    constexpr std::array kScores{0, 1, 2047, 2048, 3'000'000, INT_MAX};
    // Growing with the cube of the number spreads the keys from 1 and 1291 up to 4,267,254,211 for
    // player 149. Starting the product with a PlayerKey keeps it in that type, where an int would
    // overflow.
    const auto keyOf = [](int player) { return 1 + PlayerKey{player} * player * player * 1290; };

    store.Transact([&] {
        // Scores are stored negated, so that an ascending sort puts the highest first and, among
        // equals, the lower key.
        std::vector<std::pair<int, PlayerKey>> sorted;
        for (int player = 0; player < kPlayers; ++player) {
            const PlayerKey key = keyOf(player);
            // The key also serves as the public id, so that a row of the leaderboard can be traced
            // back to its player.
            store.Run("INSERT INTO players (player, public_id, custom_id_hash, balance) VALUES (?1, ?1, ?1, 0)", key);
            // Three scores in turn, the last of which stands, so the tallies have to take the
            // earlier ones out again.
            for (int move = 0; move < 3; ++move) Leaderboard::SetScore(store, key, kScores[random() % kScores.size()]);
            sorted.emplace_back(-Leaderboard::Score(store, key), key);
        }
        std::ranges::sort(sorted);

        // The position is a copy and goes up with each row, so a page has to be without gaps from
        // its first position on.
        const auto expectPageFrom = [&](int position, const std::vector<LeaderboardRow>& rows) {
            ASSERT_EQ(std::ssize(rows), kPage);
            for (const LeaderboardRow& row : rows) {
                ASSERT_EQ(row.position, position);
                ASSERT_EQ(std::pair(-row.value, PlayerKey{std::stoll(row.playerId)}), sorted[position++]);
            }
        };
        expectPageFrom(0, Leaderboard::Top(store, kPage));
        for (int position = 0; position < kPlayers; ++position) {
            // The page begins five places before the player but stays within the list: position 3
            // gives a page from 0, position 75 one from 70, and position 149 one from 140, so that
            // it is always full.
            expectPageFrom(std::clamp(position - kPage / 2, 0, kPlayers - kPage),
                           Leaderboard::Around(store, sorted[position].second, kPage));
        }
    });
}

TEST(Store, ReadsBesideAWriteWhatWasCommittedBeforeIt) {
    const TemporaryFolder folder;
    Store store(folder.Path());
    // Returns by way of a variable because the number has to be fetched inside Read.
    const auto balance = [&store] {
        std::optional<std::int64_t> found;
        store.Read([&] { found = store.Number("SELECT balance FROM players WHERE player = 1"); });
        return found;
    };
    store.Transact([&] { store.Run("INSERT INTO players VALUES (1, 'p', 'h', '', '', 5)"); });
    EXPECT_EQ(balance(), 5);

    std::promise<void> written;
    std::promise<void> released;
    std::jthread writer([&] {
        store.Transact([&] {
            store.Run("UPDATE players SET balance = 6");
            // Told after the update and before the commit, so that the read below starts while the
            // value 6 exists but is not committed.
            written.set_value();
            released.get_future().wait();
        });
    });
    written.get_future().wait();
    // Runs on a thread of its own, so that a read that does wait for the writer becomes a failure
    // after a minute and not a test that hangs.
    auto read = std::async(std::launch::async, balance);
    const bool readWhileWriting = read.wait_for(1min) == std::future_status::ready;
    // Must come before the ASSERT. If the test returned with the writer still waiting, its thread
    // could not be joined.
    released.set_value();
    writer.join();
    ASSERT_TRUE(readWhileWriting) << "the read waited for the writer";
    // The read was made while the writer was at work and so has the older value; a new one after
    // the join gets 6.
    EXPECT_EQ(read.get(), 5);
    EXPECT_EQ(balance(), 6);

    // A write within Read must fail and leave the value alone, as the last line confirms.
    EXPECT_THROW(store.Read([&] { store.Run("UPDATE players SET balance = 7"); }), std::exception);
    EXPECT_THROW(store.Number("SELECT 1"), std::logic_error) << "outside a transaction";
    EXPECT_EQ(balance(), 6);
}

TEST(Store, KeepsTheLogShortBesideReadersAndClosesThoseIdle) {
    constexpr int kReaders = 8;
    const TemporaryFolder folder;
    Store store(folder.Path());
    std::atomic<bool> writing = true;
    std::atomic<int> committed = 0;
    std::atomic<int> missed = 0;
    {
        std::vector<std::jthread> readers;
        for (int reader = 0; reader < kReaders; ++reader) {
            readers.emplace_back([&] {
                while (writing) {
                    // Taken before the read begins, so the read has to find at least this many
                    // rows. Finding more is right too, as commits go on meanwhile.
                    const int before = committed;
                    // Adds 1 when rows are missing. An empty result compares as less than a number
                    // and would count as missing as well.
                    store.Read([&] { missed += store.Number("SELECT count(*) FROM user_data") < before; });
                }
            });
        }
        // Each commit adds a few pages to the log: about 40 MB, were it never emptied.
        for (int write = 0; write < 1500; ++write) {
            // hex makes two characters of each byte, so a value is 5000 characters long.
            store.Transact([&] { store.Run("INSERT INTO user_data VALUES (?, 'k', hex(randomblob(2500)))", write); });
            // Raised after Transact has returned, so it never runs ahead of what is committed.
            ++committed;
        }
        // Lets the readers leave their loops; the end of the block then joins them before the
        // count is looked at.
        writing = false;
    }
    EXPECT_EQ(missed, 0) << "every read saw what was committed before it";
    // The readers never stop during the writes, so the log must be emptied in spite of them to
    // stay this small.
    EXPECT_LE(std::filesystem::file_size(folder.Path() / "backend.sqlite-wal"), 8'000'000U);

    // More than one shows that reads really ran side by side, and the wait after it that their
    // connections are closed once nobody reads.
    EXPECT_GT(store.Readers(), 1U);
    for (int second = 0; second < 15 && store.Readers() > 0; ++second) std::this_thread::sleep_for(1s);
    EXPECT_EQ(store.Readers(), 0U);
}

/// Another program, such as a backup, may read the store while it is open, but neither take the file for its own nor,
/// when it closes, copy the log into the file and delete it.
TEST(Store, KeepsItsFileInUseWhileAnotherProgramOpensIt) {
    const TemporaryFolder folder;
    const std::string file = (folder.Path() / "backend.sqlite").string();
    { const Store made(folder.Path()); }
    Store store(folder.Path());
    // Leaves a row in the log, so that there is something an outsider could copy and delete.
    store.Transact([&] { store.Run("INSERT INTO user_data VALUES (1, 'k', 'v')"); });
    // Returns the status of the shell, 0 for success, with its output and errors thrown away.
    const auto outsider = [&](std::string_view sql) {
        return std::system(fmt::format("sqlite3 '{}' '{}' >/dev/null 2>&1", file, sql).c_str());
    };

    EXPECT_EQ(outsider("SELECT count(*) FROM user_data"), 0);
    // Exclusive locking needs the file to itself, which the open store must prevent.
    EXPECT_NE(outsider("PRAGMA locking_mode = EXCLUSIVE; SELECT count(*) FROM user_data"), 0);
    EXPECT_TRUE(std::filesystem::exists(file + "-wal"));
    // Writes once more after both outsiders have closed. Both rows must be found, which they would
    // not be if the log had been replaced.
    store.Transact([&] { store.Run("INSERT INTO user_data VALUES (2, 'k', 'v')"); });
    std::int64_t rows = 0;
    store.Read([&] { rows = store.Number("SELECT count(*) FROM user_data").value(); });
    EXPECT_EQ(rows, 2);
}

/// However many pages a commit holds, it is kept whole, or not at all where the disk cannot hold it.
TEST(Store, KeepsOrDropsACommitWhole) {
    const TemporaryFolder folder;
    // Puts all rows into one transaction, so that they stand or fall together.
    const auto write = [](Store& store, int first, int count) {
        store.Transact([&] {
            for (int row = first; row < first + count; ++row) {
                store.Run("INSERT INTO user_data VALUES (?, 'k', hex(randomblob(2500)))", row);
            }
        });
    };
    // Counts the rows and adds up their lengths, so that a row with a damaged or shortened value
    // shows as well as a missing one.
    const auto stored = [](Store& store) {
        std::pair<std::int64_t, std::int64_t> found;
        store.Read([&] {
            Rows rows = store.Query("SELECT count(*), total(length(value)) FROM user_data");
            rows.Next();
            found = {rows.Number(0), rows.Number(1)};
        });
        return found;
    };
    {
        Store store(folder.Path());
        // Some 3 MB, about 750 pages.
        write(store, 0, 600);
        // From a single row to some 3 MB, so that the disk fills up at different stages of a
        // commit. The keys from 1000 on are new, so a row left behind by a failed commit would
        // raise the count.
        for (const int count : {1, 20, 600}) {
            // Lasts for one pass of the loop, so the disk has room again before the store is
            // checked.
            const FullDisk full(16);
            EXPECT_THROW(write(store, 1000, count), std::exception) << count;
        }
        EXPECT_THAT(stored(store), Pair(600, 600 * 5000));
        // The same store, not opened anew, must take a large commit after three that failed.
        write(store, 2000, 600);
        EXPECT_THAT(stored(store), Pair(1200, 1200 * 5000));
    }
    // Opened from the files alone, which shows that the rows are on the disk and not just in the
    // first store's memory.
    Store reopened(folder.Path());
    EXPECT_THAT(stored(reopened), Pair(1200, 1200 * 5000));
}

/// So that the writer, when it empties the log, has little left to copy while the writes wait.
TEST(Store, CopiesTheLogIntoTheFileBesideTheWrites) {
    const TemporaryFolder folder;
    Store store(folder.Path());
    // Measures the database file without its log, so it grows when pages are copied over and not
    // when they are written.
    const auto fileBytes = [&] { return std::filesystem::file_size(folder.Path() / "backend.sqlite"); };
    const std::uintmax_t empty = fileBytes();
    // About 500 pages, some 2 MB: well short of what makes the writer empty the log.
    for (int write = 0; write < 200; ++write) {
        store.Transact([&] { store.Run("INSERT INTO user_data VALUES (?, 'k', hex(randomblob(2500)))", write); });
    }
    // Waits up to ten seconds without writing. About half of the 2 MB is enough to show that the
    // copying happens, whatever part is still to come.
    for (int tenth = 0; tenth < 100 && fileBytes() < empty + 1'000'000; ++tenth) std::this_thread::sleep_for(100ms);
    EXPECT_GE(fileBytes(), empty + 1'000'000);
    std::int64_t rows = 0;
    store.Read([&] { rows = store.Number("SELECT count(*) FROM user_data").value(); });
    // Copying must not lose or double a row that is read from the file and the log together.
    EXPECT_EQ(rows, 200);
}

}  // namespace
}  // namespace plinth::online
