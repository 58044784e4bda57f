/*
 * Drives the formation screen by touch and checks where pieces land, what they cost, and what
 * fusing, filtering and broken-off drags leave behind. A test gives itself cards, finds their
 * statues in the belt, then presses, moves and releases at points converted from board to screen
 * coordinates. Results are read from the deck and profile as well as from labels and cell sprites.
 * The board used throughout has six columns of 180 by 144, so a piece of side 1 centres on a cell
 * and one of side 2 on a corner shared by four.
 */
#include "core/notifications/notification_queue.h"
#include "core/tables/battle_rows.h"
#include "core/tables/local_text.h"
#include "data/rules/collection_rules.h"
#include "data/rules/deck_rules.h"
#include "front/home/chessboard.h"
#include "front/home/statue_belt.h"
#include "front/home/tutorial_page.h"
#include "play/fixture/play_test.h"
#include "screen/framework/floating_hint.h"
#include "screen/framework/mono_popup_root.h"

namespace plinth {
namespace {

using engine::Text;
using engine::Vec2;
using testing::HasSubstr;

constexpr int kOgre = 1001;
constexpr int kArcher = 1010;
// The centre of Cell0, in board coordinates. Cells count along the row, so the one below it is
// Cell6.
constexpr Vec2 kFrontLeft{-450, 288};
constexpr Vec2 kOnTheNexus{90, -144};

/// In formation mode, with an empty belt and on the second deck, which is empty too.
class FormationTest : public PlayTest {
protected:
    // The popup is closed and the tutorial marked as finished before the first tap, so that
    // neither stands in the way. The cards are cleared before entering formation mode, and the
    // notification lets the belt follow.
    void SetUp() override {
        Launch();
        MonoPopupRoot::Instance().PopSubPanel();
        TheProfile().Tutorial = TutorialPage::END_CHAPTER;
        TheProfile().ClearCard();
        Post(NotificationName::NotifyStatueNumber);
        game->Tap("ClickTip");
        game->Wait(0.6f);
        game->Tap("Deck1");
    }

    // The belt learns of the card only through the notification and a frame, so the statue can be
    // looked up as soon as this returns.
    CardPtr Give(int entry, kCardQuality quality = kCardQuality::White) {
        CardPtr card = GameHelper::CreateCardToProfile(entry, 1, false);
        GameHelper::DecideCardQuality(*card, quality, true);
        Post(NotificationName::NotifyStatueNumber);
        game->Frames();
        return card;
    }

    // Null if the belt does not show the card, be it placed, fused or filtered out. Tests use that
    // as the sign that a card has left the belt or come back.
    UnitStatue* StatueOf(const CardPtr& card) {
        for (UnitStatue* statue : game->Get("StatueBeltPanel").FindAll<UnitStatue>()) {
            if (statue->Object().IsActive() && statue->TheCard() == card) return statue;
        }
        return nullptr;
    }

    // Throws instead of returning a made-up point, so a drag can't start at the wrong place
    // unnoticed.
    Vec2 InBelt(const CardPtr& card) {
        const UnitStatue* statue = StatueOf(card);
        if (!statue) throw std::logic_error("The belt does not show the card");
        return statue->Object().WorldPosition();
    }

    Vec2 OnBoard(Vec2 point) { return game->Get("TheChessboard").ToWorld()(point); }
    Vec2 OnResume() { return game->Centre("UnitResumePanel"); }
    std::string Says(std::string_view path) { return game->Get<Text>(path).String(); }
    Deck& TheDeck() { return TheProfile().GetCurrentDeck(); }
    // Goes by the card's ID, so a pointer from before a restart still finds the piece in the newly
    // loaded deck.
    Vec2 PlaceOf(const CardPtr& card) { return DeckToChessboard(TheDeck().Layout().At(card->ID())); }

    /// Straight out of the belt, and on to that point of the screen, with the finger still down.
    void Carry(const CardPtr& card, Vec2 to) {
        const Vec2 from = InBelt(card);
        game->Press(from);
        // The first move is purely vertical, 220 towards the target. This lifts the statue; a
        // sideways first move would be taken as scrolling.
        game->MoveTo(from + Vec2{0, to.y > from.y ? 220.0f : -220.0f});
        game->MoveTo(to);
    }

    // The wait lets the drop finish before the test looks at its effects.
    void Drop() {
        game->Release();
        game->Wait(0.4f);
    }

    void Place(const CardPtr& card, Vec2 boardPoint) {
        Carry(card, OnBoard(boardPoint));
        Drop();
    }

