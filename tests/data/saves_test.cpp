/*
 * Checks that the player's data survives being written to records and read back, one record for
 * each key in AccessKey::Keys. Fixed hex texts pin the byte layout, and further tests feed in
 * older, shortened, duplicated and damaged records. StartFrom replaces the profile before it
 * reads, so whatever a test finds afterwards came from the records. Reading reports trouble
 * through the fixture's error list, and its result tells whether the record was read to its end;
 * bad items are skipped without making it false.
 */
#include <map>

#include "core/settings/switches.h"
#include "core/tables/table_data_manager.h"
#include "data/model/accessor.h"
#include "data/opponents/opponent_bucket.h"
#include "data/opponents/tournament_data.h"
#include "data/rules/bookkeeping.h"
#include "data/rules/card_rules.h"
#include "data/rules/deck_rules.h"
#include "data/rules/game_request.h"
#include "data/rules/share_code.h"
#include "data/rules/streak_rules.h"
#include "data/small_game/small_game.h"

namespace plinth::test {
namespace {

using Accessor::Deserialize;
using Accessor::Serialize;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Store = std::map<std::string_view, Bytes>;

// The language is kept outside the profile and loading the options changes it, so the destructor
// puts back the one found at the start. Without that, a later test would run in whatever language
// this one left.
class Saves : public SmallGame {
protected:
    ~Saves() override { TableDataManager::SetLanguage(_language); }

    /// A new player who has then used every command.
    void PlayAWhile() {
        // The grade and the clock are set after this call, because it fills the profile with a new
        // player's defaults.
        BeginAsNewPlayer();
        TheProfile().Grade = 7;
        clock.Advance(Clock::kMinute);
        // A braced list is evaluated from left to right, and the commands rely on it: boxes have
        // to be added before one can be unlocked and opened. The assertion below demands that
        // every command was accepted, so none of them silently leaves its record at the defaults.
        const std::array done{
            GameRequest::UnlockCard(kThief, 1), GameRequest::GiveSpecifiedCards(kMage, kCardQuality::Orange, 1),
            GameRequest::SwallowCard(2, 1),     GameRequest::AddBox(false, 1),
            GameRequest::AddBox(false, 1),      GameRequest::AddBox(true, 2),
            GameRequest::UnlockBox(1),          GameRequest::OpenSlotBox(0),
            GameRequest::OpenFreeBox()};
        ASSERT_THAT(done, testing::Each(true));

        const Deck& deck = TheProfile().GetCurrentDeck();
        // The second side's name is one character of several bytes, so this record also covers
        // text beyond ASCII.
        TheProfile().Records.push_back(
            {1,
             Clock::Now(),
             2,
             9,
             {GameHelper::DeckToPlayerAgent(deck), GameHelper::DeckToOpponentAgent(deck, "鹿")}});
        Analyzer::AnalyzeTournamentResult();
        Analyzer::AddStatistic(7, 1'000'000'000'000);
        // The pool must be filled before GenerateBall, which draws from it and gives the
        // "Tournament" record its content.
        OpponentBucket::Reload(std::array{LeaderboardPlayer{.ID = "other", .Url = GameHelper::DeckToBase64(deck)}});
        TournamentData::GenerateBall(7);
        GameHelper::TerminateWinStreak();
    }

    // The map's keys are views, so they must refer to text that outlives the store, as the
    // constants in AccessKey::Keys do.
    static Store SaveAll() {
        Store store;
        for (const std::string_view key : AccessKey::Keys) store[key] = Serialize(key);
        return store;
    }

