#include "engine/sdl/window.h"

#include <SDL.h>
#include <gmock/gmock.h>

namespace plinth::engine {
namespace {

/// Where a press at that point of the window lands on the screen.
Vec2 PressAt(Window& window, int x, int y) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = x;
    press.button.y = y;
    SDL_PushEvent(&press);
    for (const InputEvent& event : window.TakeEvents())
        if (event.kind == InputEvent::Kind::Down) return event.position;
    ADD_FAILURE() << "The press was lost";
    return {};
}

TEST(Window, TellsTouchesFromEdgeToEdgeOfEveryShapeAndWithinTheBarsOfTheRest) {
    struct Case {
        Vec2 size;
        /// The top left corner of what shows the screen, and where that is on the screen.
        int left, top;
        Vec2 corner;
    };
    const Case cases[] = {
        {{576, 1024}, 0, 0, {-576, 1024}}, {{600, 800}, 0, 0, {-768, 1024}},   {{480, 1040}, 0, 0, {-576, 1248}},
        {{456, 1064}, 0, 0, {-576, 1344}}, {{700, 512}, 158, 0, {-768, 1024}}, {{300, 1000}, 0, 150, {-576, 1344}},
    };
    for (const Case& shape : cases) {
        Window window({.title = "Test", .size = shape.size, .offscreen = true});
        const auto what = testing::Message() << shape.size.x << "x" << shape.size.y;
        const Vec2 corner = PressAt(window, shape.left, shape.top);
        EXPECT_NEAR(corner.x, shape.corner.x, 4) << what;
        EXPECT_NEAR(corner.y, shape.corner.y, 4) << what;
        const Vec2 middle = PressAt(window, static_cast<int>(shape.size.x / 2), static_cast<int>(shape.size.y / 2));
        EXPECT_NEAR(middle.x, 0, 4) << what;
        EXPECT_NEAR(middle.y, 0, 4) << what;
    }
}

}  // namespace
}  // namespace plinth::engine
