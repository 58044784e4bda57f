#include <functional>
#include <tuple>

#include <SDL.h>
#include <fmt/core.h>

#include "core/settings/game_constant.h"
#include "core/settings/names.h"
#include "core/tables/economy_rows.h"
#include "data/model/game_data.h"
#include "data/rules/game_request.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_view.h"
#include "front/home/chess.h"
#include "front/home/tutorial_page.h"
#include "front/home/unit_statue.h"
#include "play/fixture/play_test.h"
#include "screen/framework/mono_popup_root.h"

namespace plinth {
namespace {

using engine::Node;
using engine::Rect;
using engine::Vec2;

/// The shapes of a tablet, of the phones of some years ago, of most phones today and of the tallest.
const Vec2 kWindows[] = {{600, 800}, {576, 1024}, {480, 1040}, {456, 1064}};

Rect OnScreen(Node& node) { return node.ToWorld()(node.Bounds()); }

bool Overlap(const Rect& a, const Rect& b) { return !a.Intersection(b).IsEmpty(); }

std::string Show(const Rect& r) { return fmt::format("({}, {})-({}, {})", r.min.x, r.min.y, r.max.x, r.max.y); }

/// In each shape and each language.
class Shapes : public PlayTest, public testing::WithParamInterface<std::tuple<Vec2, kLanguage>> {
public:
    static std::string Name(Vec2 shape, kLanguage language) {
        return fmt::format("{}x{}{}", shape.x, shape.y, language == kLanguage::Chinese ? "_zh" : "");
    }

protected:
    void SetUp() override { window = std::get<Vec2>(GetParam()); }

    std::string Shape() const { return std::apply(Name, GetParam()); }

    /// Along each of the window's edges, from corner to corner, something other than the black of the bars shows.
    void ExpectFilled(const std::string& picture) {
        const engine::Picture seen = game->Look();
        ASSERT_EQ((Vec2{static_cast<float>(seen.width), static_cast<float>(seen.height)}), window);
        const int w = seen.width - 1, h = seen.height - 1;
        const auto black = [&](int x, int y) {
            const auto& [r, g, b, a] = seen.pixels[static_cast<std::size_t>(y) * seen.width + x];
            return r + g + b <= 24;
        };
        constexpr int kSteps = 8;
        const auto darkAlong = [&](auto point) {
            int dark = 0;
            for (int i = 0; i <= kSteps; ++i) dark += std::apply(black, point(i));
            return dark;
        };
        const std::string what = Shape() + ": " + picture + " is black along its ";
        EXPECT_EQ(darkAlong([&](int i) { return std::pair(w * i / kSteps, 0); }), 0) << what << "top";
        EXPECT_EQ(darkAlong([&](int i) { return std::pair(w * i / kSteps, h); }), 0) << what << "bottom";
        EXPECT_EQ(darkAlong([&](int i) { return std::pair(0, h * i / kSteps); }), 0) << what << "left";
        EXPECT_EQ(darkAlong([&](int i) { return std::pair(w, h * i / kSteps); }), 0) << what << "right";
        game->Screenshot(picture + "-" + Shape());
    }

    /// Where the hall's picture shows a part, given from its top left in its own units, if it is not clipped away.
    Rect InHall(const std::string& path, Vec2 from, Vec2 to) {
        const Rect picture = OnScreen(game->Get<Node>(path));
        EXPECT_FLOAT_EQ(picture.Size().x, 1152) << Shape() << ": " << path << " is scaled";
        EXPECT_FLOAT_EQ(picture.Size().y, 2048) << Shape() << ": " << path << " is scaled";
        const Rect part{{picture.min.x + from.x, picture.max.y - to.y}, {picture.min.x + to.x, picture.max.y - from.y}};
        const Rect band = OnScreen(*game->Get<Node>(path).Parent());
        EXPECT_TRUE(band.Intersection(part) == part) << Shape() << ": " << path << " clips " << Show(part);
        return part;
    }

    /// Where the hall's four urns show.
    std::vector<Rect> Urns() {
        std::vector<Rect> urns;
        for (const float left : {0, 1030})
            for (const float top : {1170, 1510})
                urns.push_back(InHall("Hall/Floor/Urns", {left, top}, {left + 122, top + 272}));
        return urns;
    }

