/*
 * Checks the ledger that keeps the player's gems and medals in step with the backend's counts.
 * What is earned or spent is owed first; NumberOwed gathers it into one numbered change, Saved
 * says that the disk holds that number, and only then does ReadyChange hand the change out. The
 * tests speak for the backend by calling the ledger with answers, refusals and counts. The state
 * lies in the global profile, which the fixture makes anew for each test.
 */
#include "data/online/backend_ledger.h"

#include <gmock/gmock.h>

#include "base/files.h"
#include "core/tables/table_data_manager.h"
#include "data/model/access_key.h"
#include "data/model/accessor.h"
#include "data/model/game_data.h"
#include "data/reset.h"

namespace plinth {

namespace online {
// Stands in the namespace of ApplyChange so that the lookup by argument finds it from EXPECT_EQ,
// also when the change is inside a std::optional. The token is compared too, so equal changes are
// the same change and not just the same amounts.
bool operator==(const ApplyChange& a, const ApplyChange& b) {
    return std::tie(a.device, a.sequence, a.gems, a.medals, a.token) ==
           std::tie(b.device, b.sequence, b.gems, b.medals, b.token);
}
}  // namespace online

namespace {

using online::ApplyChange;

/// The ledger alone, with no backend behind it: the test answers for it.
class Ledger : public testing::Test {
protected:
    Ledger() {
        TableDataManager::Parse(ReadFile(ProgramDirectory() / "alltables.bytes"));
        ResetPlayerData();
        GameData::Instance().Init();
        GameData::Instance().TheProfile = std::make_unique<Profile>();
        TheProfile().UserTag = "account";
        // The sums in the tests start from these 100 gems unless they set their own.
        TheProfile().SetGem(100);
    }
    ~Ledger() override { ResetPlayerData(); }

    static BackendDues& Dues() { return TheProfile().Dues; }

    /// What a run that ends now finds on the disk, and as it reads it.
    static BackendDues Reloaded() {
        // Loads the saved form over the live dues, then swaps the old ones back in and returns
        // what was loaded. The test can so look at what a new run would find and carry on with its
        // own state.
        const Bytes saved = Accessor::Serialize(AccessKey::Backend);
        const BackendDues before = Dues();
        Accessor::Deserialize(AccessKey::Backend, saved);
        return std::exchange(Dues(), before);
    }

