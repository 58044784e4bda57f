#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/input/input_event.h"
#include "engine/render/pass.h"
#include "engine/render/picture.h"

namespace plinth::engine {

/// A resizable window that the screen fills, letterboxed only beyond the shapes that it takes, and that reports what
/// the player does in screen units.
class Window {
public:
    struct Options {
        std::string title;
        /// In the desktop's points. By default the tallest that suits the display.
        std::optional<Vec2> size;
        /// Draws without a display.
        bool offscreen = false;
    };

    /// Throws std::runtime_error with a message for the player: also when there is no display, unless a driver that
    /// needs none was asked for by name.
    explicit Window(const Options& options);
    ~Window();

    /// Tells the player in a box of the desktop's, if there is a desktop. It needs no window.
    static void Alert(const std::string& title, const std::string& message);

    void SetIcon(const Picture& icon);

    std::vector<InputEvent> TakeEvents();
    bool IsClosing() const;
    bool IsMinimised() const;
    /// Turns typing on, with an input method's candidates beside that part of the screen, or off.
    void SetTypingArea(std::optional<Rect> area);
    /// The time between two pictures of the display.
    std::chrono::nanoseconds FramePeriod() const;

    /// Of the part of the window that shows the screen.
    Vec2 PixelSize() const;
    /// The finest that sheets are worth at that size.
    Detail SheetDetail() const;

    void Draw(std::span<const Pass> passes);
    void DrawInto(Surface& target, std::span<const Pass> passes);
    /// Returns when the device has done all that it was given, so that a frame can be timed.
    void WaitForDrawing();
    /// What has been drawn and not yet presented.
    Picture ReadPixels();
    /// What has been drawn into `target`.
    Picture ReadPixels(Surface& target);
    /// Shows what was drawn, unless the window has changed its size since.
    void Present();

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// Throws std::runtime_error.
void SavePng(const Picture& picture, const std::string& file);

}  // namespace plinth::engine