    /// The hall's frieze lies behind the win strip, and its four urns beside the board and on the screen.
    void ExpectTheHallBesideTheBoard() {
        const Rect frieze = InHall("Hall/Wall/Bricks", {0, 672}, {1152, 746});
        const float strip = OnScreen(game->Get<Node>("RewardsPanel/Track")).Centre().y;
        EXPECT_TRUE(frieze.min.y < strip && strip < frieze.max.y) << Shape() << ": strip at " << strip;
        const Rect board = Seen("TheChessboard/Base");
        for (const Rect& urn : Urns()) {
            const std::string what = fmt::format("{}: urn {} beside board {}", Shape(), Show(urn), Show(board));
            EXPECT_TRUE(engine::Screen::Bounds().Intersection(urn) == urn) << what;
            EXPECT_FALSE(Overlap(urn, board)) << what;
            EXPECT_TRUE(board.min.y <= urn.min.y && urn.max.y <= board.max.y) << what;
        }
    }

    /// A belt that does not run from edge to edge of the screen ends in its frame, and shows its statues' badges whole
    /// up to it.
    void ExpectTheBeltFramed() {
        const Rect belt = Seen("StatueBeltPanel"), screen = engine::Screen::Bounds();
        if (belt.min.x <= screen.min.x && belt.max.x >= screen.max.x) return;
        ASSERT_TRUE(game->Sees("StatueBeltPanel/End")) << Shape() << ": the belt " << Show(belt) << " has no end";
        const Rect end = Seen("StatueBeltPanel/End");
        EXPECT_TRUE(screen.Intersection(end) == end) << Shape() << ": the belt's end " << Show(end);
        const Rect viewport = Seen("StatueBeltPanel/Shelf/Viewport");
        int badges = 0;
        for (UnitStatue* statue : game->Get("StatueBeltPanel").FindAll<UnitStatue>()) {
            Node& brand = statue->Object().Get<Node>("Body/Brand");
            if (!brand.IsActive() || !Overlap(OnScreen(brand), viewport)) continue;
            ++badges;
            const Rect seen = OnScreen(brand);
            EXPECT_TRUE(viewport.Intersection(seen) == seen && !Overlap(seen, end))
                << Shape() << ": a badge " << Show(seen) << " is cut by " << Show(viewport) << " or " << Show(end);
        }
        EXPECT_GE(badges, 4) << Shape();
    }

    /// The grid's rows that hold a piece, across the whole grid, and the nexus's cells, where they show now.
    std::pair<Rect, Rect> FieldedRowsAndNexus() {
        const Rect grid = Seen("TheChessboard/CellsPanel");
        const Vec2 cell = grid.Size() / Vec2{GameConstant::GRID_COLUMNS, GameConstant::GRID_ROWS};
        Rect fielded;
        for (Chess* piece : game->Get<Node>("TheChessboard/ChessPanel").FindAll<Chess>()) {
            const Rect footprint =
                Rect::Around(piece->Object().WorldPosition(), cell * static_cast<float>(piece->SquareSide()));
            fielded = fielded.IsEmpty() ? footprint : fielded.Including(footprint.min).Including(footprint.max);
        }
        fielded.min.x = grid.min.x;
        fielded.max.x = grid.max.x;
        // The nexus stands on the middle two cells of the last two rows.
        const Rect nexus{{grid.Centre().x - cell.x, grid.min.y}, {grid.Centre().x + cell.x, grid.min.y + 2 * cell.y}};
        return {fielded, nexus};
    }

    /// Back and its ornament stand on the foot of the board's plinth, below its grid, whatever the board's place.
    void ExpectBackOnTheBoardsFoot(const std::string& when) {
        const Rect plinth = Seen("TheChessboard/Base"), grid = Seen("TheChessboard/CellsPanel");
        for (const std::string part : {"GoBackPanel/Back", "GoBackPanel/Frieze"}) {
            const Rect seen = Seen(part);
            EXPECT_TRUE(plinth.Intersection(seen) == seen && seen.max.y <= grid.min.y)
                << Shape() << ", " << when << ": " << part << " " << Show(seen) << " is off the foot of "
                << Show(plinth) << " below " << Show(grid);
        }
    }

    /// Where a thing shows on the screen.
    Rect Seen(const std::string& path) { return OnScreen(game->Get<Node>(path)); }

