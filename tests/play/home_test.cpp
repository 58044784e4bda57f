/*
 * Plays the home screen from launch: the tutorial, the handbook, gem effects, queued popups and
 * the purchase of a statue. Two further tests look at Chinese line breaking, one on labels the
 * game has laid out and one by laying out the texts of the tables itself at many widths. Those
 * share helpers that turn a layout into text with visible breaks and collect the words that must
 * stay whole. A launch with a new profile begins under the tutorial page, so a test has to read it
 * or pop it before it can tap what lies below.
 */
#include <algorithm>
#include <set>

#include "base/text.h"
#include "core/notifications/notification_queue.h"
#include "core/tables/local_text.h"
#include "core/tables/rows.h"
#include "data/rules/collection_rules.h"
#include "data/rules/game_request.h"
#include "engine/render/fonts.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "front/home/tutorial_page.h"
#include "front/home/unit_statue_unlocked.h"
#include "front/menus/grade_map.h"
#include "play/fixture/play_test.h"
#include "screen/framework/mono_popup_root.h"

namespace plinth {
namespace {

class HomeTest : public PlayTest {
protected:
    // Waits before each tap because the page ignores one that comes too soon. The picture shows
    // the last step, taken before the tap that ends the chapter.
    void ReadTutorial(int steps, const std::string& picture) {
        for (int step = 1; step <= steps; ++step) {
            game->Wait(1.5f);
            if (step == steps) game->Screenshot(picture);
            game->Tap("TutorialPage");
        }
    }

