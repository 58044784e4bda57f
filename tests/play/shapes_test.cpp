#include <fmt/core.h>

#include "core/settings/game_constant.h"
#include "core/settings/names.h"
#include "data/model/game_data.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_view.h"
#include "front/home/tutorial_page.h"
#include "play/fixture/play_test.h"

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

    /// Reads a chapter to its end. Each bubble must lie on the screen, point at the thing that it explains from beside
    /// it, and cover neither that nor any bubble shown before it.
    void ReadTutorial(const std::string& picture, const std::vector<std::string>& targets) {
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
            const Rect target = OnScreen(game->Get<Node>(targets[step]));
            const Rect tail = OnScreen(bubble->Get<Node>("Tail"));
            const std::string what = fmt::format("{} at {}: bubble {} {}, target {} {}", Shape(), step, bubble->Name(),
                                                 Show(box), targets[step], Show(target));

            EXPECT_FALSE(Overlap(box, target)) << what;
            EXPECT_TRUE(engine::Screen::Bounds().Intersection(box) == box) << what;
            // The tail leaves the bubble toward the target and ends at its edge, within its width.
            const bool above = target.min.y >= box.max.y;
            EXPECT_TRUE(above || target.max.y <= box.min.y) << what;
            const float tip = above ? tail.max.y : tail.min.y;
            EXPECT_NEAR(tip, above ? target.min.y : target.max.y, 60) << what << ", tail " << Show(tail);
            EXPECT_GE(tail.Centre().x, target.min.x) << what;
            EXPECT_LE(tail.Centre().x, target.max.x) << what;
            for (const auto& [name, earlier] : shown) EXPECT_FALSE(Overlap(box, earlier)) << what << " covers " << name;

            shown.emplace_back(bubble->Name(), box);
            if (step + 1 == targets.size()) ExpectFilled(picture);
            game->Tap("TutorialPage");
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, Shapes, testing::ValuesIn(kWindows),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

TEST_P(Shapes, EveryScreenFillsTheWindowAndTheTutorialPointsAtWhatItExplains) {
    Launch();
    ReadTutorial("tutorial-home",
                 {"TheChessboard/Base", "GameModesPanel/Match", "RewardsPanel/Track", "GameModesPanel/Ladder"});
    ExpectFilled("home");
    const Rect screen = engine::Screen::Bounds();
    EXPECT_FLOAT_EQ(OnScreen(game->Get<Node>("TopPanel")).max.y, screen.max.y);
    EXPECT_FLOAT_EQ(OnScreen(game->Get<Node>("GameModesPanel")).min.y, screen.min.y);

    game->Tap("ClickTip");
    ReadTutorial("tutorial-formation", {"StatueBeltPanel", "InfoPanel/Energy", "UnitResumePanel"});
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

}  // namespace
}  // namespace plinth