    /// The bubble lies on the screen, beside its target, and its tail leaves it toward the target, across from it, and
    /// ends at the target's edge without reaching into it.
    void ExpectPointing(Node& bubble, const std::string& target) {
        const Rect box = OnScreen(bubble);
        const Rect aim = Seen(target);
        const Rect tail = OnScreen(bubble.Get<Node>("Tail"));
        const std::string what = fmt::format("{}: bubble {} {}, tail {}, target {} {}", Shape(), bubble.Name(),
                                             Show(box), Show(tail), target, Show(aim));
        EXPECT_TRUE(engine::Screen::Bounds().Intersection(box) == box) << what;
        const bool above = aim.min.y >= box.max.y, below = aim.max.y <= box.min.y;
        const bool left = aim.max.x <= box.min.x, right = aim.min.x >= box.max.x;
        ASSERT_TRUE(above || below || left || right) << what;
        const float gap = above   ? aim.min.y - tail.max.y
                          : below ? tail.min.y - aim.max.y
                          : left  ? tail.min.x - aim.max.x
                                  : aim.min.x - tail.max.x;
        EXPECT_GE(gap, -1) << what;
        EXPECT_LE(gap, 24) << what;
        const Vec2 middle = tail.Centre();
        if (above || below) {
            EXPECT_TRUE(aim.min.x <= middle.x && middle.x <= aim.max.x) << what;
        } else {
            EXPECT_TRUE(aim.min.y <= middle.y && middle.y <= aim.max.y) << what;
        }
    }

