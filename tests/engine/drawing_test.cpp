/*
 * Draws small scenes and checks the colours that come out at chosen points. An Easel loads a scene
 * written as text, runs some frames and keeps a picture of the window, from which tests read
 * points in scene units. Later tests change a node between draws and look again, since what keeps
 * still may be shown from a kept picture, and a stale one must not be seen. A group of them runs
 * once on the renderer SDL picks and once on the software one.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <string>
#include <tuple>

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "driver/sample_assets.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/surface.h"
#include "engine/sdl/window.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/log_capture.h"

namespace plinth::engine {
namespace {

/// Draws a scene and tells the colour at points of the screen.
class Easel {
public:
    // The default window has the shape of a 1152 x 2048 screen at a quarter of its size, so a
    // pixel covers 4 units. The scene must be loaded and run before the first Look, and an error
    // logged on the way fails the test that made the easel.
    explicit Easel(const std::string& scene, Vec2 window = {288, 512}) : driver(_assets, window) {
        SortingLayer::Define({{"Back", "Default", "UI"}});
        _assets.sources["Scene"] = scene;
        driver.TheStage().LoadScene("Scene");
        driver.Frames();
        picture = driver.Look();
        EXPECT_THAT(_log.errors, testing::IsEmpty());
    }

    // Scene y goes up and picture rows go down, hence the minus. In the default window {-98, 98}
    // lies 478 of 1152 units from the left and 926 of 2048 from the top, which is column 119 of
    // row 231. Points must lie inside the screen, since a column past the right edge would be read
    // from the next row.
    Picture::Pixel At(Vec2 point) const {
        const Vec2 fraction = Screen::Bounds().FractionAt({point.x, -point.y});
        return picture.pixels.at(static_cast<int>(fraction.y * picture.height) * picture.width +
                                 static_cast<int>(fraction.x * picture.width));
    }
    /// One letter for each point: k, r, g, b or w for black, red, green, blue or white.
    std::string Read(const std::vector<Vec2>& points) const {
        std::string letters;
        for (const Vec2 point : points) {
            const Picture::Pixel pixel = At(point);
            // Red, green and blue make a number from 0 to 7 with red as the 4, and a channel
            // counts from 128 up. So {200, 0, 0} is 4, an r, and mixed colours come out as c, m or
            // y.
            letters += "kbgcrmyw"[(pixel.r > 127) * 4 + (pixel.g > 127) * 2 + (pixel.b > 127)];
        }
        return letters;
    }

private:
    // The driver is built on the assets, so it is declared after them and destroyed before them;
    // the log outlives both.
    LogCapture _log;
    SampleAssets _assets;

public:
    Driver driver;
    Picture picture;
};

TEST(Drawing, PutsEachThingWhereItsFieldsSay) {
    const std::vector<Vec2> quarters{{-100, 100}, {100, 100}, {-100, -100}, {100, -100}};
    // Quarters has red and green above, blue and white below. A quarter turn goes anticlockwise,
    // bringing green to the upper left. A SpriteView's sprite lies right of and above its node;
    // flipped down, with a skew of 1, its red moves from x 80 to 80 + 240 = 320 at y -240.
    const std::tuple<const char*, std::vector<Vec2>, const char*> cases[] = {
        {"size: 400, Image: {sprite: Quarters}", quarters, "rgbw"},
        {"size: 400, Image: {sprite: Quarters, flipX: true}", quarters, "grwb"},
        {"size: 400, Image: {sprite: Quarters, fill: 0.5}", quarters, "rkbk"},
        {"size: 400, Image: {sprite: Quarters, textureOffset: [1.5, 0]}", quarters, "grwb"},
        {"size: 400, rotation: 90, Image: {sprite: Quarters}", quarters, "gwrb"},
        {"size: [800, 400], Image: {sprite: Frame}", {{-392, 0}, {-378, 0}, {0, 192}, {0, 170}}, "rwrw"},
        {"scale: 500, SpriteView: {sprite: Quarters}", {{80, 80}, {240, 240}, {-80, 80}}, "bgk"},
        {"scale: 500, SpriteView: {sprite: Quarters, flipY: true, skew: 1}", {{320, -240}, {80, -240}}, "rk"},
        {"size: 100, Clip: , /Big: {size: 400, Image: }", {{0, 0}, {100, 0}}, "wk"},
    };
    for (const auto& [node, points, colors] : cases)
        EXPECT_EQ(Easel(std::string("/A: {") + node + "}").Read(points), colors) << node;
}

TEST(Drawing, GoesByLayerThenOrderThenDepthThenTree) {
    // In the first three pairs white B comes later in the tree, so green A shows only if the named
    // rule outweighs that. In ByOrder, A's order of 1 also has to beat its depth of 9, which puts
    // it farther back; in ByLayer, B's order of 9 cannot lift it out of the Back layer.
    const Easel easel(R"(
        /ByLayer: {at: [-300, 0], /A: {size: 99, Image: {color: [0, 1, 0]}}, /B: {size: 99, Image: {layer: Back, order: 9}}}
        /ByOrder: {at: [-100, 0], /A: {size: 99, depth: 9, Image: {color: [0, 1, 0], order: 1}}, /B: {size: 99, Image: }}
        /ByDepth: {at: [100, 0], /A: {size: 99, Image: {color: [0, 1, 0]}}, /B: {size: 99, depth: 1, Image: }}
        /ByTree: {at: [300, 0], /A: {size: 99, Image: }, /B: {size: 99, Image: {color: [0, 1, 0]}}})");
    EXPECT_EQ(easel.Read({{-300, 0}, {-100, 0}, {100, 0}, {300, 0}}), "gggg");
}

TEST(Drawing, ACameraZoomsAndBlursOnlyItsOwnLayersInALetterboxedWindow) {
    Easel easel(R"(
        /Camera: {at: [1, 0], Camera: {halfHeight: 10.24, lastLayer: Default}}
        /World: {at: [3, 0], size: [4, 8], Image: }
        /Panel: {at: [200, 700], size: 400, Image: {layer: UI}})",
                {700, 512});
    // Wider than 3:4, so it shows 1536 x 2048 units in the middle 384 pixels.
    EXPECT_EQ(easel.picture.width, 384);
    // The camera shows 20.48 units over 2048, so one becomes 100. The world spans x 1 to 5, and
    // less the camera's own 1 that is 0 to 400 on the screen, which these points straddle.
    EXPECT_EQ(easel.Read({{-10, 0}, {10, 0}, {390, 390}, {410, 0}}), "kwwk");

    Camera::Main()->blur = 6;
    easel.picture = easel.driver.Look();
    EXPECT_NEAR(easel.At({0, 0}).g, 140, 25);
    EXPECT_NEAR(easel.At({-20, 0}).g, 70, 40);
    EXPECT_GT(easel.At({200, 0}).g, 245);
    // The panel lies on UI, past the camera's last layer, so its edge at x 0 stays sharp.
    EXPECT_EQ(easel.At({-10, 700}).g, 0);
    EXPECT_EQ(easel.At({10, 700}).g, 255);

    // The blurred view is kept from frame to frame, but not once what it shows has moved, or its blur changed.
    Node& world = *easel.driver.Find("World");
    // Now the world reaches from -3 to 1, which the camera puts at -400 to 0 on the screen.
    world.position.x = -1;
    easel.picture = easel.driver.Look();
    EXPECT_GT(easel.At({-200, 0}).g, 245);
    EXPECT_LT(easel.At({200, 0}).g, 10);
    EXPECT_NEAR(easel.At({20, 0}).g, 70, 40);
    Camera::Main()->blur = 1;
    easel.picture = easel.driver.Look();
    EXPECT_LT(easel.At({20, 0}).g, 20);
}

TEST(Screen, ShowsTheSafePartWholeAndMoreOnTheLongSideUpToTheNarrowestAndWidestShapes) {
    const std::tuple<Vec2, Vec2, Vec2> cases[] = {
        {{576, 1024}, {1152, 2048}, {576, 1024}}, {{600, 800}, {1536, 2048}, {600, 800}},
        {{480, 1040}, {1152, 2496}, {480, 1040}}, {{456, 1064}, {1152, 2688}, {456, 1064}},
        {{1000, 500}, {1536, 2048}, {375, 500}},  {{300, 1000}, {1152, 2688}, {300, 700}},
    };
    for (const auto& [window, screen, shown] : cases) {
        // Shapes run from 1152 x 2688 to 1536 x 2048. A window of 1000 x 500 is wider than that,
        // so only 500 * 3 / 4 = 375 of its width is used; one of 300 x 1000 is narrower, and uses
        // 300 * 7 / 3 = 700 of its height.
        const Vec2 size = Screen::For(Screen::Shown(window));
        EXPECT_NEAR(size.x, screen.x, 0.5f) << window.x << "x" << window.y;
        EXPECT_NEAR(size.y, screen.y, 0.5f) << window.x << "x" << window.y;
        EXPECT_EQ(Screen::Shown(window), shown) << window.x << "x" << window.y;
    }
}

TEST(Drawing, AnImageCoversOrFitsItsNodeWithoutChangingShape) {
    // The sprite is square: covering a tall node it overhangs the sides, fitting one it leaves bands above and below.
    const std::vector<Vec2> points{{-290, 50}, {10, 290}, {10, 310}, {-150, 150}};
    // Covering, the square is 600 wide and reaches from -300 to 300 both ways, so only y 310
    // misses it. Fitting, it is 400 wide, and of the four points only {-150, 150} lies within 200.
    EXPECT_EQ(Easel("/A: {size: [400, 600], Image: {sprite: Quarters, fit: cover}}").Read(points), "rgkr");
    EXPECT_EQ(Easel("/A: {size: [400, 600], Image: {sprite: Quarters, fit: contain}}").Read(points), "kkkr");
}

TEST(Drawing, WhatLiesUnderAMaskShowsWhereItIsInEveryFrame) {
    Easel easel(R"(
        /Behind: {size: 400, Image: {sprite: Quarters}}
        /Mask: {size: [1152, 2048], Image: {color: "#00000000"}, Backdrop: }
        /Over: {at: [400, -600], size: 200, Image: {color: [0, 1, 0]}})");
    Node& behind = *easel.driver.Find("Behind");
    const auto look = [&](Vec2 point) {
        easel.picture = easel.driver.Look();
        return easel.Read({point});
    };
    ASSERT_EQ(easel.Read({{-100, 100}}), "r");

    // With what is over the mask at rest, and so shown from the kept layer.
    for (int frame = 0; frame < 6; ++frame) {
        // At -2000 nothing of it is on the screen, so a frame that reused the last view would show
        // the wrong letter.
        behind.position.x = frame % 2 ? -2000 : 0;
        EXPECT_EQ(look({-100, 100}), frame % 2 ? "k" : "r") << frame;
        EXPECT_EQ(look({400, -600}), "g") << frame;
    }
    // At rest, it is kept, until it moves.
    behind.position.x = 0;
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(look({-100, 100}), "r") << frame;
    behind.position.x = -2000;
    EXPECT_EQ(look({-100, 100}), "k") << "a move after a rest, at once";
    behind.position.x = 0;
    // The node behind is back at 0 by now, so the black can only come from the mask.
    easel.driver.Find("Mask")->Get<Image>().color = {0, 0, 0, 1};
    EXPECT_EQ(look({-100, 100}), "k") << "the mask's colour, at once";
    easel.driver.Find("Mask")->Hide();
    EXPECT_EQ(look({-100, 100}), "r");
}

TEST(Drawing, OnlyWhatAnOpaquePanelCoversWholeGoesUndrawnBeneathIt) {
    // Over a mask, so that what lies beneath is a kept picture, and large enough to be drawn without blending.
    const std::string beneath =
        "/Behind: {size: [1152, 2048], Image: {sprite: Quarters}}\n"
        "/Mask: {size: [1152, 2048], Image: {color: \"#00000000\"}, Backdrop: }\n";
    // Turned by 10 degrees, the panel's bounds reach 400 cos 10 + 700 sin 10, about 515, to each
    // side, so the point at -480 is inside the bounds but outside the panel, and must show red.
    // The clipped panel covers only y 0 to 800. White at 0.4 over green gives a red and blue of
    // 102, too little to count, so it reads g.
    const std::tuple<const char*, std::vector<Vec2>, const char*> cases[] = {
        {"/Panel: {size: [1000, 1600], Image: {sprite: Panel}}", {{-300, 300}, {-540, 900}, {540, -900}}, "wrw"},
        // Its middle's bounds reach past its corners.
        {"/Panel: {size: [800, 1400], rotation: 10, Image: {sprite: Panel}}", {{-480, 60}, {480, -60}, {0, 0}}, "rww"},
        {"/Window: {at: [0, 400], size: [1000, 800], Clip: , /Panel: {at: [0, -400], size: [1000, 1600], "
         "Image: {sprite: Panel}}}",
         {{-300, 300}, {-300, -300}, {300, -300}},
         "wbw"},
        {"/Panel: {size: [1000, 1600], Image: {sprite: Panel, color: [1, 1, 1, 0.4]}}",
         {{300, 300}, {-300, -300}},
         "gb"},
        {"/Panel: {size: [1000, 1600], Image: {sprite: Panel, fill: 0.5}}", {{-300, 300}, {300, 300}}, "wg"},
    };
    for (const auto& [panel, points, colours] : cases) EXPECT_EQ(Easel(beneath + panel).Read(points), colours) << panel;
}

/// Of a renderer that blends colours already multiplied by their cover, and of one that does not.
class OnEachRenderer : public testing::TestWithParam<const char*> {
protected:
    // SDL reads the variable when it creates a renderer, so it has to be set before the test makes
    // its Easel. An empty name leaves the choice to SDL.
    void SetUp() override {
        if (*GetParam()) setenv("SDL_RENDER_DRIVER", GetParam(), 1);
    }
    void TearDown() override { unsetenv("SDL_RENDER_DRIVER"); }
};

INSTANTIATE_TEST_SUITE_P(Drawing, OnEachRenderer, testing::Values("", "software"));

TEST_P(OnEachRenderer, AFrameDrawnIntoATargetReadsBackAsTheWindowWouldShowIt) {
    Easel easel("/Behind: {at: [100, 200], size: 400, Image: {sprite: Quarters}}");
    Window& window = easel.driver.TheWindow();
    const Vec2 size = window.PixelSize();
    const auto target = std::make_shared<RenderTarget>(static_cast<int>(size.x), static_cast<int>(size.y));
    Renderer renderer;
    // Not as the window last showed it, nor upside down.
    easel.driver.Find("Behind")->position = {-100, -300};
    // A renderer of its own composes the scene, so the result cannot lean on what the engine's has
    // kept. The node moved after the easel looked, so the target must differ from easel.picture,
    // and match the window only once that is drawn anew.
    window.DrawInto(*target, renderer.ComposeScreen(easel.driver.TheStage().Root(), size, window.SheetDetail()));
    const Picture drawn = window.ReadPixels(*target);

    const auto colour = [](const Picture::Pixel& pixel) { return std::tuple(pixel.r, pixel.g, pixel.b); };
    const auto same = [&](const Picture& other) {
        return std::ranges::equal(drawn.pixels, other.pixels, {}, colour, colour);
    };
    EXPECT_FALSE(same(easel.picture));
    EXPECT_TRUE(same(easel.driver.Look()));
}

TEST_P(OnEachRenderer, APopupIsShownFromAKeptLayerOnlyAsFarAsItKeepsStill) {
    Easel easel(R"(
        /Mask: {size: [1152, 2048], Image: {color: "#000000"}, Backdrop: }
        /Still: {at: [-300, 600], size: 200, Image: {sprite: Quarters}}
        /Moving: {at: [300, -600], size: 200, Image: {color: [0, 0, 1]}})");
    Node& still = *easel.driver.Find("Still");
    Node& moving = *easel.driver.Find("Moving");
    // A moving frame flips the node between x 300 and -300, so an odd number of frames changes its
    // side: five from 300 end at -300. The three points are the red quarter of Still and the two
    // places where Moving can be.
    const auto draw = [&](int frames, bool moves) {
        for (int i = 0; i < frames; ++i) {
            if (moves) moving.position.x = -moving.position.x;
            easel.driver.TheEngine().Draw();
        }
        easel.picture = easel.driver.TheWindow().ReadPixels();
        return easel.Read({{-350, 650}, {-300, -600}, {300, -600}});
    };
    ASSERT_EQ(draw(4, false), "rkb");

    // Each frame shows where it is now, and nowhere else.
    EXPECT_EQ(draw(5, true), "rbk");
    EXPECT_EQ(draw(1, true), "rkb");
    // Tinted green, the red quarter turns black, so its letter goes from r to k once the new
    // colour is used.
    still.Get<Image>().color = {0, 1, 0};
    EXPECT_EQ(draw(1, true), "kbk") << "what was kept is drawn again at once";
    still.position.x = 0;
    EXPECT_EQ(draw(1, false), "kbk");
    still.position.x = -300;
    EXPECT_EQ(draw(3, false), "kbk");
    still.Get<Image>().color = {1, 1, 1};
    EXPECT_EQ(draw(1, false), "rbk");
}

TEST_P(OnEachRenderer, WhatKeepsStillOverSomethingThatChangesIsLaidOverItAsItWouldBeDrawn) {
    Easel easel(R"(
        /Mask: {size: [1152, 2048], Image: {color: "#000000"}, Backdrop: }
        /Changing: {size: 600, Image: {color: [1, 0, 0]}}
        /Glass: {size: 400, Image: {sprite: Quarters, color: [1, 1, 1, 0.5]}}
        /Glow: {at: [0, -100], size: 100, Image: {color: [0, 0.5, 0], additive: true}}
        /Moving: {at: [300, -600], size: 200, Image: {color: [0, 0, 1]}})");
    Image& changing = easel.driver.Find("Changing")->Get<Image>();
    Node& moving = *easel.driver.Find("Moving");
    // Through the glass's red quarter and its white one, with the glow added, and beside it.
    const std::vector<Vec2> points{{-100, 100}, {100, -100}, {250, 0}};
    const auto frame = [&](int i) {
        changing.color = i % 2 ? Color{0, 0, 1} : Color{1, 0, 0};
        moving.position.x = i % 2 ? 300 : -300;
        easel.driver.TheEngine().Draw();
        easel.picture = easel.driver.TheWindow().ReadPixels();
        std::vector<Picture::Pixel> seen;
        for (const Vec2 point : points) seen.push_back(easel.At(point));
        return std::pair{seen, easel.Read({{300, -600}, {-300, -600}})};
    };
    // The first two frames, one over red and one over blue, are the measure for the later ones.
    // Through the half-clear red glass, blue beneath leaves a blue near 127, and red beneath
    // leaves none.
    const auto [red, redMoving] = frame(0);
    const auto [blue, blueMoving] = frame(1);
    ASSERT_NE(red[0].b, blue[0].b) << "the glass shows what is beneath it";
    for (int i = 2; i < 8; ++i) {
        const auto [seen, movingSeen] = frame(i);
        const auto& drawn = i % 2 ? blue : red;
        for (std::size_t point = 0; point < points.size(); ++point) {
            EXPECT_NEAR(seen[point].r, drawn[point].r, 2) << "frame " << i << ", point " << point;
            EXPECT_NEAR(seen[point].g, drawn[point].g, 2) << "frame " << i << ", point " << point;
            EXPECT_NEAR(seen[point].b, drawn[point].b, 2) << "frame " << i << ", point " << point;
        }
        EXPECT_EQ(movingSeen, i % 2 ? blueMoving : redMoving) << i;
    }

    // An odd frame has blue beneath, so glass still half clear would show it here; opaque red
    // leaves 0.
    easel.driver.Find("Glass")->Get<Image>().color = {1, 1, 1, 1};
    EXPECT_EQ(frame(1).first[0].b, 0) << "what was kept is drawn again at once";
}

TEST_P(OnEachRenderer, TurnedLightDrawnSmallAddsWhatItWouldAtFullSizeAndOnlyWithinItsClip) {
    // The middles of the sprite's quarters, turned with it.
    const float turn = 20 * std::numbers::pi_v<float> / 180;
    std::vector<Vec2> points;
    // Turned by 20 degrees, the points land at x of about -128, 60, -60 and 128. The clip starts
    // at x 0, so the first and third are outside it.
    for (const Vec2 middle : {Vec2{-100, 100}, Vec2{100, 100}, Vec2{-100, -100}, Vec2{100, -100}})
        points.push_back({middle.x * std::cos(turn) - middle.y * std::sin(turn),
                          middle.x * std::sin(turn) + middle.y * std::cos(turn)});
    const auto draw = [&](int shrinks) {
        const Easel easel(R"(
            /Under: {size: [1152, 2048], Image: {color: [0, 0, 0.5]}}
            /Right: {at: [300, 0], size: [600, 2048], Clip: ,
              /Light: {at: [-300, 0], size: 400, rotation: 20,
                       Image: {sprite: Quarters, color: [1, 1, 1, 0.5], additive: true, shrinks: )" +
                          std::to_string(shrinks) + "}}}");
        std::vector<Picture::Pixel> seen;
        for (const Vec2 point : points) seen.push_back(easel.At(point));
        return seen;
    };
    const std::vector<Picture::Pixel> full = draw(0);
    const std::vector<Picture::Pixel> small = draw(1);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(small[i].r, full[i].r, 3) << i;
        EXPECT_NEAR(small[i].g, full[i].g, 3) << i;
        EXPECT_NEAR(small[i].b, full[i].b, 3) << i;
        // Outside, only the half blue beneath shows, as 128. Inside, the light at half strength
        // adds about 128 to green, and at the white quarter to red as well.
        if (points[i].x < 0) {
            EXPECT_LT(small[i].r + small[i].g, 2) << i << " lies outside the clip";
            EXPECT_NEAR(small[i].b, 128, 1) << i;
        } else {
            EXPECT_GE(small[i].b, 127) << i << ": what lies beneath still shows";
            EXPECT_GT(small[i].r + small[i].g, 100) << i << ": the light is added";
        }
    }
}

TEST_P(OnEachRenderer, AVeilOverABlurredViewShowsWhatItWouldDrawnOverItInEveryFrame) {
    Easel easel(R"(
        /Camera: {Camera: {halfHeight: 10.24, lastLayer: Default}}
        /World: {size: [40, 40], Image: {color: [0, 1, 0]}}
        /Badge: {at: [-400, 800], size: 200, Image: {layer: UI, color: [0, 0, 1, 0.5]}}
        /Veil: {size: [1152, 2048], Image: {layer: UI, color: "#ff000080"}, Backdrop: })");
    // The world is 40 units wide and high against the 20.48 that the camera shows from top to
    // bottom, so it fills the view and blurring leaves its colour as it was.
    Camera::Main()->blur = 6;
    Image& world = easel.driver.Find("World")->Get<Image>();
    Image& veil = easel.driver.Find("Veil")->Get<Image>();
    const auto look = [&](int frames = 1) {
        for (int i = 0; i < frames; ++i) easel.driver.TheEngine().Draw();
        easel.picture = easel.driver.TheWindow().ReadPixels();
        // Away from the badge, on it, and just beside it.
        return std::vector{easel.At({300, -300}), easel.At({-400, 800}), easel.At({-520, 800})};
    };
    const auto expect = [](const Picture::Pixel& seen, int r, int g, int b, const char* what) {
        EXPECT_NEAR(seen.r, r, 3) << what;
        EXPECT_NEAR(seen.g, g, 3) << what;
        EXPECT_NEAR(seen.b, b, 3) << what;
    };
    for (const int frames : {1, 3}) {
        const auto seen = look(frames);
        expect(seen[0], 128, 127, 0, "the veil over the view");
        // The badge turns green into half green and half blue, and the veil halves that again to
        // 63 and 64. A badge drawn twice would leave about 32 and 95.
        expect(seen[1], 128, 63, 64, "the veil over what lies between, once");
        expect(seen[2], 128, 127, 0, "the veil beside what lies between");
    }
    veil.color = {0, 0, 1, 0.5f};
    expect(look()[0], 0, 127, 128, "a new veil, at once");
    world.color = {1, 1, 1};
    expect(look()[0], 127, 127, 255, "a view that changes beneath the veil, at once");
    expect(look(3)[2], 127, 127, 255, "and while it stays");
}

TEST_P(OnEachRenderer, LightBehindAKeptPanelShowsRoundItInEveryFrame) {
    Easel easel(R"(
        /Mask: {size: [1152, 2048], Image: {color: "#000000"}, Backdrop: }
        /Light: {size: 1100, Image: {color: [0, 0.5, 0], additive: true}}
        /Panel: {size: 600, Image: {sprite: Panel}})");
    Node& light = *easel.driver.Find("Light");
    for (int frame = 0; frame < 6; ++frame) {
        // The light turns from frame to frame, yet by at most 5 degrees in all, so the points 20
        // units off the panel stay lit. Laid twice it would read 255 there, and left out 0.
        light.rotation = static_cast<float>(frame);
        easel.driver.TheEngine().Draw();
        easel.picture = easel.driver.TheWindow().ReadPixels();
        for (const Vec2 beside : {Vec2{-320, 0}, Vec2{320, 0}, Vec2{0, 320}, Vec2{0, -320}})
            EXPECT_NEAR(easel.At(beside).g, 128, 2) << frame << ": " << beside.x << ", " << beside.y;
        EXPECT_EQ(easel.Read({{0, 0}}), "w") << frame;
    }
}

TEST(Drawing, FinePatternsDrawnSmallComeOutEven) {
    const Easel easel("/A: {size: 60, Image: {sprite: Stripes}}");
    // The node is 15 pixels wide and the steps are one pixel, so stripes that were not averaged
    // would jump between light and dark.
    for (float x = -20; x <= 20; x += 4) EXPECT_NEAR(easel.At({x, 0}).g, 64, 3) << x;
}

TEST(Drawing, LettersStandCentredOnTheirNodeAtAnyWindowSize) {
    for (const Vec2 window : {Vec2{288, 512}, Vec2{1152, 2048}}) {
        const Easel easel(R"(/A: {Text: {text: H, size: 400, outline: "#ff0000", shadow: 0}})", window);
        // The first three points are the crossbar and the two legs, in white; the next two lie in
        // the outline beyond the legs' ends, in red; the last two are past the letter.
        EXPECT_EQ(easel.Read({{0, 0}, {-95, 130}, {95, -130}, {-95, 165}, {95, -160}, {0, 200}, {-200, 0}}), "wwwrrkk");
    }
}

}  // namespace
}  // namespace plinth::engine