    /// How many cells under the finger promise a drop that is taken, and how many one that is refused.
    std::pair<int, int> LitCells() {
        // Adds the comparisons as 0 or 1. Cells with any other sprite count in neither number, and
        // parts of a piece beyond the board have no cell to count.
        std::pair<int, int> lit;
        for (int cell = 0; cell < FormationGrid::kCells; ++cell) {
            const std::string_view sprite = game->Get<engine::Image>("Cell" + std::to_string(cell)).sprite->name;
            lit.first += sprite == SpriteName::TileDrag;
            lit.second += sprite == SpriteName::TileOver;
        }
        return lit;
    }
};

MATCHER_P(IsAt, point, "") { return (arg - point).Length() < 0.01f; }

TEST(BoardCells, SnapsAPieceAndAcceptsOnlyWholeFreeSquares) {
    BoardCells cells;
    // Marks the nexus cells as taken, which is what makes the fourth and fifth cases invalid.
    cells.FixedLightOn(FormationGrid::NexusCells());
    const struct {
        Vec2 point;
        int side;
        Vec2 align;
        bool valid;
    } cases[] = {
        {{-530, 220}, 1, {-450, 288}, true}, {{-440, 150}, 2, {-360, 216}, true},  {{-460, 216}, 2, {-540, 216}, false},
        {{10, -100}, 1, {90, -144}, false},  {{-180, -72}, 2, {-180, -72}, false}, {{360, -216}, 2, {360, -216}, true},
    };
    // The point snaps to the nearest place for its side. At side 2 these lie 180 apart in x, so
    // -440 goes to -360 (80 away, against 100 to -540), while -460 goes to -540 and hangs over the
    // left edge. The alignment is given even when the place is not valid.
    for (const auto& [point, side, align, valid] : cases) {
        const auto cover = cells.CoverCells(point, side);
        EXPECT_EQ(cover.align, align) << point.x;
        EXPECT_EQ(cover.valid, valid) << point.x;
    }
    // One bit for each cell: bits 0 and 1 are the top row, and bits 6 and 7 are the two below
    // them, six further on.
    EXPECT_EQ(cells.CoverCells({-360, 216}, 2).cells, 0b11'000011);
}

TEST_F(FormationTest, AStatueLandsWhereTheCellsLitUpAndIsThereAfterARestart) {
    const CardPtr ogre = Give(kOgre);
    // Off centre on purpose: (-330, 190) snaps to (-360, 216), the corner shared by the four cells
    // checked next.
    Carry(ogre, OnBoard({-330, 190}));
    for (const char* cell : {"Cell0", "Cell1", "Cell6", "Cell7"})
        EXPECT_EQ(game->Get<engine::Image>(cell).sprite->name, SpriteName::TileDrag);
    game->Screenshot("formation-drag");
    Drop();

    EXPECT_EQ(StatueOf(ogre), nullptr);
    EXPECT_EQ(Says("InfoPanel/Cost"), "4/12");
    Launch();
    EXPECT_EQ(TheProfile().DeckIndex(), 1);
    EXPECT_THAT(PlaceOf(ogre), IsAt(Vec2{-360, 216}));
}

TEST_F(FormationTest, APieceMovesToFreeCellsOnlyAndReturnsToTheBeltFromOffTheBoard) {
    const CardPtr archer = Give(kArcher);
    Place(archer, kFrontLeft);
    // The nexus cell is taken, so the piece goes back to where it was and the error sound is the
    // last one heard.
    game->Drag(OnBoard(kFrontLeft), OnBoard(kOnTheNexus));
    EXPECT_THAT(PlaceOf(archer), IsAt(kFrontLeft));
    EXPECT_EQ(game->heard.back(), "ui_error.wav");

    game->Drag(OnBoard(kFrontLeft), OnBoard({100, 10}));
    EXPECT_THAT(PlaceOf(archer), IsAt(Vec2{90, 0}));

    // The target here is a point on the screen, not on the board. Leaving the board takes the
    // piece out of the deck and returns it to the belt.
    game->Drag(OnBoard({90, 0}), {0, 300});
    EXPECT_EQ(TheDeck().CardCount(), 0);
    EXPECT_NE(StatueOf(archer), nullptr);
}

TEST_F(FormationTest, APlacedPieceShowsTheAurasThatItReceivesOneAfterAnother) {
    // Two givers on opposite edges, one for attack and one for health, each adding 50 percent to
    // ogres. They are placed before the ogre, so both auras reach it as it lands.
    for (const float x : {-450.0f, 450.0f}) {
        const CardPtr giver = Give(kArcher, kCardQuality::Blue);
        giver->ExtraType = x < 0 ? CardExtraType::AttackAura : CardExtraType::HealthAura;
        giver->ExtraValue = 50;
        giver->SetExtraTarget(kOgre);
        Place(giver, {x, 0});
    }
    Place(Give(kOgre), {0, 216});
    game->Screenshot("formation-aura");

    const auto& ogre = GetRow<UnitTableData>(kOgre);
    // The hint shows one aura at a time: half the ogre's damage first, then half its health after
    // 0.3.
    EXPECT_EQ(Says("CardExtraHint/Amount"), std::to_string(ogre.Damage / 2));
    game->Wait(0.3f);
    EXPECT_EQ(Says("CardExtraHint/Amount"), std::to_string(ogre.Health / 2));
}

TEST_F(FormationTest, AStatueBeyondTheEnergyIsRefused) {
    // An ogre costs 4, so three use up all 12. They fill the two top rows, but the archer's cell
    // is free, which leaves energy as the only reason to refuse it.
    for (const float x : {-360.0f, 0.0f, 360.0f}) Place(Give(kOgre), {x, 216});
    const CardPtr archer = Give(kArcher);
    Place(archer, {-450, 0});

    EXPECT_EQ(Says("InfoPanel/Cost"), "12/12");
    const FloatingHint* hint = game->Get("Canvas").FindBelow<FloatingHint>();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->text, LocalText::HINT_ENERGY_NOT_ENOUGH());
    EXPECT_NE(StatueOf(archer), nullptr);
}

TEST_F(FormationTest, TheCellsUnderADragShowWhetherTheDropWillBeTaken) {
    using Lit = std::pair<int, int>;
    const CardPtr corner = Give(kOgre);
    // Snaps to (-540, 360), where only Cell0 of the four cells is on the board, hence a single
    // refused cell.
    Carry(corner, OnBoard({-530, 350}));  // It would hang over the top and the left edge.
    EXPECT_EQ(LitCells(), (Lit{0, 1}));
    game->Screenshot("formation-drag-corner");
    Drop();
    EXPECT_NE(StatueOf(corner), nullptr);

    std::vector<CardPtr> ogres;
    for (const float x : {-360.0f, 0.0f, 360.0f}) Place(ogres.emplace_back(Give(kOgre)), {x, 216});
    ASSERT_EQ(Says("InfoPanel/Cost"), "12/12");
    const CardPtr archer = Give(kArcher);
    // The cell is free and still lights up as refused, because the drop would exceed the energy.
    Carry(archer, OnBoard({-450, 0}));
    EXPECT_EQ(LitCells(), (Lit{0, 1}));
    game->Screenshot("formation-drag-energy");
    Drop();
    EXPECT_NE(StatueOf(archer), nullptr);

    // A piece that is already on the board has its energy.
    game->Press(OnBoard(PlaceOf(ogres[0])));
    // With the energy used up, the move is accepted: all four cells promise it, and the piece
    // snaps to (-360, -72).
    game->MoveTo(OnBoard({-330, -70}));
    EXPECT_EQ(LitCells(), (Lit{4, 0}));
    Drop();
    EXPECT_THAT(PlaceOf(ogres[0]), IsAt(Vec2{-360, -72}));
}

TEST_F(FormationTest, ASidewaysMoveScrollsTheBeltAndTakesNoStatue) {
    const CardPtr first = Give(kOgre);
    // Enough statues to make the belt longer than what it shows, so there is something to scroll.
    for (int i = 0; i < 12; ++i) Give(kArcher);
    const Vec2 start = InBelt(first) + Vec2{512, 0};
    game->Press(start);
    // The first move decides the gesture. Once it has gone sideways, moving on to the board only
    // ends a scroll and must not pull out a statue.
    game->MoveTo(start - Vec2{200, 0});
    game->MoveTo(OnBoard(kFrontLeft));
    Drop();

    EXPECT_LT(game->Get("Shelf/Content").position.x, -200);
    EXPECT_EQ(TheDeck().CardCount(), 0);
}

TEST_F(FormationTest, AFilterShowsOneCostUntilItIsSwitchedOff) {
    const CardPtr ogre = Give(kOgre);
    const CardPtr archer = Give(kArcher);
    game->Tap("Filter3");
    // The ogre costs 4 and passes this filter, the archer does not. A second tap brings both back,
    // with the ogre in front.
    EXPECT_TRUE(StatueOf(ogre) && !StatueOf(archer));
    game->Tap("Filter3");
    EXPECT_LT(InBelt(ogre).x, InBelt(archer).x);
}

TEST_F(FormationTest, AFuseGivesWhatItsPreviewShowed) {
    const CardPtr eater = Give(kArcher);
    const CardPtr food = Give(kOgre);
    game->TapAt(InBelt(eater));
    // The health before the fuse, from which the promised gain is worked out at the end.
    const int health = std::stoi(Says("Row0/Value"));

    Carry(food, OnResume());
    // Read while the finger is still down, since the drop replaces the preview by the real values.
    const std::string levelPreview = Says("UnitResumePanel/Level");
    const std::string healthPreview = Says("Row0/Value");
    EXPECT_FALSE(game->Sees("DragStatue/CostBlock"));
    game->Screenshot("formation-preview");
    Drop();
    game->Screenshot("formation-fuse");
    game->Wait(4);

    ASSERT_GT(eater->Level(), 1);
    // The preview reads as level 1 plus the levels gained, so at a final level of 3 it must have
    // promised 2. The health preview is checked in the same way, by the difference between the two
    // readings.
    EXPECT_EQ(levelPreview, LocalText::SHORT_LEVEL(1) + LocalText::LEVEL_UP_LIME(eater->Level() - 1));
    EXPECT_EQ(Says("UnitResumePanel/Level"), LocalText::SHORT_LEVEL(eater->Level()));
    EXPECT_THAT(healthPreview, HasSubstr(LocalText::LEVEL_UP_LIME(std::stoi(Says("Row0/Value")) - health)));
    EXPECT_EQ(TheProfile().GetCard(food->ID()), nullptr);
}

TEST_F(FormationTest, FusingARarePieceAsksFirst) {
    const CardPtr eater = Give(kOgre);
    const CardPtr rare = Give(kArcher, kCardQuality::Blue);
    game->TapAt(InBelt(eater));
    Place(rare, kFrontLeft);

    // The piece is dragged from the same cell both times, which works only because answering No
    // leaves it on the board. After Yes it is gone from the deck and from the profile.
    const auto dropAndAnswer = [this](std::string_view answer) {
        game->Drag(OnBoard(kFrontLeft), OnResume());
        game->Wait(0.4f);
        game->Tap(answer);
    };
    dropAndAnswer("No");
    EXPECT_EQ(TheDeck().CardCount(), 1);
    dropAndAnswer("Yes");
    EXPECT_EQ(TheDeck().CardCount(), 0);
    EXPECT_EQ(TheProfile().GetCard(rare->ID()), nullptr);
}

TEST_F(FormationTest, ATouchLostInMidDragPutsTheCardBack) {
    const CardPtr eater = Give(kArcher);
    const CardPtr food = Give(kOgre);
    const CardPtr piece = Give(kArcher);
    game->TapAt(InBelt(eater));
    Place(piece, kFrontLeft);

    // Ends the touch with a Lost event instead of a release, so nothing may be treated as a drop.
    const auto lose = [this] {
        game->Send({engine::InputEvent::Kind::Lost});
        game->Wait(0.4f);
    };
    // Each target would have an effect on release: the first fuses, the second places the statue.
    for (const Vec2 to : {OnResume(), OnBoard({0, 216})}) {
        Carry(food, to);
        lose();
        EXPECT_NE(StatueOf(food), nullptr) << to.y;
    }
    // The same for a piece on the board, with a third target that would send it back to the belt.
    for (const Vec2 to : {OnResume(), OnBoard({0, 216}), Vec2{0, 300}}) {
        game->Press(OnBoard(kFrontLeft));
        game->MoveTo(to);
        lose();
        EXPECT_THAT(PlaceOf(piece), IsAt(kFrontLeft)) << to.y;
    }

    EXPECT_TRUE(MonoPopupRoot::Instance().IsEmpty());
    EXPECT_FALSE(game->Sees("DragStatue"));
    EXPECT_EQ(TheDeck().CardCount(), 1);
    EXPECT_NE(TheProfile().GetCard(food->ID()), nullptr);
    EXPECT_NE(TheProfile().GetCard(piece->ID()), nullptr);
    // No fuse took place, although both cards were held over the eater.
    EXPECT_EQ(eater->Level(), 1);
}

TEST_F(FormationTest, APopupThatOpensDuringADragPutsThePieceBack) {
    const CardPtr archer = Give(kArcher);
    Place(archer, kFrontLeft);
    game->Press(OnBoard(kFrontLeft));
    // The piece is held off the board, where a release would return it to the belt.
    game->MoveTo({0, 300});
    NotificationQueue::Instance().Push(NotificationName::NotifyUnlockedCard, kOgre);
    game->Wait(0.4f);
    // The finger comes up only after the popup has ended the drag, so this late release must not
    // move the piece either.
    Drop();
    game->Tap("Confirm");

    EXPECT_FALSE(game->Sees("DragStatue"));
    EXPECT_EQ(game->Get<engine::Image>("Cell0").sprite->name, SpriteName::TileHold);
    EXPECT_THAT(PlaceOf(archer), IsAt(kFrontLeft));
}

}  // namespace

}  // namespace plinth
