/*
 * Plays a user at the engine, whose time passes only as calls here run frames. Press, Release,
 * MoveTo and Type all end in Send, which hands over one event and then runs one frame, so the
 * engine has had a frame to react when the call returns. The last touched point stays in _finger,
 * from which Release and MoveTo go on, so a Press belongs before them.
 */
#include "driver/driver.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/render/screen.h"

namespace plinth::engine {
namespace {

using Kind = InputEvent::Kind;

int FramesIn(float seconds) { return static_cast<int>(std::lround(seconds / Driver::kFrame)); }

bool IsWithin(const Node& inner, const Node& outer) {
    return &inner == &outer || (inner.Parent() && IsWithin(*inner.Parent(), outer));
}

const Control* ControlOnScreenAt(Vec2 point) {
    return Screen::Bounds().Contains(point) ? Input::ControlAt(point) : nullptr;
}

}  // namespace

Vec2 Driver::DefaultWindow() {
    const char* asked = std::getenv("PLINTH_WINDOW");
    int width = 0, height = 0;
    if (asked && std::sscanf(asked, "%dx%d", &width, &height) == 2 && width > 0 && height > 0)
        return {static_cast<float>(width), static_cast<float>(height)};
    return {576, 1024};
}

Driver::Driver(AssetSource& assets, Vec2 windowSize)
    : _window({.title = "Test", .size = windowSize, .offscreen = true}), _engine(_window, assets) {}

void Driver::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so code run by the engine in this frame already reads the new
        // time.
        _clock.Advance(Clock::kSecond / 60);
        _engine.Advance(kFrame);
    }
}

void Driver::Wait(float seconds) { Frames(FramesIn(seconds)); }

void Driver::WaitUntil(const std::function<bool()>& condition, float longestSeconds) {
    // The condition is tested before the first frame and again after the last, so a wait of 0 s
    // only tests it, and 10 s allows 600 frames.
    for (int left = FramesIn(longestSeconds); !condition(); --left) {
        if (left <= 0) throw std::runtime_error(fmt::format("Waited {} s in vain", longestSeconds));
        Frames();
    }
}

Node* Driver::Find(std::string_view path) {
    Node* node = &TheStage().Root();
    // Each round looks up one part of the path from the node found so far: "a/b" gives "a", then
    // "b". After the last part start passes the length and ends the loop; a missing part ends it
    // with null.
    for (std::size_t start = 0; node && start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        node = node->FindNode(path.substr(start, end - start), [](Node& each) { return each.IsActive(); });
        start = end + 1;
    }
    return node;
}

Node& Driver::Require(std::string_view path) {
    Node* node = Find(path);
    if (!node) throw std::runtime_error(fmt::format("Nothing is shown at '{}'", path));
    return *node;
}

Vec2 Driver::Centre(const Node& node) { return node.ToWorld()(node.Bounds().Centre()); }

bool Driver::Reaches(Node& node) {
    const Control* control = node.IsActive() ? ControlOnScreenAt(Centre(node)) : nullptr;
    if (!control) return false;
    // The touch may land on a control inside the node, or on one around it if the node has none
    // itself, so a caption in a button counts. With a control of its own, the node must get the
    // touch itself.
    return IsWithin(control->Object(), node) || (!node.Find<Control>() && IsWithin(node, control->Object()));
}

void Driver::Tap(Node& node) {
    const Vec2 point = Centre(node);
    if (!Reaches(node)) {
        const Control* control = ControlOnScreenAt(point);
        throw std::runtime_error(fmt::format("A touch on {} at ({}, {}) goes to {}", node.Path(), point.x, point.y,
                                             control ? control->Object().Path() : "nothing"));
    }
    TapAt(point);
}

void Driver::Press(Vec2 point) { Send({Kind::Down, _finger = point}); }

void Driver::Release() { Send({Kind::Up, _finger}); }

void Driver::TapAt(Vec2 point) {
    Press(point);
    Release();
}

void Driver::MoveTo(Vec2 point, float seconds) {
    // Each step covers the rest of the way divided by the frames left, so 0.2 s makes 12 equal
    // steps. The last takes the point itself, free of rounding, and even 0 s sends one move.
    for (int left = std::max(1, FramesIn(seconds)); left > 0; --left)
        Send({Kind::Move, _finger = left == 1 ? point : _finger + (point - _finger) / static_cast<float>(left)});
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds) {
    Press(from);
    MoveTo(to, seconds);
    Wait(0.4f);
    Release();
}

void Driver::Type(std::string text) { Send({.kind = Kind::Typed, .text = std::move(text)}); }

void Driver::Send(const InputEvent& event) {
    Input::Current().Handle(event);
    Frames();
}

Picture Driver::Look() {
    // Texts take a few drawings to find that they are at rest, and turn sharp.
    for (int i = 0; i < 4; ++i) _engine.Draw();
    return _window.ReadPixels();
}

void Driver::Screenshot(std::string_view name) {
    const char* folder = std::getenv("PLINTH_SHOTS");
    if (!folder) return _engine.Draw();
    std::filesystem::create_directories(folder);
    SavePng(Look(), fmt::format("{}/{}.png", folder, name));
}

}  // namespace plinth::engine
