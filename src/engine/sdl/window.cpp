#include "engine/sdl/window.h"

#include <cstdlib>
#include <set>
#include <stdexcept>
#include <string_view>

#include <SDL_image.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/render/screen.h"
#include "engine/sdl/device.h"

namespace plinth::engine {
namespace {

using Kind = InputEvent::Kind;

/// Of the desktop's free height, leaving room for the title bar.
constexpr float kShareOfDisplay = 0.92f;
constexpr Vec2 kSmallestWindow = kScreenSize / 8;
/// Up to this height, sheets at full detail would be too fine to draw without shimmer.
constexpr float kTallestAtHalfDetail = 1200;

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

bool IsHeadless() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

std::set<std::string> LoadedLibraries() {
    std::set<std::string> paths;
    ::dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* found) {
            if (*library->dlpi_name) static_cast<std::set<std::string>*>(found)->insert(library->dlpi_name);
            return 0;
        },
        &paths);
    return paths;
}

/// Keeps the graphics driver, and the libraries that it brought in, until the process ends. Closing the last window
/// would unload them; what they keep for the life of the process would then read as leaked from a place that no
/// longer exists, and the next window would load them all over again.
struct GraphicsDriverPin {
    GraphicsDriverPin() : before(LoadedLibraries()) {}

    void Keep() const {
        for (const std::string& library : LoadedLibraries()) {
            if (!before.contains(library)) ::dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
    }

    std::set<std::string> before;
};

struct VideoSystem {
    explicit VideoSystem(bool offscreen) {
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // The first finger on a touch screen comes as the mouse, and the others are ignored.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");

        // Without a display SDL falls back to drawing unseen.
        const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        if (IsHeadless() && (!asked || !*asked)) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("There is no display to open a window on.");
        }
        SDL_StopTextInput();
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Vec2 SizeForDisplay() {
    SDL_Rect usable;
    if (IsHeadless() || SDL_GetDisplayUsableBounds(0, &usable) != 0) return kScreenSize / 2;
    const float scale = std::min(usable.w / kScreenSize.x, usable.h * kShareOfDisplay / kScreenSize.y);
    // In steps that keep both sides whole.
    return kScreenSize * (std::floor(scale * 128) / 128);
}

SDL_Window* OpenWindow(const Window::Options& options) {
    const Vec2 size = options.size ? *options.size : SizeForDisplay();
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          static_cast<int>(size.x), static_cast<int>(size.y),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) Fail("Cannot open a window");
    SDL_SetWindowMinimumSize(window, static_cast<int>(kSmallestWindow.x), static_cast<int>(kSmallestWindow.y));
    return window;
}

/// The part of a window of that size that shows the screen: all of it, unless it is wider or narrower than any shape
/// that the screen takes.
SDL_Rect Letterbox(int width, int height) {
    const Vec2 shown = Screen::Shown({static_cast<float>(width), static_cast<float>(height)});
    const int w = std::clamp(static_cast<int>(std::lround(shown.x)), 1, std::max(1, width));
    const int h = std::clamp(static_cast<int>(std::lround(shown.y)), 1, std::max(1, height));
    return {(width - w) / 2, (height - h) / 2, w, h};
}

Owned<SDL_Surface, SDL_FreeSurface> View(const Picture& picture) {
    auto* pixels = const_cast<Picture::Pixel*>(picture.pixels.data());
    return Owned<SDL_Surface, SDL_FreeSurface>(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels, picture.width, picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32));
}

std::optional<InputEvent> TranslateKey(const SDL_Keysym& key) {
    const auto pressed = [](Key which) { return InputEvent{.kind = Kind::Key, .key = which}; };
    switch (key.sym) {
        case SDLK_LEFT: return pressed(Key::Left);
        case SDLK_RIGHT: return pressed(Key::Right);
        case SDLK_HOME: return pressed(Key::Home);
        case SDLK_END: return pressed(Key::End);
        case SDLK_BACKSPACE: return pressed(Key::Backspace);
        case SDLK_DELETE: return pressed(Key::Delete);
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return pressed(Key::Enter);
        case SDLK_v:
            if (!(key.mod & KMOD_CTRL)) return std::nullopt;
            return InputEvent{.kind = Kind::Typed, .text = Owned<char, SDL_free>(SDL_GetClipboardText()).get()};
        default: return std::nullopt;
    }
}

}  // namespace

struct Window::State {
    explicit State(const Options& options)
        : video(options.offscreen), window(OpenWindow(options)), device(window.get(), !IsHeadless()) {
        pin.Keep();
    }

    SDL_Rect Viewport() const {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(device.Sdl(), &width, &height);
        return Letterbox(width, height);
    }

    /// To the desktop's points, which on a dense display are not pixels.
    Affine ScreenToWindow() const {
        int width = 0, height = 0;
        SDL_GetWindowSize(window.get(), &width, &height);
        const SDL_Rect box = Letterbox(width, height);
        const float scale = box.h / Screen::For({static_cast<float>(box.w), static_cast<float>(box.h)}).y;
        return {{scale, 0}, {0, -scale}, {box.x + box.w / 2.0f, box.y + box.h / 2.0f}};
    }

    InputEvent Pointer(Kind kind, int x, int y) const {
        return {kind, ScreenToWindow().Inverse()(Vec2{static_cast<float>(x), static_cast<float>(y)})};
    }