    /// Reads a chapter to its end. Each bubble must point at the thing that it explains when it comes, and still when
    /// all are shown; then no bubble or tail may cover another bubble, the rows of the board that hold a piece, the
    /// nexus, nor any of the things that must stay in sight other than the one it points at. What else must hold
    /// while the page is up is checked at every step.
    void ReadTutorial(const std::string& picture, const std::vector<std::string>& targets,
                      const std::vector<std::string>& inSight, const std::function<void()>& alsoAtEveryStep = {}) {
        Node& page = game->Get<Node>("TutorialPage");
        std::vector<Node*> shown;
        for (std::size_t step = 0; step < targets.size(); ++step) {
            if (step > 0) game->Tap("TutorialPage");
            game->Wait(1.5f);
            Node* bubble = nullptr;
            for (Node* each : page.Children())
                if (each->IsActive() && each->Find("Tail") && std::ranges::find(shown, each) == shown.end())
                    bubble = each;
            ASSERT_NE(bubble, nullptr) << Shape() << " at " << step;
            ExpectPointing(*bubble, targets[step]);
            if (alsoAtEveryStep) alsoAtEveryStep();
            shown.push_back(bubble);
        }
        const auto [fielded, nexus] = FieldedRowsAndNexus();
        ASSERT_FALSE(fielded.IsEmpty()) << Shape() << ": no piece on the board";
        for (std::size_t i = 0; i < shown.size(); ++i) {
            ExpectPointing(*shown[i], targets[i]);
            const std::string name = shown[i]->Name();
            for (const Rect part : {OnScreen(*shown[i]), OnScreen(shown[i]->Get<Node>("Tail"))}) {
                EXPECT_FALSE(Overlap(part, fielded))
                    << Shape() << ": " << name << " " << Show(part) << " covers the fielded rows " << Show(fielded);
                EXPECT_FALSE(Overlap(part, nexus))
                    << Shape() << ": " << name << " " << Show(part) << " covers the nexus " << Show(nexus);
                for (std::size_t j = 0; j < shown.size(); ++j)
                    if (j != i) {
                        EXPECT_FALSE(Overlap(part, OnScreen(*shown[j])))
                            << Shape() << ": " << name << " " << Show(part) << " covers " << shown[j]->Name();
                    }
                for (const std::string& thing : inSight)
                    if (thing != targets[i]) {
                        EXPECT_FALSE(Overlap(part, Seen(thing))) << Shape() << ": " << name << " " << Show(part)
                                                                 << " covers " << thing << " " << Show(Seen(thing));
                    }
            }
        }
        ExpectFilled(picture);
        game->Tap("TutorialPage");
    }
};

INSTANTIATE_TEST_SUITE_P(, Shapes,
                         testing::Combine(testing::ValuesIn(kWindows),
                                          testing::Values(kLanguage::English, kLanguage::Chinese)),
                         [](const auto& each) { return std::apply(Shapes::Name, each.param); });

TEST_P(Shapes, EveryScreenFillsTheWindowAndTheTutorialPointsAtWhatItExplains) {
    Launch(std::get<kLanguage>(GetParam()));
    const Rect board = Seen("TheChessboard/Base");
    // "Tap a box": the boxes' bubble points at one, and leaves all four in sight.
    // The board that makes room for the bubbles stays off the urns at every step.
    const auto boardOffTheUrns = [&] {
        const Rect shrunk = Seen("TheChessboard/Base");
        for (const Rect& urn : Urns())
            EXPECT_FALSE(Overlap(urn, shrunk))
                << Shape() << ": the board " << Show(shrunk) << " over urn " << Show(urn);
    };
    ReadTutorial(
        "tutorial-home", {"TheChessboard/Base", "GameModesPanel/Match", "Slot1", "GameModesPanel/Ladder"},
        {"TheChessboard/Base", "GameModesPanel/Match", "Slot0", "Slot1", "Slot2", "Slot3", "RewardsPanel/Track",
         "GameModesPanel/Ladder", "TopPanel/Grade", "TopPanel/Practices", "TopPanel/Stats"},
        boardOffTheUrns);
    game->Wait(1);
    EXPECT_EQ(Show(Seen("TheChessboard/Base")), Show(board)) << Shape() << ": the board is not back in its place";
    ExpectFilled("home");
    const Rect screen = engine::Screen::Bounds();
    EXPECT_FLOAT_EQ(OnScreen(game->Get<Node>("TopPanel")).max.y, screen.max.y);
    EXPECT_FLOAT_EQ(OnScreen(game->Get<Node>("GameModesPanel")).min.y, screen.min.y);
    const float between = Seen("GameModesPanel/Match").min.x - Seen("GameModesPanel/Ladder").max.x;
    EXPECT_TRUE(0 < between && between <= 24) << Shape() << ": " << between << " between Ladder and Match";
    ExpectTheHallBesideTheBoard();

    TheProfile().AddBox({.Index = 0, .Entry = BoxEntry::Small, .Level = 1});
    GameRequest::UnlockBox(0);
    Post(NotificationName::NotifyRefreshBoxs);
    game->Tap("Slot0/Box");
    game->Wait(0.4f);
    game->Tap("VideoButton");
    game->Wait(1.6f);
    ExpectFilled("video");
    game->Tap("SkipButton");
    game->Wait(0.4f);
    game->Tap("CloseButton");
    game->Wait(0.4f);

    game->Tap("ClickTip");
    // The résumé's bubble explains the whole panel, its words as well as its picture.
    const std::vector<std::string> editor{"StatueBeltPanel", "InfoPanel", "UnitResumePanel"};
    ReadTutorial("tutorial-formation", editor, editor, [&] { ExpectBackOnTheBoardsFoot("in the tutorial"); });
    game->Wait(1);
    ExpectBackOnTheBoardsFoot("in the editor");
    ExpectTheBeltFramed();
    ExpectFilled("formation");
    EXPECT_FLOAT_EQ(OnScreen(game->Get<Node>("GoBackPanel")).min.y, screen.min.y);
    // The belt and the board are back where the editor shows them without the tutorial.
    const auto editorParts = [&] { return Show(Seen("StatueBeltPanel")) + Show(Seen("TheChessboard/Base")); };
    const std::string afterTutorial = editorParts();
    game->Tap("GoBackPanel/Back");
    game->Wait(1);
    game->Tap("ClickTip");
    game->Wait(1);
    EXPECT_EQ(afterTutorial, editorParts()) << Shape() << ": the tutorial left the editor changed";
    game->Tap("GoBackPanel/Back");
    game->Wait(1);

    game->Tap("GameModesPanel/Match");
    game->WaitForScene(SceneName::Road);
    game->WaitUntil([&] { return game->Sees("PromptPanel"); });
    ExpectFilled("match");

    // One picture, as wide as the widest window sees of it at the widest zoom.
    engine::Camera& camera = *engine::Camera::Main();
    camera.halfHeight = GameConstant::BATTLE_CAMERA_ZOOM_OUT;
    const auto& field = game->Get<engine::SpriteView>("Battlefield/Background");
    const Rect baked = Rect::Around(field.Object().WorldPosition(), field.sprite->WorldSize());
    const Rect seen{camera.ScreenToWorld(screen.min), camera.ScreenToWorld(screen.max)};
    EXPECT_TRUE(baked.Contains(seen.min) && baked.Contains(seen.max))
        << Shape() << ": the field " << Show(baked) << " shows less than " << Show(seen);
}

/// The game's window, the only one open.
SDL_Window* OpenWindow() {
    for (Uint32 id = 1; id < 10000; ++id)
        if (SDL_Window* window = SDL_GetWindowFromID(id)) return window;
    ADD_FAILURE() << "No window is open";
    return nullptr;
}

class Reshaping : public PlayTest {
protected:
    /// From the bottom of each thing to the top of the next one below it.
    std::vector<float> Gaps(const std::vector<std::string>& downward) {
        std::vector<float> gaps;
        for (std::size_t i = 1; i < downward.size(); ++i)
            gaps.push_back(OnScreen(game->Get<Node>(downward[i - 1])).min.y -
                           OnScreen(game->Get<Node>(downward[i])).max.y);
        return gaps;
    }