    // Changes the game's own counts together with what is owed, so the two stay in step. A
    // negative amount is spending.
    static void Earn(int gems, int medals) {
        TheProfile().SetGem(TheProfile().Gem() + gems);
        GameData::Instance().LeaderboardScore += medals;
        BackendLedger::Owe(gems, medals);
    }
};

TEST_F(Ledger, SendsWhatIsOwedAsOneNumberedChangeAndTheNextOnlyOnceThatIsAnswered) {
    // These add up to a single change of 300 gems and 600 medals.
    for (int i = 0; i < 300; ++i) Earn(1, 2);
    EXPECT_EQ(BackendLedger::ReadyChange(), std::nullopt) << "not before the save";
    ASSERT_TRUE(BackendLedger::NumberOwed(Dues()));
    EXPECT_EQ(BackendLedger::ReadyChange(), std::nullopt) << "not before its number is saved";
    // A run that ends before then numbers what is owed again.
    EXPECT_EQ(std::tuple(Reloaded().Sequence, Reloaded().Sending), std::tuple(1, true));
    BackendLedger::Saved();
    const ApplyChange first = BackendLedger::ReadyChange().value();
    EXPECT_EQ(first, (ApplyChange{Dues().Device, 1, 300, 600, Dues().Token}));
    EXPECT_EQ(first.token.size(), 16U);

    // Owed meanwhile: the change goes out again as it was, whatever was saved since.
    Earn(-40, 1);
    // Change 1 has no answer yet, so the -40 and 1 wait for a number of their own and leave it as
    // it is.
    EXPECT_FALSE(BackendLedger::NumberOwed(Dues()));
    EXPECT_EQ(Reloaded().Sequence, 1);
    EXPECT_EQ(BackendLedger::ReadyChange(), first);

    BackendLedger::Applied(2);
    EXPECT_EQ(BackendLedger::ReadyChange(), first) << "an answer to another number";
    BackendLedger::TakeBalance(0);
    EXPECT_EQ(TheProfile().Gem(), 360) << "nor a count that may leave the change out";
    BackendLedger::Applied(1);
    // The backend's counts are the player's, with what is owed since.
    BackendLedger::TakeBalance(410);
    BackendLedger::TakeMedals(650);
    // The backend's 410 less the 40 still owed makes 370, and its 650 medals with the 1 owed make
    // 651.
    EXPECT_EQ(TheProfile().Gem(), 370);
    EXPECT_EQ(GameData::Instance().LeaderboardScore, 651);
    ASSERT_TRUE(BackendLedger::NumberOwed(Dues()));
    BackendLedger::ReadyChange();
    BackendLedger::Saved();
    EXPECT_EQ(BackendLedger::ReadyChange(), (ApplyChange{Dues().Device, 2, -40, 1, Dues().Token}));

    // Refused: the gems are the backend's next count, and the medals go out under a number of their own.
    BackendLedger::Refused(2);
    BackendLedger::ReadyChange();
    BackendLedger::Saved();
    EXPECT_EQ(BackendLedger::ReadyChange(), (ApplyChange{Dues().Device, 3, 0, 1, Dues().Token}));
    // The refused -40 is no longer owed, so 405 is taken as it stands.
    BackendLedger::TakeBalance(405);
    EXPECT_EQ(TheProfile().Gem(), 405);
    // This change carries no gems that could be dropped to save the medals, so its refusal ends it
    // and nothing is left to send.
    BackendLedger::Refused(3);
    EXPECT_EQ(BackendLedger::ReadyChange(), std::nullopt);
}

TEST_F(Ledger, AChangeThatTheBackendDidNotMakeUnderItsNumberIsNumberedAfterTheBackendsLast) {
    Earn(40, 1);
    BackendLedger::NumberOwed(Dues());
    BackendLedger::Saved();
    const ApplyChange first = BackendLedger::ReadyChange().value();

    // A copy of this saved game, put back, had passed this number: the backend made another under it.
    EXPECT_EQ(BackendLedger::ChangeAnswered(1, {.balance = 160,
                                                .medals = 3,
                                                .sequence = 3,
                                                .token = "other",
                                                .askedSequence = 1,
                                                .askedToken = first.token}),
              BackendLedger::ChangeAnswer::NumberedAgain);
    EXPECT_EQ(BackendLedger::ReadyChange(), std::nullopt) << "not before the new number is saved";
    BackendLedger::Saved();
    const ApplyChange again = BackendLedger::ReadyChange().value();
    // The backend's last number is 3, so the same amounts go out as 4, under a new token.
    EXPECT_EQ(std::tuple(again.sequence, again.gems, again.medals), std::tuple(4, 40, 1));
    EXPECT_NE(again.token, first.token);

    // Made, it brings the counts of what the backend made under the numbers passed.
    EXPECT_EQ(BackendLedger::ChangeAnswered(4, {.balance = 200,
                                                .medals = 4,
                                                .sequence = 4,
                                                .token = again.token,
                                                .askedSequence = 4,
                                                .askedToken = again.token}),
              BackendLedger::ChangeAnswer::Made);
    EXPECT_EQ(BackendLedger::ReadyChange(), std::nullopt);
    // The reply's counts already include the change: 160 + 40 is 200 and 3 + 1 is 4. They replace
    // the game's own 140 and 1, and nothing is added on top.
    EXPECT_EQ(std::pair(TheProfile().Gem(), GameData::Instance().LeaderboardScore), std::pair(200, 4));
}

TEST_F(Ledger, TakesOnlyAnAnswerThatNamesTheChangeAndSendsTheChangeAsItStandsAfterAnyOther) {
    using enum BackendLedger::ChangeAnswer;
    // The change sent is number 2 under the token "mine" in each case. A reply whose asked fields
    // name another number or token is not its answer, whatever else it says. Without those fields
    // the reply is judged by the number and token it says were made, and one that says nothing at
    // all is taken as made.
    const struct {
        const char* what;
        ApplyChange::Reply reply;
        BackendLedger::ChangeAnswer answer;
    } cases[] = {
        {"made", {.sequence = 2, .token = "mine", .askedSequence = 2, .askedToken = "mine"}, Made},
        {"made by a backend of before", {.sequence = 2, .token = "mine"}, Made},
        {"made by a backend of before the tokens", {}, Made},
        {"another made under its number",
         {.sequence = 5, .token = "other", .askedSequence = 2, .askedToken = "mine"},
         NumberedAgain},
        {"a cache gives the first change's answer back",
         {.sequence = 1, .token = "first", .askedSequence = 1, .askedToken = "first"},
         NotItsAnswer},
        {"the same number under another token",
         {.sequence = 2, .token = "x", .askedSequence = 2, .askedToken = "x"},
         NotItsAnswer},
        {"something between makes an answer up", {.sequence = 99, .token = "zz"}, NotItsAnswer},
    };
    for (const auto& [what, reply, answer] : cases) {
        // Puts a numbered change in place directly, so that each case starts from the same point.
        Dues() = {.Device = "device", .Sequence = 2, .Sending = true, .SentGems = 50, .SentMedals = 5, .Token = "mine"};
        // Kept apart from the dues, so it has to be cleared as well. The change then counts as
        // saved, and ReadyChange gives it without a call of Saved.
        TheProfile().DuesRun = {};
        const ApplyChange sent = BackendLedger::ReadyChange().value();
        EXPECT_EQ(BackendLedger::ChangeAnswered(2, reply), answer) << what;
        if (answer == NotItsAnswer) {
            EXPECT_EQ(BackendLedger::ReadyChange(), sent) << what << ": sent again as it stands";
            EXPECT_EQ(Reloaded().Sequence, 2) << what;
        }
    }
}

TEST_F(Ledger, GivesAPurchaseHeldUpOnlyOnceTheDiskHoldsTheHold) {
    Dues().Device = "device";
    // The 3 is the purchase's number. Inventory names it as the one to give up once the hold is on
    // the disk, and until then gives 0, which names none.
    BackendLedger::Hold("statue", 250, 3);
    EXPECT_EQ(BackendLedger::Inventory().voidPurchase, 0) << "a run that ends now would not know to give it back";
    BackendLedger::Saved();
    EXPECT_EQ(BackendLedger::Inventory().voidPurchase, 3);
}

TEST_F(Ledger, NumbersAPurchaseAfterTheLastThatTheBackendGaveUpAndNoFurtherThanANumberLeavesRoomFor) {
    // Each case buys under number 3. If the backend gave up all up to 5, the next is 6. Nothing
    // comes after 2147483647, the largest int, so that answer is a plain refusal and the next
    // number is 4, as it is when no number is named.
    const struct {
        const char* body;
        BackendLedger::PurchaseOutcome outcome;
        int next;
    } cases[] = {
        {R"({"error":"the purchase was given up","code":"purchase-void","purchase":5})",
         BackendLedger::PurchaseOutcome::NumberedAgain, 6},
        // Something between the game and the backend that names a number with none after it.
        {R"({"error":"the purchase was given up","code":"purchase-void","purchase":2147483647})",
         BackendLedger::PurchaseOutcome::Refused, 4},
        {R"({"error":"the purchase was given up","code":"purchase-void"})", BackendLedger::PurchaseOutcome::Refused, 4},
    };
    for (const auto& [body, outcome, next] : cases) {
        Dues().Purchases = 2;
        const online::PurchaseItem purchase = BackendLedger::Purchase("statue", 250);
        ASSERT_EQ(purchase.purchase, 3);
        const online::Failure failure = online::Failure::Of({online::Status::Conflict, body}, "purchase-item");
        EXPECT_EQ(BackendLedger::PurchaseFailed(purchase, failure), outcome) << body;
        // Asking for a purchase takes the next number, so this call shows where the failure left
        // the count.
        EXPECT_EQ(BackendLedger::Purchase("statue", 250).purchase, next) << body;
        EXPECT_EQ(TheProfile().Gem(), 100) << "nothing is held for a refusal: " << body;
    }
}

TEST_F(Ledger, TellsTheBackendsOwnBalanceRefusalFromEveryOtherFailure) {
    // A code decides wherever there is one. The words alone count only in a Conflict whose body
    // can be read and has no code; under another status, beside another code or inside a page of
    // HTML they leave the gems owed.
    const struct {
        online::Status status;
        const char* body;
        bool letsGemsGo;
    } cases[] = {
        {online::Status::Conflict, R"({"error":"the balance is too low","code":"balance-too-low","balance":4})", true},
        // A backend of before, which gave no code.
        {online::Status::Conflict, R"({"error":"the balance is too low"})", true},
        {online::Status::NotFound, R"({"error":"the balance is too low"})", false},
        {online::Status::Conflict, R"({"error":"the balance is too low","code":"owned"})", false},
        {online::Status::Conflict, R"({"error":"the purchase was given up","code":"purchase-void","purchase":2})",
         false},
        {online::Status::Conflict, "<html>the balance is too low</html>", false},
    };
    for (const auto& [status, body, letsGemsGo] : cases) {
        const online::Failure failure = online::Failure::Of({status, body}, "apply-change");
        EXPECT_EQ(BackendLedger::LetsGemsGo(failure), letsGemsGo) << body;
        // The wire reads the fields as they stand, and leaves what they mean to the ledger.
        EXPECT_EQ(failure.code.empty(), std::string_view(body).find("code") == std::string_view::npos) << body;
    }
}

TEST_F(Ledger, FillsANewAccountFromTheGameOnceAndTakesTheCountsOfOneOpenedByPassword) {
    TheProfile().SetGem(4401);
    GameData::Instance().LeaderboardScore = 27;
    Earn(5, 1);
    ASSERT_TRUE(BackendLedger::NumberOwed(Dues()));

    // The second argument says whether the account was opened by password. This one was not, so
    // the backend is to be brought up to the game's counts.
    BackendLedger::LoggedIn("new", false);
    EXPECT_EQ(TheProfile().UserTag, "new");
    EXPECT_EQ(Reloaded().FillGems, true) << "in the same save as the tag";
    EXPECT_EQ(BackendLedger::ReadyChange(), std::nullopt) << "what the old account was owed is in the fill";
    Earn(3, 0);
    EXPECT_FALSE(BackendLedger::NumberOwed(Dues())) << "not before the fill";
    // The second round brings the same counts again and must not add the fill twice.
    for (int answer = 0; answer < 2; ++answer) {
        BackendLedger::TakeBalance(100);
        BackendLedger::TakeMedals(0);
    }
    // The game has 4401 + 5 + 3 = 4409 gems and 27 + 1 = 28 medals. The account starts with 100
    // and 0, so 4309 and 28 are owed to make it level.
    EXPECT_EQ(std::pair(Dues().OwedGems, Dues().Medals), std::pair(4309, 28));
    EXPECT_EQ(TheProfile().Gem(), 4409);

    // An account opened by password has counts of its own: the debt is dropped, and 4400 and 10
    // replace what the game had.
    BackendLedger::LoggedIn("another", true);
    EXPECT_EQ(std::pair(Dues().OwedGems, Dues().Medals), std::pair(0, 0));
    BackendLedger::TakeBalance(4400);
    BackendLedger::TakeMedals(10);
    EXPECT_EQ(TheProfile().Gem(), 4400);
    EXPECT_EQ(GameData::Instance().LeaderboardScore, 10);
}

TEST_F(Ledger, APurchaseHeldIsLeftWithTheAccountItWasMadeIn) {
    for (const bool byPassword : {false, true}) {
        TheProfile().UserTag = "account";
        TheProfile().SetGem(300);
        BackendLedger::Hold("statue", 250);
        BackendLedger::LoggedIn(byPassword ? "opened by password" : "new", byPassword);
        // The hold had left 50. The change of account gives the 250 back and forgets the item.
        EXPECT_EQ(TheProfile().Gem(), 300) << byPassword;
        EXPECT_EQ(Reloaded().HeldItem, "") << byPassword;
        // The other account's inventory lists the statue: it settles nothing here.
        BackendLedger::Settle(true);
        EXPECT_EQ(TheProfile().Gem(), 300) << byPassword;
    }
}

TEST_F(Ledger, HoldsThePriceOfAPurchaseWhoseOutcomeIsUnknown) {
    for (const bool bought : {true, false}) {
        TheProfile().SetGem(300);
        BackendLedger::Hold("statue", 250);
        EXPECT_EQ(TheProfile().Gem(), 50);
        // This count may date from before the purchase. Taken now, it would hand the held 250 back
        // to be spent again.
        BackendLedger::TakeBalance(300);
        EXPECT_EQ(TheProfile().Gem(), 50) << "the backend's count waits for the outcome";
        BackendLedger::Settle(bought);
        // A purchase that went through keeps the price, and one that did not returns it: 50 + 250
        // is 300. The hold ends either way.
        EXPECT_EQ(TheProfile().Gem(), bought ? 50 : 300);
        EXPECT_TRUE(Dues().HeldItem.empty());
    }
}

}  // namespace
}  // namespace plinth
