#include <SDL.h>
#include <fmt/core.h>

#include "core/settings/game_constant.h"
#include "core/settings/names.h"
#include "data/model/game_data.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_view.h"
#include "front/home/tutorial_page.h"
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

class Shapes : public PlayTest, public testing::WithParamInterface<Vec2> {
protected:
    void SetUp() override { window = GetParam(); }

    std::string Shape() const { return fmt::format("{}x{}", GetParam().x, GetParam().y); }

    /// Every corner of the window shows something other than the black of the bars.
    void ExpectFilled(const std::string& picture) {
        const engine::Picture seen = game->Look();
        ASSERT_EQ((Vec2{static_cast<float>(seen.width), static_cast<float>(seen.height)}), GetParam());
        for (const int y : {0, seen.height - 1}) {
            for (const int x : {0, seen.width - 1}) {
                const auto& [r, g, b, a] = seen.pixels[static_cast<std::size_t>(y) * seen.width + x];
                EXPECT_GT(r + g + b, 24) << picture << " is black at (" << x << ", " << y << ")";
            }
        }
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

    /// The hall's frieze lies behind the win strip, and its four urns beside the board and on the screen.
    void ExpectTheHallBesideTheBoard() {
        const Rect frieze = InHall("Hall/Wall/Bricks", {0, 672}, {1152, 746});
        const float strip = OnScreen(game->Get<Node>("RewardsPanel/Track")).Centre().y;
        EXPECT_TRUE(frieze.min.y < strip && strip < frieze.max.y) << Shape() << ": strip at " << strip;
        const Rect board = Seen("TheChessboard/Base");
        for (const float left : {0, 1030})
            for (const float top : {1170, 1510}) {
                const Rect urn = InHall("Hall/Floor/Urns", {left, top}, {left + 122, top + 272});
                const std::string what = fmt::format("{}: urn {} beside board {}", Shape(), Show(urn), Show(board));
                EXPECT_TRUE(engine::Screen::Bounds().Intersection(urn) == urn) << what;
                EXPECT_FALSE(Overlap(urn, board)) << what;
                EXPECT_TRUE(board.min.y <= urn.min.y && urn.max.y <= board.max.y) << what;
            }
    }

    /// Where a thing shows on the screen. The nexus is drawn from its foot, so its node has no size of its own.
    Rect Seen(const std::string& path) {
        Node& node = game->Get<Node>(path);
        if (path.ends_with("/Nexus")) return Rect::Around(node.ToWorld()(Vec2{}) + Vec2{0, 70}, {150, 190});
        return OnScreen(node);
    }

    /// Reads a chapter to its end. Each bubble must lie on the screen and point at the thing that it explains from
    /// beside it; once all are shown, none may cover another, nor any of the things that must stay in sight.
    void ReadTutorial(const std::string& picture, const std::vector<std::string>& targets,
                      const std::vector<std::string>& inSight) {
        std::vector<std::pair<std::string, Rect>> shown;
        for (std::size_t step = 0; step < targets.size(); ++step) {
            game->Wait(1.5f);
            Node& page = game->Get<Node>("TutorialPage");
            Node* bubble = nullptr;
            for (Node* each : page.Children())
                if (each->IsActive() && std::ranges::none_of(shown, [&](auto& s) { return s.first == each->Name(); }))
                    bubble = each;
            ASSERT_NE(bubble, nullptr);
            const Rect box = OnScreen(*bubble);
            const Rect target = Seen(targets[step]);
            const Rect tail = OnScreen(bubble->Get<Node>("Tail"));
            const std::string what = fmt::format("{} at {}: bubble {} {}, target {} {}", Shape(), step, bubble->Name(),
                                                 Show(box), targets[step], Show(target));

            EXPECT_TRUE(engine::Screen::Bounds().Intersection(box) == box) << what;
            // The tail leaves the bubble toward the target and ends at its edge, across from it.
            const bool above = target.min.y >= box.max.y, below = target.max.y <= box.min.y;
            const bool left = target.max.x <= box.min.x, right = target.min.x >= box.max.x;
            ASSERT_TRUE(above || below || left || right) << what;
            const auto near = [&](float tip, float edge) {
                EXPECT_NEAR(tip, edge, 60) << what << ", tail " << Show(tail);
            };
            if (above || below) {
                near(above ? tail.max.y : tail.min.y, above ? target.min.y : target.max.y);
                EXPECT_GE(tail.Centre().x, target.min.x) << what;
                EXPECT_LE(tail.Centre().x, target.max.x) << what;
            } else {
                near(left ? tail.min.x : tail.max.x, left ? target.max.x : target.min.x);
                EXPECT_GE(tail.Centre().y, target.min.y) << what;
                EXPECT_LE(tail.Centre().y, target.max.y) << what;
            }

            shown.emplace_back(bubble->Name(), box);
            if (step + 1 == targets.size()) ExpectFilled(picture);
            game->Tap("TutorialPage");
        }
        for (const auto& [name, box] : shown) {
            for (const auto& [other, otherBox] : shown)
                if (other < name) {
                    EXPECT_FALSE(Overlap(box, otherBox)) << Shape() << ": " << name << " covers " << other;
                }
            for (const std::string& thing : inSight)
                EXPECT_FALSE(Overlap(box, Seen(thing)))
                    << Shape() << ": " << name << " " << Show(box) << " covers " << thing << " " << Show(Seen(thing));
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, Shapes, testing::ValuesIn(kWindows),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

TEST_P(Shapes, EveryScreenFillsTheWindowAndTheTutorialPointsAtWhatItExplains) {
    Launch();
    ReadTutorial(
        "tutorial-home", {"TheChessboard/Base", "GameModesPanel/Match", "RewardsPanel/Track", "GameModesPanel/Ladder"},
        // Of the board, which the bubbles of the mode buttons cannot keep clear of on the safe screen, its tip,
        // its deck switches and its nexus.
        {"GameModesPanel/Match", "RewardsPanel/Track", "GameModesPanel/Ladder", "TheChessboard/ClickTip",
         "TheChessboard/SwitchPanel", "TheChessboard/Nexus", "TopPanel/Grade", "TopPanel/Practices", "TopPanel/Stats"});
    ExpectFilled("home");
    const Rect screen = engine::Screen::Bounds();
    EXPECT_FLOAT_EQ(OnScreen(game->Get<Node>("TopPanel")).max.y, screen.max.y);
    EXPECT_FLOAT_EQ(OnScreen(game->Get<Node>("GameModesPanel")).min.y, screen.min.y);
    ExpectTheHallBesideTheBoard();

    game->Tap("ClickTip");
    const std::vector<std::string> editor{"StatueBeltPanel", "InfoPanel", "UnitResumePanel/Niche"};
    ReadTutorial("tutorial-formation", editor, editor);
    ExpectFilled("formation");
    EXPECT_FLOAT_EQ(OnScreen(game->Get<Node>("GoBackPanel")).min.y, screen.min.y);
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
    game->Wait(0.5f);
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