    void Reshape(Vec2 shape) {
        SDL_SetWindowSize(OpenWindow(), static_cast<int>(shape.x), static_cast<int>(shape.y));
        game->Wait(1);
    }
};

TEST_F(Reshaping, ATallerScreenSharesWhatItAddsAmongTheGaps) {
    const std::vector<std::string> home{"TopPanel/Grade", "RewardsPanel/Track", "RewardsPanel/RewardSlots/Slot0",
                                        "TheChessboard/Base", "GameModesPanel"};
    const std::vector<std::string> editor{"UnitResumePanel", "StatueBeltPanel", "InfoPanel", "TheChessboard/Base",
                                          "GoBackPanel"};
    Launch();
    MonoPopupRoot::Instance().PopSubPanel();
    // Measured from the shape that the screens are laid out for, whatever window the game started in.
    Reshape({576, 1024});
    ASSERT_EQ(engine::Screen::Size(), engine::kScreenSize);
    const std::vector<float> safeHome = Gaps(home);
    game->Tap("ClickTip");
    game->Wait(1);
    const std::vector<float> safeEditor = Gaps(editor);
    for (const Vec2 shape : {Vec2{480, 1040}, Vec2{456, 1064}}) {
        Reshape(shape);
        const float added = engine::Screen::Size().y - engine::kScreenSize.y;
        ASSERT_GT(added, 400) << shape.x << "x" << shape.y;
        const std::vector<float> inEditor = Gaps(editor);
        game->Tap("GoBackPanel/Back");
        game->Wait(1);
        const std::vector<float> atHome = Gaps(home);
        // The track and the reward slots keep together; every other gap takes about a third.
        EXPECT_NEAR(atHome[1], safeHome[1], 1) << shape.x << "x" << shape.y;
        for (const std::size_t i : {0, 2, 3})
            EXPECT_NEAR(atHome[i] - safeHome[i], added / 3, added / 20) << shape.x << "x" << shape.y << ", home " << i;
        for (const std::size_t i : {0, 1, 3})
            EXPECT_NEAR(inEditor[i] - safeEditor[i], added / 3, added / 20)
                << shape.x << "x" << shape.y << ", editor " << i;
        EXPECT_NEAR(inEditor[2], safeEditor[2], 1) << shape.x << "x" << shape.y << ": the board keeps its counters";
        game->Tap("ClickTip");
        game->Wait(1);
    }
}

TEST_F(Reshaping, TheBoardKeepsClearOfTheTutorialsBubblesInEveryShape) {
    Launch();
    // On the tallest screen the board has to make the least room, so it has the most to make in every other.
    Reshape({456, 1064});
    for (int step = 0; step < 3; ++step) {
        game->Wait(1.5f);
        game->Tap("TutorialPage");
    }
    game->Wait(1.5f);
    for (const Vec2 shape : kWindows) {
        Reshape(shape);
        const Rect board = OnScreen(game->Get<Node>("TheChessboard/Base"));
        for (const std::string bubble : {"TutorialPage/Ladder", "TutorialPage/Match"}) {
            const Rect below = OnScreen(game->Get<Node>(bubble));
            EXPECT_GT(board.min.y, below.max.y) << shape.x << "x" << shape.y << ": " << bubble << " " << Show(below)
                                                << " under the board " << Show(board);
        }
    }
}

TEST_F(Reshaping, TheEditorTakesTheWindowsNewShapeAtOnce) {
    Launch();
    MonoPopupRoot::Instance().PopSubPanel();
    game->Wait(0.5f);
    game->Tap("ClickTip");
    game->Wait(1);
    const auto where = [&] {
        return std::vector<Rect>{OnScreen(game->Get<Node>("TheChessboard/Base")),
                                 OnScreen(game->Get<Node>("StatueBeltPanel")),
                                 OnScreen(game->Get<Node>("UnitResumePanel"))};
    };
    for (const Vec2 shape : kWindows) {
        Reshape(shape);
        const std::vector<Rect> reshaped = where();
        // Leaving the editor and coming back places everything anew.
        game->Tap("GoBackPanel/Back");
        game->Wait(1);
        game->Tap("ClickTip");
        game->Wait(1);
        const std::vector<Rect> reopened = where();
        for (std::size_t i = 0; i < reshaped.size(); ++i)
            EXPECT_EQ(Show(reshaped[i]), Show(reopened[i])) << shape.x << "x" << shape.y << ", part " << i;
    }
}

}  // namespace
}  // namespace plinth