    std::optional<InputEvent> Translate(const SDL_Event& event) const {
        switch (event.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
                return Pointer(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, event.button.x,
                               event.button.y);
            case SDL_MOUSEMOTION: return Pointer(Kind::Move, event.motion.x, event.motion.y);
            case SDL_MOUSEWHEEL: {
                InputEvent wheel = Pointer(Kind::Wheel, event.wheel.mouseX, event.wheel.mouseY);
                wheel.notches = event.wheel.preciseY - event.wheel.preciseX;
                return wheel;
            }
            case SDL_TEXTINPUT: return InputEvent{.kind = Kind::Typed, .text = event.text.text};
            case SDL_TEXTEDITING: return InputEvent{.kind = Kind::Composing, .text = event.edit.text};
            case SDL_KEYDOWN: return TranslateKey(event.key.keysym);
            case SDL_WINDOWEVENT:
                // Not every desktop takes the focus from a window that it minimises.
                if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST && event.window.event != SDL_WINDOWEVENT_MINIMIZED)
                    return std::nullopt;
                return InputEvent{Kind::Lost};
            default: return std::nullopt;
        }
    }

    void Follow(const SDL_Event& event) {
        if (event.type == SDL_QUIT) closing = true;
        if (event.type != SDL_WINDOWEVENT) return;
        const Uint8 change = event.window.event;
        if (change == SDL_WINDOWEVENT_MINIMIZED) minimised = true;
        if (change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED) minimised = false;
    }

    GraphicsDriverPin pin;
    VideoSystem video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Device device;
    std::optional<Rect> typingArea;
    /// The part of the window that the last frame was drawn for.
    SDL_Rect drawn{};
    bool closing = false;
    bool minimised = false;
};

Window::Window(const Options& options) : _state(std::make_unique<State>(options)) {}

Window::~Window() = default;

void Window::Alert(const std::string& title, const std::string& message) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool unseen = asked && (asked == std::string_view("offscreen") || asked == std::string_view("dummy"));
    if (unseen || !(std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"))) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

void Window::SetIcon(const Picture& icon) { SDL_SetWindowIcon(_state->window.get(), View(icon).get()); }

std::vector<InputEvent> Window::TakeEvents() {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        _state->Follow(event);
        if (auto translated = _state->Translate(event)) events.push_back(std::move(*translated));
    }
    return events;
}

bool Window::IsClosing() const { return _state->closing; }

bool Window::IsMinimised() const { return _state->minimised; }

void Window::SetTypingArea(std::optional<Rect> area) {
    if (area == _state->typingArea) return;
    _state->typingArea = area;
    if (!area) return SDL_StopTextInput();

    const Rect points = _state->ScreenToWindow()(*area);
    const SDL_Rect rect{static_cast<int>(points.min.x), static_cast<int>(points.min.y),
                        static_cast<int>(points.Size().x), static_cast<int>(points.Size().y)};
    SDL_SetTextInputRect(&rect);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

std::chrono::nanoseconds Window::FramePeriod() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_state->window.get()), &mode);
    return std::chrono::nanoseconds(std::chrono::seconds(1)) / (mode.refresh_rate > 0 ? mode.refresh_rate : 60);
}

Vec2 Window::PixelSize() const {
    const SDL_Rect viewport = _state->Viewport();
    return {static_cast<float>(viewport.w), static_cast<float>(viewport.h)};
}

Detail Window::SheetDetail() const { return PixelSize().y <= kTallestAtHalfDetail ? Detail::Half : Detail::Full; }

void Window::Draw(std::span<const Pass> passes) {
    _state->drawn = _state->Viewport();
    _state->device.Draw(passes, nullptr, _state->drawn, SheetDetail());
}

void Window::DrawInto(Surface& target, std::span<const Pass> passes) {
    _state->device.Draw(passes, &target, {0, 0, target.Width(), target.Height()}, SheetDetail());
}

void Window::WaitForDrawing() {
    const SDL_Rect viewport = _state->Viewport();
    const SDL_Rect corner{viewport.x, viewport.y, 1, 1};
    Picture::Pixel pixel;
    SDL_RenderReadPixels(_state->device.Sdl(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Picture Window::ReadPixels() {
    const SDL_Rect viewport = _state->Viewport();
    Picture picture{viewport.w, viewport.h,
                    std::vector<Picture::Pixel>(static_cast<std::size_t>(viewport.w) * viewport.h)};
    if (SDL_RenderReadPixels(_state->device.Sdl(), &viewport, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(),
                             viewport.w * 4) != 0)
        Fail("Cannot read the window");
    for (Picture::Pixel& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

Picture Window::ReadPixels(Surface& target) { return _state->device.Read(target); }

// A window can change its size while a frame is drawn, and a frame of the old size would leave part of it black or
// as it was: such a frame is dropped, and the next one, laid out for the new size, is shown instead.
void Window::Present() {
    SDL_PumpEvents();
    const SDL_Rect now = _state->Viewport();
    if (!SDL_RectEquals(&_state->drawn, &now)) return;
    SDL_RenderPresent(_state->device.Sdl());
}

void SavePng(const Picture& picture, const std::string& file) {
    if (IMG_SavePNG(View(picture).get(), file.c_str()) != 0) Fail("Cannot write " + file);
}

}  // namespace plinth::engine