    // For tests that are not about the tutorial: it pops the page unread, then gives it half a
    // second to leave so that it does not catch the next tap.
    void LaunchPastTheTutorial() {
        Launch();
        MonoPopupRoot::Instance().PopSubPanel();
        game->Wait(0.5f);
    }
};

/// A label's lines, each joined to the next by "|".
std::u32string BrokenLines(engine::Text& text) {
    std::u32string lines;
    // No letter has an infinite baseline, so the first one counts as a new line, and the check for
    // empty lines keeps a bar from being written before it. Spaces and control characters are
    // dropped, but one that starts a line still brings the bar.
    float baseline = INFINITY;
    for (const auto& letter : text.Layout().letters) {
        if (std::exchange(baseline, letter.pen.y) != letter.pen.y && !lines.empty()) lines += U'|';
        if (letter.character > U' ') lines += letter.character;
    }
    return lines;
}

/// Whether a line ends inside that word.
bool Splits(std::u32string_view lines, std::u32string_view word) {
    for (std::size_t i = 1; i < word.size(); ++i) {
        // Tries each inner position in turn: for ABC it looks for A|BC, then AB|C. A word of one
        // letter has no inner position and cannot be split.
        const std::u32string broken = std::u32string(word.substr(0, i)) + U'|' + std::u32string(word.substr(i));
        if (lines.find(broken) != std::u32string_view::npos) return true;
    }
    return false;
}

/// The names of every statue, unit and keeper, and the terms of the glossary.
std::vector<std::u32string> GameWords() {
    // The set drops names that several tables or rows share, so that no word is searched for
    // twice.
    std::set<std::string> words;
    for (const auto& [entry, card] : TableDataManager::GetRawDataTable<CardTableData>()) words.insert(card.Name());
    for (const auto& [entry, unit] : TableDataManager::GetRawDataTable<UnitTableData>()) words.insert(unit.Name());
    for (const auto& [entry, keeper] : TableDataManager::GetRawDataTable<NicknameTableData>())
        words.insert(keeper.Name);
    for (const auto& [entry, term] : TableDataManager::GetRawDataTable<WordTableData>()) words.insert(term.Word);
    std::vector<std::u32string> wide;
    for (std::string_view word : words) {
        // Decoded to code points, because a position found in a layout counts letters and not
        // UTF-8 bytes.
        wide.emplace_back();
        while (!word.empty()) wide.back() += TakeCodePoint(word);
    }
    return wide;
}

/// The text as the game shows it: each placeholder filled with the name of each statue in turn.
std::vector<std::string> Shown(const std::string& text) {
    if (text.find('{') == std::string::npos) return {text};
    std::vector<std::string> shown;
    for (const auto& [entry, card] : TableDataManager::GetRawDataTable<CardTableData>()) {
        std::string filled = text;
        // Placeholders are filled from the left until no brace remains, so one text holds the same
        // name throughout. A name must not contain an opening brace itself, or the loop would not
        // end.
        for (std::size_t open; (open = filled.find('{')) != std::string::npos;)
            filled.replace(open, filled.find('}', open) - open + 1, card.Name());
        shown.push_back(std::move(filled));
    }
    return shown;
}

class HomeInEachLanguage : public HomeTest, public testing::WithParamInterface<kLanguage> {};
INSTANTIATE_TEST_SUITE_P(, HomeInEachLanguage, testing::Values(kLanguage::English, kLanguage::Chinese));

TEST_F(HomeTest, ChineseLabelsBreakBetweenWords) {
    Launch(kLanguage::Chinese);
    game->Wait(1.5f);
    const std::u32string welcome = BrokenLines(game->Get<engine::Text>("TutorialPage/Board/Words"));
    // Without a break in the label, the checks on its words would pass and prove nothing.
    EXPECT_NE(welcome.find(U'|'), std::u32string::npos);
    for (const std::u32string_view word : {U"军队", U"雕像", U"棋盘", U"点击"})
        EXPECT_FALSE(Splits(welcome, word)) << testing::PrintToString(welcome);

    game->Screenshot("tutorial-words-zh");
    MonoPopupRoot::Instance().PopSubPanel();
    game->Wait(0.5f);
    game->Tap("GameModesPanel/Ladder");
    game->Wait(0.4f);
    const std::string guard = GetRow<CardTableData>(1005).Name();
    int seen = 0;
    for (auto* reward : game->Get("Map").FindAll<LadderReward>()) {
        auto& desc = reward->Object().Get<engine::Text>("Desc");
        if (desc.String() != LocalText::UNLOCK_STATUES(guard)) continue;
        ++seen;
        const std::u32string lines = BrokenLines(desc);
        EXPECT_NE(lines.find(U'|'), std::u32string::npos);
        for (const std::u32string_view word : {U"解锁", U"皇家卫士"})
            EXPECT_FALSE(Splits(lines, word)) << testing::PrintToString(lines);
    }
    // Makes sure that the loop did meet the label it is about, and met it once.
    EXPECT_EQ(seen, 1);
}

// A box is some number of ems wide, so widths in steps of half an em meet every box of the game. A text that would
// split a word shrinks, as in the game, and may split it only if it has shrunk as far as it may.
TEST_F(HomeTest, NoChineseTextSplitsANameOrATermOfTheGameThatFitsItsLine) {
    using engine::TextFormat;
    Launch(kLanguage::Chinese);
    const std::vector<std::u32string> words = GameWords();
    engine::Fonts& fonts = engine::Fonts::Current();
    constexpr std::u32string_view kOpening = U"（《“+";
    constexpr std::u32string_view kClosing = U"。，、！？：；）》”%";
    struct Found {
        // Views into words, which outlives each Found.
        std::u32string_view word;
        std::size_t at = 0;
        float width = 0;
    };
    int texts = 0;
    for (const std::string_view key : TableDataManager::TextKeys()) {
        for (const std::string& text : Shown(TableDataManager::GetText(key))) {
            TextFormat format{.size = 100, .wrap = true, .tags = true};
            // Laid out without a box to give the letters as drawn and their advances at size 100.
            // Positions found in it are used again in the boxed layouts below, which relies on
            // both holding the same letters in the same order.
            const engine::TextLayout whole = engine::TextLayout::Of(text, format, {}, fonts);
            std::u32string letters;
            for (const auto& letter : whole.letters) letters += letter.character;
            std::vector<Found> found;
            for (const std::u32string& word : words) {
                // Moves on by one letter and not by the word's length, so that overlapping
                // occurrences are found too.
                for (std::size_t at = letters.find(word); at != std::u32string::npos; at = letters.find(word, at + 1)) {
                    // With the marks that a line may not begin or end between it and them.
                    std::size_t from = at, to = at + word.size();
                    while (from > 0 && kOpening.find(letters[from - 1]) != std::u32string_view::npos) --from;
                    while (to < letters.size() && kClosing.find(letters[to]) != std::u32string_view::npos) ++to;
                    float width = 0;
                    for (std::size_t i = from; i < to; ++i) width += whole.letters[i].advance;
                    found.push_back({word, at, width});
                }
            }
            if (found.empty()) continue;
            ++texts;

            for (const auto align : {TextFormat::Align::Left, TextFormat::Align::Centre}) {
                format.align = align;
                // At size 100 an em is 100 wide, so a step of 50 is half an em. The last width is
                // at least as wide as the whole text.
                for (float width = 100; width < whole.extent.x + 50; width += 50) {
                    const engine::TextLayout laidOut = engine::TextLayout::Of(text, format, {{}, {width, 0}}, fonts);
                    const auto& placed = laidOut.letters;
                    for (const Found& each : found) {
                        const bool split = placed[each.at].pen.y != placed[each.at + each.word.size() - 1].pen.y;
                        // The measured width is scaled to the size the text shrank to. If a word
                        // with its marks is 500 wide and the text shrank from 100 to 80, it needs
                        // 400: a split in a box 400 wide fails, while one in a box of 350 is
                        // allowed.
                        EXPECT_FALSE(split && each.width * laidOut.size / format.size <= width)
                            << key << " at " << width << " splits "
                            << testing::PrintToString(std::u32string(each.word));
                    }
                }
            }
        }
    }
    // Guards against a search that finds hardly any words and so passes without testing much.
    EXPECT_GT(texts, 100);
}

TEST_P(HomeInEachLanguage, TeachesEachModeOnceAndOpensTheHandbook) {
    const std::string language = GetParam() == kLanguage::English ? "-en" : "-zh";
    Launch(GetParam());
    game->Tap("TutorialPage");  // Too soon to count.
    ReadTutorial(4, "tutorial-home" + language);
    EXPECT_EQ(TheProfile().Tutorial, TutorialPage::CHESSBOARD_CHAPTER);

    // The new statues lead on to the formation, whose chapter of three steps is read next.
    GameRequest::GiveSpecifiedCards(1001, kCardQuality::Orange, 1);
    GameRequest::GiveSpecifiedCards(1010, kCardQuality::Blue, 1);
    game->Wait(1);
    game->Screenshot("home" + language);
    game->Tap("ClickTip");
    ReadTutorial(3, "tutorial-formation" + language);
    game->Screenshot("formation" + language);

    // With the last chapter read, the second launch shows no tutorial page, so the handbook can be
    // tapped at once.
    Launch();
    EXPECT_EQ(TheProfile().Tutorial, TutorialPage::END_CHAPTER);
    game->Tap("Handbook");
    game->Wait(0.4f);
    game->Screenshot("handbook" + language);
    game->Tap("StatueTauren");
    game->Wait(1);
    game->Screenshot("statue" + language);
    EXPECT_EQ(game->Get<engine::Text>("UnlockedCardPopup/Title").String(), GetRow<CardTableData>(1002).Name());
}

TEST_F(HomeTest, GainedGemsFlyInWithAClickForEveryFourthSpark) {
    LaunchPastTheTutorial();
    // Forgets the sounds made while launching, so that the count below belongs to the gems.
    game->heard.clear();
    const int gems = TheProfile().Gem() + 100;
    // The value queued is the total to be shown, not the gain, which is why the label is compared
    // with the same number. The profile itself is not given the gems here.
    GameData::Instance().GemValues.push({gems, false});
    game->Wait(3);

    EXPECT_EQ(std::ranges::count(game->heard, "ui_click.wav"), 10);
    EXPECT_EQ(game->Get<engine::Text>("PlayerGem").String(), std::to_string(gems));
}

TEST_F(HomeTest, QueuedPopupsComeOneAtATimeAlsoBehindOneThatCannotOpen) {
    LaunchPastTheTutorial();
    game->Tap("Deck2");
    NotificationQueue& queue = NotificationQueue::Instance();
    queue.Push(NotificationName::NotifyLeaderboardPopup);
    queue.Push(NotificationName::NotifyUnlockedCard, 1002);
    queue.Push(NotificationName::NotifyUnlockedCard, 1003);

    // Of the three pushed, the leaderboard cannot open and must not hold up the others. So after
    // the first wait the popup for 1002 is open and one entry is left, and confirming it lets 1003
    // out and leaves none.
    for (const int waiting : {1, 0}) {
        game->Wait(0.5f);
        EXPECT_EQ(queue.Count(), waiting);
        game->Tap("UnlockedCardPopup/Confirm");
    }
}

TEST_F(HomeTest, AStatueIsPaidForOnceHoweverOftenItsButtonIsTapped) {
    LaunchPastTheTutorial();
    TheProfile().AddGem(1000);
    // Read after the gift, so that the final balance shows exactly one price taken off for three
    // taps.
    const int gems = TheProfile().Gem();
    const auto& goods = GetRow<ShopTableData>(1);
    OpenPopup<UnitStatueUnlocked>(AssetName::UnlockedCardPopup, [&](auto& popup) { popup.ConfirmBuy(goods); });
    game->Wait(0.5f);
    NotificationQueue::Instance().Push(NotificationName::NotifyMusic);
    NotificationQueue::Instance().Pop();  // Blocks the queue, so that the new statue's popup does not cover the button.
    game->Screenshot("statue-for-sale");
    for (int tap = 0; tap < 3; ++tap) game->Tap("Confirm");
    game->Wait(0.5f);

    EXPECT_TRUE(TheProfile().IsUnlocked(goods.GoodsValue));
    EXPECT_EQ(TheProfile().Gem(), gems - goods.Price);
}

}  // namespace

}  // namespace plinth
