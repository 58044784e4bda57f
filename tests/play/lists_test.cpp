/*
 * Opens the menus built on lists (achievements, statistics, records, the leaderboard and practice)
 * and compares their rows with data the tests have put in place. Achievements, statistics and
 * records come from the profile, which is filled before the menu opens. Leaderboard rows are
 * written straight into LeaderboardData::Players, and a posted notification then plays the part of
 * the backend's answer, so the rows must be there before the post. One test goes through
 * BackendReplies instead, to cover what is filtered out on the way in. After an answer a frame is
 * run before the rows are read.
 */
#include <climits>

#include "base/base64.h"
#include "battle/core/battle_queue.h"
#include "core/tables/economy_rows.h"
#include "core/tables/local_text.h"
#include "core/utils/zlib_adapter.h"
#include "data/online/backend_replies.h"
#include "data/online/leaderboard_data.h"
#include "data/rules/deck_rules.h"
#include "data/rules/share_code.h"
#include "engine/ui/image.h"
#include "front/menus/player_figures.h"
#include "play/fixture/menu_test.h"
#include "play/fixture/parade.h"
#include "screen/framework/virtual_list.h"

namespace plinth {
namespace {

using testing::ElementsAre;
using ListsInEachLanguage = MenuInEachLanguage;
INSTANTIATE_TEST_SUITE_P(, ListsInEachLanguage, kBothLanguages);

// The index is the row's place in the list, not among the views. The list keeps views just for
// rows near the visible part, and at() throws for one that has none.
engine::Node& Row(RunningGame& game, int index) { return *game.Get<VirtualList>("List").Views().at(index); }

std::string TextIn(engine::Node& row, std::string_view path) { return row.Get<engine::Text>(path).String(); }

// Brings both corners into world space, so that nodes under different parents can be compared.
engine::Rect OnScreen(const engine::Node& node) {
    const engine::Rect bounds = node.Bounds();
    return engine::Rect{node.ToWorld()(bounds.min), node.ToWorld()(bounds.max)};
}

std::vector<std::string> Values(const std::vector<Figure>& figures) {
    std::vector<std::string> values;
    for (const Figure& figure : figures) values.push_back(figure.value);
    return values;
}

Record RecordAgainst(const std::string& name, kAlliance winner) {
    Record record{.EndTicks = Clock::Now(), .MapEntry = GetRow<LadderTableData>(1).Theme, .Winner = winner};
    // Both sides start as the player's current deck, and the second is then turned into the named
    // opponent. Tests that need an incomplete record remove an agent afterwards.
    record.Agents.assign(2, GameHelper::DeckToPlayerAgent(TheProfile().GetCurrentDeck()));
    record.Agents[1].BecomeOpponent(name);
    return record;
}

TEST_P(ListsInEachLanguage, AnAchievementPaysOnceAndMakesWayForItsNextTier) {
    const auto& first = GetRow<AchievementTableData>(1001);
    // Progress of twice the goal must show as a full bar and as goal over goal, not beyond it. The
    // second achievement, at half its goal, has to come after the one that can be collected.
    TheProfile().Achievements[1001] = {.Entry = 1001, .Progress = first.MaxValue * 2};
    TheProfile().Achievements[1101] = {.Entry = 1101, .Progress = GetRow<AchievementTableData>(1101).MaxValue / 2};
    TheProfile().Achievements[4001] = {.Entry = 4001, .Received = true};
    const int gems = TheProfile().Gem();
    Open("TopPanel/Achievements");
    game->Wait(0.6f);
    Screenshot("achievements");
    EXPECT_EQ(Row(*game, 0).Get<engine::Image>("Bar").fill, 1);
    EXPECT_EQ(TextIn(Row(*game, 0), "Progress/Value"), fmt::format("{0}{1}{0}", first.MaxValue, LocalText::DIV()));
    EXPECT_EQ(TextIn(Row(*game, 1), "Name"), GetRow<AchievementTableData>(1101).Name());

    game->Tap(Row(*game, 0).Get("ClickMask"));
    EXPECT_EQ(TheProfile().Gem(), gems + first.GemGained);
    Open("TopPanel/Achievements");
    // The next tier takes over the first row, and its hidden ClickMask shows that it cannot be
    // collected yet.
    EXPECT_EQ(TextIn(Row(*game, 0), "Name"), GetRow<AchievementTableData>(first.Next).Name());
    EXPECT_FALSE(Row(*game, 0).Get("ClickMask").IsShown());
}

TEST_P(ListsInEachLanguage, EveryAchievementsTitleHasRoomToBeDrawnAtTheSameSize) {
    Open("TopPanel/Achievements");
    auto& name = Row(*game, 0).Get<engine::Text>("Name");
    for (const auto& [entry, row] : TableDataManager::GetRawDataTable<AchievementTableData>()) {
        name.SetText(row.Name());
        // The layout's size is the one really drawn, after any shrinking to fit. Equality with the
        // label's own size means that the title did not have to shrink.
        EXPECT_EQ(name.Layout().size, name.size) << row.Name();
    }
}

TEST_P(ListsInEachLanguage, StatisticsAreBlankUntilThereIsSomethingToWorkThemOutFrom) {
    Profile& profile = TheProfile();
    // Counts start at 0, while rates and times stay blank, since with no matches there is nothing
    // to divide by.
    EXPECT_THAT(Values(MatchFigures(profile)), ElementsAre("0", "0", "0", "", "", "0", "", "", "", ""));

    // The ogre costs 4 and the wolf 1.
    for (const auto& [key, count] : {std::pair{1001, 10},
                                     {1008, 10},
                                     {1101, 400},
                                     {1108, 125},
                                     {2001, 10},
                                     {2002, 7},
                                     {2004, 3},
                                     {3001, 8000},
                                     {3002, 1210},
                                     {3003, 500}})
        profile.Statistics[key] = count;
    profile.Records = {RecordAgainst("A", kAlliance::Blue), RecordAgainst("B", kAlliance::Red)};
    const std::string s = LocalText::TIME_SECOND();
    // 7 of 10 gives 70.00%, and one Blue win in two records gives 50.00%. The times are a fortieth
    // of the stored values: 8000 becomes 200.00 and 1210 becomes 30.25. 200.00 over 10 matches
    // gives the 20.00.
    EXPECT_THAT(Values(MatchFigures(profile)), ElementsAre("10", "7", "0", "70.00%", "50.00%", "3", "200.00" + s,
                                                           "20.00" + s, "12.50" + s, "30.25" + s));
    const auto collection = Values(CollectionFigures(profile));
    // The ogre leads by total, 400 against 125. By total per use and cost the wolf leads: 125 / 10
    // / 1 is 12.50, while 400 / 10 / 4 is 10.
    EXPECT_EQ(collection[4], GetRow<CardTableData>(1001).Name());
    EXPECT_EQ(collection[5], GetRow<CardTableData>(1008).Name() + " 12.50");

    Open("TopPanel/Stats");
    Screenshot("stats");
    game->Tap("CloseButton");
}

TEST_P(ListsInEachLanguage, RecordsComeNewestFirstAndOnlyWholeOnesReplay) {
    Open("TopPanel/Records");
    EXPECT_TRUE(game->Sees("EmptyTip"));
    Screenshot("records-empty");
    game->Tap("CloseButton");

    // The profile keeps the newest record at the back and the list shows it first, so Nobody is
    // row 0 and Juniper row 2.
    TheProfile().Records = {RecordAgainst("Juniper", kAlliance::Blue), RecordAgainst("老船长", kAlliance::Red),
                            RecordAgainst("Nobody", kAlliance::Blue)};
    // Leaves the newest record with one side, so it must offer neither a replay nor a comparison.
    TheProfile().Records.back().Agents.pop_back();
    Open("TopPanel/Records");
    Screenshot("records");
    EXPECT_FALSE(Row(*game, 0).Get("ReplayButton").IsShown());
    EXPECT_FALSE(Row(*game, 0).Get("Versus").IsShown());
    EXPECT_TRUE(Row(*game, 1).Get("Versus").IsShown());

    game->Tap(Row(*game, 2).Get("ReplayButton"));
    EXPECT_EQ(BattleQueue::Instance().CurrentRed()->UserName, "Juniper");
    // A replay is queued as a battle that is not fresh.
    EXPECT_FALSE(BattleQueue::Instance().IsFresh());
}

TEST_P(ListsInEachLanguage, ARecordsStatuesStayInsideTheirSideHoweverManyKindsThereAre) {
    // The least gap between two things on the screen, in the canvas's units.
    constexpr float kGap = 8;
    for (std::size_t kinds = 1; kinds <= 10; ++kinds) {
        Record record{.EndTicks = Clock::Now(), .MapEntry = GetRow<LadderTableData>(1).Theme};
        record.Agents = {BlueParade(), RedParade()};
        // Cuts both sides to the same number of cards, so that each pass tries the row with one
        // kind more.
        for (Agent& agent : record.Agents) agent.Cards.resize(kinds);
        TheProfile().Records = {record};
        Open("TopPanel/Records");

        engine::Node& row = Row(*game, 0);
        auto& versus = row.Get<engine::Text>("Versus");
        const engine::TextLayout& letters = versus.Layout();
        // The outline's width is relative to the letter size, so it is scaled by the size drawn.
        // Adding it on both sides gives the edges of the visible text and not those of its node,
        // which may be wider.
        const float outline = versus.outlineWidth * letters.size;
        const float versusLeft = versus.Object().ToWorld()(engine::Vec2{letters.letters.front().pen.x - outline, 0}).x;
        const float versusRight = versus.Object().ToWorld()(engine::Vec2{letters.end.x + outline, 0}).x;
        for (const std::string side : {"Blue", "Red"}) {
            engine::Node& troops = row.Get(side + "/Troops");
            const engine::Rect room = OnScreen(troops);
            for (engine::Node* slot : troops.Children()) {
                // Slots beyond the number of kinds are hidden and take no part.
                if (!slot->IsShown()) continue;
                const engine::Rect photo = OnScreen(slot->Get("Photo"));
                // Half a unit is allowed for rounding.
                EXPECT_GE(photo.min.x, room.min.x - 0.5f) << kinds << " kinds, " << side;
                EXPECT_LE(photo.max.x, room.max.x + 0.5f) << kinds << " kinds, " << side;
                // A photo has to lie wholly on one side of the text with the gap kept clear: if
                // the text starts at 500, a photo to its left may end at 492 at most.
                EXPECT_TRUE(photo.max.x + kGap <= versusLeft || photo.min.x - kGap >= versusRight)
                    << kinds << " kinds, " << side << ": " << photo.min.x << " to " << photo.max.x << " beside "
                    << versusLeft << " to " << versusRight;
            }
        }
        if (kinds == 5) Screenshot("records-five-kinds");
        game->Tap("CloseButton");
    }
}

TEST_P(ListsInEachLanguage, TheLeaderboardShowsNamesAsTheyAreAndKeepsItsRowsWhenAQueryFails) {
    Open("TopPanel/Medals");
    Open("ShowTop100");
    // Looks like a colour tag and a placeholder, and must be drawn as neither.
    const std::string odd = "<color=#ff0000>{0}";
    LeaderboardData::Players.clear();
    // c_str() gives the list a single element type, const char*, which the braces need. Each name
    // is copied into a string of its own.
    for (const std::string name : {"Marigold", "青石", odd.c_str(), "Juniper", "WWWWWWWWWWWW", "Basalt"}) {
        const int rank = static_cast<int>(LeaderboardData::Players.size()) + 1;
        // The fourth row carries the player's own tag, which is how the menu knows it. That is why
        // it has no View button and why the pinned row shows 4.
        LeaderboardData::Players.push_back({rank == 4 ? TheProfile().UserTag : name, rank, name, 12000 / rank});
    }
    Post(NotificationName::NotifyGetLeaderboard, true);
    game->Frames();
    Screenshot("leaderboard");
    // One letter is drawn for each of the 18 characters. Bytes and letters can be compared because
    // the name is plain ASCII.
    EXPECT_EQ(Row(*game, 2).Get<engine::Text>("Name").Layout().letters.size(), odd.size());
    EXPECT_FALSE(Row(*game, 3).Get("View").IsShown());
    EXPECT_EQ(TextOf("MyItem/NO"), "4");

    Post(NotificationName::NotifyGetLeaderboardAround, false);
    EXPECT_EQ(Hint(), LocalText::HINT_LEADERBOARD_FAILED());
    // The button for the other page is still there, so the failed answer has not switched away
    // from the top 100.
    EXPECT_TRUE(game->Sees("ShowAround"));
}

TEST_P(ListsInEachLanguage, ThePinnedRowShowsTheRankOfThePageShownOrNone) {
    Open("TopPanel/Medals");
    // Fills five rows with consecutive ranks. An own index of -1 matches no row and leaves the
    // player off the page.
    const auto page = [](int firstRank, int ownIndex) {
        LeaderboardData::Players.clear();
        for (int i = 0; i < 5; ++i) {
            const std::string name = "Rival" + std::to_string(i);
            LeaderboardData::Players.push_back(
                {i == ownIndex ? TheProfile().UserTag : name, firstRank + i, name, 900 - i});
        }
    };
    // The pinned rank is the first rank plus the own index, as in 40 + 2 = 42. The page without
    // the player comes straight after that one, so a rank left over from it would be noticed.
    const struct {
        NotificationName answer;
        int firstRank, ownIndex;
        const char* pinned;
    } steps[] = {
        {NotificationName::NotifyGetLeaderboardAround, 40, 2, "42"},
        {NotificationName::NotifyGetLeaderboard, 1, -1, nullptr},
        {NotificationName::NotifyGetLeaderboardAround, 1, 0, "1"},
        {NotificationName::NotifyGetLeaderboard, 1, 3, "4"},
    };
    for (const auto& [answer, firstRank, ownIndex, pinned] : steps) {
        page(firstRank, ownIndex);
        Post(answer, true);
        game->Frames();
        ASSERT_EQ(game->Sees("MyItem"), pinned != nullptr) << "rows from " << firstRank;
        if (!pinned) Screenshot("leaderboard-top-without-me");
        if (pinned) {
            EXPECT_EQ(TextOf("MyItem/NO"), pinned);
        }
    }
}

TEST_P(ListsInEachLanguage, ALeaderboardPlayerIsFoughtOnlyWithAFormation) {
    Open("TopPanel/Medals");
    Open("ShowTop100");
    LeaderboardData::Players = {{"someone else", 1, "Marigold", 12000}};
    Post(NotificationName::NotifyGetLeaderboard, true);
    game->Frames();

    // The deck at index 1 has no statues yet, so the tap must give a hint and leave the scene
    // alone.
    TheProfile().SetDeckIndex(1);
    game->Tap(Row(*game, 0).Get("View"));
    EXPECT_EQ(Hint(), LocalText::HINT_EMPTY_CHESSBOARD());
    Screenshot("leaderboard-no-formation");
    EXPECT_NE(GameData::Instance().EnterScene, SceneName::Road);

    TheProfile().SetDeckIndex(0);
    game->Tap(Row(*game, 0).Get("View"));
    EXPECT_EQ(GameData::Instance().EnterScene, SceneName::Road);
    EXPECT_EQ(BattleQueue::Instance().CurrentRed()->UserName, "Marigold");
}

TEST_P(ListsInEachLanguage, NearMeScrollsThePlayersOwnRowIntoTheMiddleOfTheViewWhereTheListAllowsIt) {
    Open("TopPanel/Medals");
    const engine::Node& viewport = game->Get("List/Viewport");
    const struct {
        int firstRank, rows, ownIndex;
        // A row can be centred where enough rows lie on both sides of it. Index 2 is too near the
        // top, index 20 is the last of 21, and four rows leave too little to scroll. In those
        // cases it is enough that the row is wholly visible.
        bool centred;
    } cases[] = {{1, 21, 2, false}, {5, 21, 10, true}, {40, 21, 10, true}, {90, 21, 20, false}, {1, 4, 3, false}};
    for (const auto& [firstRank, rows, ownIndex, centred] : cases) {
        LeaderboardData::Players.clear();
        for (int i = 0; i < rows; ++i) {
            const std::string name = "Rival" + std::to_string(i);
            LeaderboardData::Players.push_back(
                {i == ownIndex ? TheProfile().UserTag : name, firstRank + i, name, 9000 - i});
        }
        Post(NotificationName::NotifyGetLeaderboardAround, true);
        game->Frames();

        const auto& views = game->Get<VirtualList>("List").Views();
        // Stops the test here if the list did not scroll far enough to make the row, since at()
        // below would throw.
        ASSERT_TRUE(views.contains(ownIndex)) << "rank " << firstRank + ownIndex;
        const engine::Rect row = OnScreen(*views.at(ownIndex));
        const engine::Rect view = OnScreen(viewport);
        EXPECT_GE(row.min.y, view.min.y - 0.5f) << "rank " << firstRank + ownIndex;
        EXPECT_LE(row.max.y, view.max.y + 0.5f) << "rank " << firstRank + ownIndex;
        if (centred) {
            EXPECT_NEAR(row.Centre().y, view.Centre().y, 0.5f) << "rank " << firstRank + ownIndex;
        }
        // True for one case, 5 + 10, so a single picture is taken.
        if (firstRank + ownIndex == 15) Screenshot("leaderboard-near-me");
    }
}

TEST_P(ListsInEachLanguage, TheLeaderboardLeavesOutWhatNoBoardCouldHold) {
    Open("TopPanel/Medals");
    Open("ShowTop100");
    const std::string formation = GameHelper::DeckToBase64(TheProfile().GetCurrentDeck());
    ByteWriter crowd;
    // Builds a formation of 26 entries that differ in their last byte, then packs it by
    // compression and Base64. The reply must survive it, and the row's power must come out as 0.
    for (int statue = 0; statue < 26; ++statue) {
        for (const int value : {5, 5, 255, 1, statue}) crowd.WriteByte(static_cast<std::uint8_t>(value));
    }
    const std::string crowded = Base64::Encode(ZlibAdapter::Compress(crowd.View()));
    const std::string longName = std::string(2000, 'W');
    const online::LeaderboardPage reply{{
        {"a", 0, "Marigold", 9000, formation},
        {"b", 0, "Second first", 8000, formation},
        {"c", 1, "Below nothing", -5, formation},
        {"d", INT_MIN, "Before the first", 7000, formation},
        {"e", 1, longName, 7000, crowded},
        {"f", 2, "青石青石青石青石青石", 6000, crowded},
        {"g", 3, "Above the last", 6001, formation},
        {TheProfile().UserTag, 4, "Me", 10, formation},
        {"h", INT_MAX, "After the last", 0, formation},
    }};
    BackendReplies::TakeLeaderboard(reply);
    // The five are the second row of rank 0, the negative score, the ranks INT_MIN and INT_MAX,
    // and the row whose 6001 exceeds the 6000 ranked above it.
    EXPECT_THAT(log.errors, ElementsAre("Backend: ignored 5 leaderboard rows of impossible ranks or scores"));
    log.errors.clear();
    Post(NotificationName::NotifyGetLeaderboard, true);
    game->Frames();
    Screenshot("leaderboard-forged");

    // Ranks arrive counted from zero and are shown from one, so the player's 4 becomes 5, and the
    // ignored row leaves a gap at 4. Long names are cut: 2000 letters to 12, and ten Chinese
    // characters to 4.
    const std::vector<std::pair<std::string, std::string>> shown = {
        {"1", "Marigold"}, {"2", "WWWWWWWWWWWW"}, {"3", "青石青石"}, {"5", "Me"}};
    for (int row = 0; row < std::ssize(shown); ++row) {
        EXPECT_EQ(std::pair(TextIn(Row(*game, row), "NO"), TextIn(Row(*game, row), "Name")), shown[row]);
        EXPECT_EQ(Row(*game, row).Get("Rosettes/First").IsShown(), row == 0);
    }
    EXPECT_NE(TextIn(Row(*game, 0), "Power"), "0");
    EXPECT_EQ(TextIn(Row(*game, 1), "Power"), "0") << "26 statues at level 255";
    EXPECT_EQ(TextOf("MyItem/NO"), "5");
}

TEST_P(ListsInEachLanguage, PracticeNeedsTwoFormations) {
    Open("TopPanel/Practices");
    Screenshot("practice");
    Open("StartButton");
    // At first just one deck is filled. Copying its contents into the second is enough for the
    // same button to start the battle.
    EXPECT_EQ(Hint(), LocalText::HINT_PRACTICE_NEED());

    *TheProfile().GetDeck(1) = *TheProfile().GetDeck(0);
    game->Tap("StartButton");
    EXPECT_EQ(GameData::Instance().EnterScene, SceneName::Road);
}

}  // namespace
}  // namespace plinth