    // Results of Deserialize are dropped on purpose, since some callers pass damaged records and
    // look at the errors instead. Every key must be present, or at() throws.
    void StartFrom(const Store& store) {
        Restart();
        for (const std::string_view key : AccessKey::Keys) Deserialize(key, store.at(key));
    }

private:
    kLanguage _language = TableDataManager::Language();
};

// Nine little-endian 32-bit numbers: id 7, entry 1003, star 2, level 3 and experience 4, then
// quality and aura, ending with the aura's target 1001 and its 15 percent.
constexpr std::string_view kCard = "07000000 eb030000 02000000 03000000 04000000 01000000 02000000 e9030000 0f000000";
// Capacity 12, one piece, then its id 7 and its center as three floats: -0.9, 0 and 2.7.
constexpr std::string_view kDeck = "0c000000 01000000 07000000 666666bf 00000000 cdcc2c40";
constexpr std::string_view kEmptyDeck = "0c000000 00000000";
constexpr std::string_view kCounters = "09000000 01000000 02000000 03000000 04000000";

template <class... Pieces>
Bytes HexOf(std::string_view pattern, const Pieces&... pieces) {
    // The pattern is a parameter and cannot be checked at compile time, hence fmt::runtime; a
    // wrong placeholder throws when the test runs.
    return Hex(fmt::format(fmt::runtime(pattern), pieces...));
}

TEST_F(Saves, EachRecordHasItsFixedLayout) {
    // Nearly every field gets a value of its own, so that two fields written in swapped order
    // change the bytes.
    Card card = WithAura(MakeCard(kArcher, 7, 2, 3), CardExtraType::HealthAura, kGiant, 15);
    card.Exp = 4;
    Deck deck;
    deck.AddCard(7, {-0.9f, 0, 2.7f});

    Profile& profile = TheProfile();
    profile.UserTag = "ab";
    // One character, but two bytes in UTF-8: its length prefix in the expected record is 02, as
    // lengths count bytes.
    profile.UserName = "é";
    profile.SetGem(-2);
    profile.Grade = 3;
    profile.GradeGates = 4;
    profile.Win = 5;
    profile.WinStreak = 6;
    profile.FreeBoxTimestamp = 0x0102030405060708;
    profile.Tutorial = 7;
    profile.PromotionOwed = 3;
    // The mage, 1004, is unlocked before the giant, 1001, and the record lists them that way.
    // Achievements and statistics below likewise keep the order given here instead of being sorted
    // by key.
    profile.UnlockCard(kMage);
    profile.UnlockCard(kGiant);
    Card::Counters = {9, 1, 2, 3, 4};
    Own(card);
    *profile.GetDeck(1) = deck;
    profile.SetDeckIndex(2);
    profile.BoxSeed = 4;
    profile.AddBox({3, BoxEntry::Big, 5, true, 0x0100000002, 1});
    profile.Records.push_back(
        {1,
         0x20,
         2,
         3,
         {{kAlliance::Blue, kOracleID::Oracle1, "t", "n", {card}, deck}, {kAlliance::Red, kOracleID::Oracle2}},
         kAlliance::Red});
    profile.Achievements = {{2002, {2002, 6, true}}, {2001, {2001, 1, false}}};
    profile.Statistics = {{9, -1}, {8, 2}};
    profile.Dues = {{{"a", 5}, {"bc", -3}}, -10, 7, -4, "d", 9, true, 3, -2, 8, false, true, "h", 30, 2, "k", 4, 5};
    const BackendDues written = profile.Dues;
    // The score is held in GameData and not in the profile, yet it opens the "Archive_Backend"
    // record as 2a000000.
    GameData::Instance().LeaderboardScore = 42;
    Switches::SoundEnabled = false;
    TableDataManager::SetLanguage(kLanguage::English);

    Store expected{
        {"Archive_Base", Hex("01000000 02 6162 02 c3a9 feffffff 03000000 04000000 05000000 06000000 0807060504030201"
                             "07000000 03000000 00000000 00040000 64000000")},
        {"Archive_Locks", Hex("02000000 ec030000 e9030000")},
        {"Archive_Cards", HexOf("{} 01000000 {}", kCounters, kCard)},
        {"Archive_Decks", HexOf("{0} {1} {0} 02000000", kEmptyDeck, kDeck)},
        {"Archive_Boxs", Hex("04000000 01000000 03000000 ea030000 05000000 01 0200000001000000 01000000")},
        {"Archive_Records", HexOf("01000000 01000000 2000000000000000 02000000 03000000 02000000"
                                  "01000000 01000000 01 74 01 6e 01000000 {} {}"
                                  "02000000 02000000 00 00 00000000 {} 02000000",
                                  kCard, kDeck, kEmptyDeck)},
        {"Archive_Achievements", Hex("02000000 d2070000 06000000 01 d1070000 01000000 00")},
        {"Archive_Statistics", Hex("02000000 09000000 ffffffffffffffff 08000000 0200000000000000")},
        {"Tournament", Hex("00000000")},
        {"Archive_Options", Hex("01 00 01 01000000")},
        {"Archive_Backend", Hex("2a000000 f6ffffff 07000000 fcffffff 02000000 01 61 05000000 02 6263 fdffffff"
                                "01 64 09000000 01 03000000 feffffff 08000000 00 01 01 68 1e000000 02000000"
                                "01 6b 04000000 05000000")},
    };
    EXPECT_EQ(SaveAll(), expected);

    // The tournament was empty so far. This puts in one keeper named "n", whose code "uv" cannot
    // be read as a formation.
    expected["Tournament"] = Hex("01000000 02000000 01 6e ffffffff 02 7576");
    // Sets another language than the stored English one. If reading the options failed to apply
    // it, the options record written next would differ.
    TableDataManager::SetLanguage(kLanguage::Chinese);
    StartFrom(expected);
    EXPECT_EQ(SaveAll(), expected);
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_EQ(GameData::Instance().GemValues.back().value, -2);
    // The unreadable code costs the keeper its formation, not its place: one is generated for it,
    // and the stored name stays.
    TournamentData::GenerateAgent(3);
    EXPECT_EQ(TournamentData::Opponents().at(0).UserName, "n");

    // Saved before the changes were numbered: what was owed is kept, and numbered once it has a name.
    Restart();
    // The record ends after the list of gem changes. Of the -10 medals owed, -4 were on their way,
    // so -10 - (-4) = -6 remain.
    Deserialize(AccessKey::Backend,
                Hex("2a000000 f6ffffff 07000000 fcffffff 02000000 01 61 05000000 02 6263 fdffffff"));
    EXPECT_THAT(TheProfile().Dues.Gems, ElementsAre(GemChange{"a", 5}, GemChange{"bc", -3}));
    EXPECT_EQ(TheProfile().Dues.Medals, -6) << "a score whose answer was lost counts as taken";
    EXPECT_EQ(TheProfile().Dues.Device.size(), 32U);
    EXPECT_FALSE(TheProfile().Dues.Sending);

    // Saved before the changes had tokens: the change on its way goes out as it was, without one.
    Restart();
    Bytes untokened = expected.at(AccessKey::Backend);
    // The last ten bytes are the token's part: a length byte, the letter "k" and two 32-bit
    // numbers.
    untokened.resize(untokened.size() - 10);
    Deserialize(AccessKey::Backend, untokened);
    BackendDues dues = written;
    dues.Token.clear();
    dues.Purchases = dues.HeldPurchase = 0;
    EXPECT_EQ(TheProfile().Dues, dues);

    // Saved before the backend's dues were kept: nothing is owed.
    Restart();
    for (const auto& [key, record] : expected) {
        if (key != AccessKey::Backend) Deserialize(key, record);
    }
    EXPECT_EQ(TheProfile().Dues, BackendDues{});
    EXPECT_EQ(TheProfile().Grade, 3);
}

TEST_F(Saves, APlayedProfileComesBackEqual) {
    PlayAWhile();
    const Profile played = TheProfile();
    // The counters are static in Card and so are not part of the copied profile; they need a copy
    // of their own.
    const CardCounters counters = Card::Counters;
    const Store store = SaveAll();

    StartFrom(store);
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_EQ(Card::Counters, counters);
    ASSERT_EQ(TheProfile().CardDict().size(), played.CardDict().size());
    for (const auto& [id, card] : played.CardDict()) EXPECT_EQ(*TheProfile().GetCard(id), Card::Clone(*card));
    EXPECT_EQ(TheProfile().BoxList(), played.BoxList());
    EXPECT_EQ(TheProfile().Records, played.Records);
    for (const std::string_view key : AccessKey::Keys) {
        // Reading gives a card without an aura a target, so only the cards' bytes may differ.
        if (key == AccessKey::Cards) continue;
        EXPECT_EQ(Serialize(key), store.at(key)) << key;
    }
}

TEST_F(Saves, ARecordCutShortKeepsItsWholeItems) {
    BeginAsNewPlayer();
    Bytes cards = Serialize(AccessKey::Cards);
    // One missing byte costs just the last card. The nine cards before it are kept, although the
    // call reports failure.
    cards.pop_back();
    EXPECT_FALSE(Deserialize(AccessKey::Cards, cards));
    EXPECT_THAT(TheProfile().CardDict(), SizeIs(9));

    // An empty record fails before anything is cleared, so the nine cards stay.
    EXPECT_FALSE(Deserialize(AccessKey::Cards, {}));
    EXPECT_THAT(TheProfile().CardDict(), SizeIs(9));
    // The count claims 2,147,483,647 items, and one follows. Reading has to stop at the end of the
    // bytes, and a count like this must not decide how much memory is reserved.
    EXPECT_FALSE(Deserialize(AccessKey::Locks, Hex("ffffff7f e9030000")));
    EXPECT_THAT(TheProfile().CardUnlocked(), ElementsAre(kGiant));
    EXPECT_THAT(errors, SizeIs(3));
}

TEST_F(Saves, NumbersAreBroughtIntoTheirRanges) {
    // Grades run from 1 to 25, and a stored value outside goes to the nearer end.
    for (const auto& [stored, read] : {std::pair{0, 1}, {26, 25}}) {
        TheProfile().Grade = stored;
        Deserialize(AccessKey::Base, Serialize(AccessKey::Base));
        EXPECT_EQ(TheProfile().Grade, read);
    }
    // A promotion leads to a grade from 2 to 25. Unlike the grade, a value outside is not moved to
    // the nearest end but cleared, since a reward must not be owed for a promotion that never took
    // place.
    for (const int owed : {1, 26, -3}) {
        TheProfile().PromotionOwed = owed;
        Deserialize(AccessKey::Base, Serialize(AccessKey::Base));
        EXPECT_EQ(TheProfile().PromotionOwed, 0) << "no such promotion: " << owed;
    }

    // There are three decks, so an index of 7 becomes 2, the last.
    Deserialize(AccessKey::Decks, HexOf("{0} {0} {0} 07000000", kEmptyDeck));
    EXPECT_EQ(TheProfile().DeckIndex(), 2);

    // Star 9 becomes 5 and level 0 becomes 1. The last placeholder pads an empty text to 40 zeros,
    // which are the card's remaining five 32-bit fields.
    Deserialize(AccessKey::Cards, HexOf("{} 01000000 20000000 eb030000 09000000 00000000 {:0>40}", kCounters, ""));
    EXPECT_EQ(*TheProfile().GetCard(32), Card::Clone(MakeCard(kArcher, 32, 5, 1)));
    // The next id follows the highest one in use, 32. Going on from the stored 9 would sooner or
    // later hand out an id that a card already has.
    EXPECT_EQ(Card::Create(kMage).ID(), 33) << "the stored counter said 9";
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Saves, ItemsThatTheGameCannotUseAreSkippedAndReported) {
    PlayAWhile();
    const Store sound = SaveAll();
    const auto copyOfRecord = []() -> Record& { return TheProfile().Records.emplace_back(TheProfile().Records[0]); };
    // Each case names the record to damage and a change that leaves its bytes well-formed but its
    // content unusable, such as an entry missing from the tables, a piece outside the grid or a
    // box in a slot that does not exist.
    const std::pair<std::string_view, std::function<void()>> damages[] = {
        {AccessKey::Locks, [] { TheProfile().UnlockCard(1017); }},
        {AccessKey::Cards, [] { Own(MakeCard(1017, 500)); }},
        {AccessKey::Decks,
         [] {
             TheProfile().GetDeck(1)->AddCard(4, {6.3f, 0, 0});
         }},
        {AccessKey::Decks,
         [] {
             TheProfile().GetDeck(1)->AddCard(2, {0, 0, -4.5f});
         }},
        {AccessKey::Boxs, [] { TheProfile().AddBox({.Index = 2, .Entry = 999}); }},
        {AccessKey::Boxs, [] { TheProfile().AddBox({.Index = 4, .Entry = BoxEntry::Small}); }},
        {AccessKey::Records, [&] { copyOfRecord().MapEntry = 3; }},
        {AccessKey::Records, [&] { copyOfRecord().Agents.pop_back(); }},
        {AccessKey::Records, [&] { copyOfRecord().Agents[1].Alliance = kAlliance::Blue; }},
        {AccessKey::Records, [] { TheProfile().Records[0].Agents[0].Cards.push_back(MakeCard(kMage, 500)); }},
    };
    for (const auto& [key, damage] : damages) {
        StartFrom(sound);
        // The bytes are taken before the damage. Writing and rereading must lead back to exactly
        // these, which shows that the bad item went and its neighbours stayed.
        const Bytes before = Serialize(key);
        damage();
        EXPECT_TRUE(Deserialize(key, Serialize(key)));
        EXPECT_EQ(Serialize(key), before) << key;
        // The exchange empties the list as it checks it, so each case counts its own errors from
        // zero.
        EXPECT_THAT(std::exchange(errors, {}), SizeIs(1)) << key;
    }
}

TEST_F(Saves, DuplicatesAreSkippedInListsAndEndTheReadingOfMaps) {
    // The second 1001 is skipped and reading goes on to 1002, so the call succeeds.
    EXPECT_TRUE(Deserialize(AccessKey::Locks, Hex("03000000 e9030000 e9030000 ea030000")));
    EXPECT_THAT(TheProfile().CardUnlocked(), ElementsAre(kGiant, kKnight));
    // Both cards have id 7, so the second is turned away as "Taken", as is the second of two boxes
    // in slot 0 below.
    EXPECT_TRUE(Deserialize(AccessKey::Cards, HexOf("{0} 02000000 {1} {1}", kCounters, kCard)));
    EXPECT_TRUE(
        Deserialize(AccessKey::Boxs, HexOf("00000000 02000000 {0} {1:0>34} {0} {1:0>34}", "00000000 e9030000", "")));
    EXPECT_THAT(errors, ElementsAre("Unlocked twice: 1001", "Taken", "Taken"));

    // In a map a repeated key ends the reading: the first entry is kept and the call fails.
    EXPECT_FALSE(Deserialize(AccessKey::Achievements, HexOf("02000000 {0} {0}", "d1070000 01000000 00")));
    EXPECT_THAT(TheProfile().Achievements, SizeIs(1));
}

/// Puts all that a save has brought in through the rules.
void UseTheProfile() {
    Profile& profile = TheProfile();
    for (int index = 0; index < GameConstant::DECK_NUM; ++index) {
        GameHelper::CalNexusHP(GameHelper::GetCardsInMyDeck(*profile.GetDeck(index)));
        GameHelper::DeckToBase64(*profile.GetDeck(index));
    }
    for (const Record& record : profile.Records) {
        // at() throws if a record with fewer than two sides ever got past the reading, and the
        // calling test would fail on it.
        for (const int side : {0, 1}) GameHelper::CalNexusHP(record.Agents.at(side).Cards);
    }
    // The cards are copied first because swallowing removes them from the profile, which would
    // upset a loop over the original. Refusals do not matter here, card 2 being offered itself
    // among them; it is enough that nothing throws.
    for (const auto cards = profile.CardDict(); const auto& [id, card] : cards) GameRequest::SwallowCard(2, id);
    GameRequest::AddBox(false, 1);
    GameRequest::AddBox(true, 1);
    GameRequest::OpenSlotBox(1);
    GameRequest::OpenFreeBox();
    GameHelper::TerminateWinStreak();
    GameHelper::GetWinStreakCardTableData();
    TournamentData::GenerateAgent(profile.Grade);
    TournamentData::Adjustment();
    Analyzer::AddAchievement(2005);
    Analyzer::AddStatistic(7, 1);
}

/// Without changes kept from those games.
constexpr std::size_t kBackendRecordBeforeNumbering = 20;

TEST_F(Saves, NoCutOrChangedByteStopsTheGame) {
    PlayAWhile();
    const Store sound = SaveAll();
    // Measures where the token's part begins: one length byte, the token itself and two 32-bit
    // numbers are taken off the end.
    const std::size_t untokened = sound.at(AccessKey::Backend).size() - (1 + TheProfile().Dues.Token.size() + 2 * 4);
    // Every run starts from the sound store with one record replaced and the errors cleared, so no
    // damage carries over from the run before.
    const auto playFrom = [&](std::string_view key, Bytes record) {
        Store store = sound;
        store[key] = std::move(record);
        errors.clear();
        StartFrom(store);
        UseTheProfile();
    };

    for (const auto& [key, record] : sound) {
        for (std::size_t at = 0; at < record.size(); ++at) {
            SCOPED_TRACE(fmt::format("{} at {}", key, at));
            // The first `at` bytes are kept, from none up to all but one, so each is a real cut.
            ASSERT_NO_THROW(playFrom(key, {record.begin(), record.begin() + at}));
            // Cut where games saved before the changes were numbered ended it, it reads as one of those.
            const bool older = key == AccessKey::Backend && (at == kBackendRecordBeforeNumbering || at == untokened);
            // Read it as: the list of errors is empty exactly when the cut looks like an older
            // record.
            ASSERT_NE(errors.empty(), !older);

            // As the top byte of a number, 0x7f makes it huge and 0xff makes it negative; as a
            // length or count, both reach far beyond the record. The result may still be valid, so
            // just the absence of an exception is demanded.
            for (const std::uint8_t value : {0x7f, 0xff}) {
                Bytes changed = record;
                changed[at] = value;
                ASSERT_NO_THROW(playFrom(key, changed));
            }
        }
    }
}

}  // namespace
}  // namespace plinth::test
