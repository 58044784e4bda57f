#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "support/virtual_clock.h"

namespace plinth::engine {

/// Runs the engine without a display, at 60 frames to a second of a virtual clock, and plays the part of the finger.
/// Paths are those of Node::Find, from the top of the scene, but only active nodes count. What cannot be done throws.
class Driver {
public:
    static constexpr float kFrame = 1.0f / 60;

    /// A window of 576 x 1024, or of the size that PLINTH_WINDOW gives as WIDTHxHEIGHT.
    static Vec2 DefaultWindow();

    explicit Driver(AssetSource& assets, Vec2 windowSize = DefaultWindow());

    Stage& TheStage() { return Stage::Current(); }
    Engine& TheEngine() { return _engine; }
    Window& TheWindow() { return _window; }
    VirtualClock& TheClock() { return _clock; }

    void Frames(int count = 1);
    void Wait(float seconds);
    void WaitUntil(const std::function<bool()>& condition, float longestSeconds = 10);

    /// Null when no such node is active.
    Node* Find(std::string_view path);
    bool Sees(std::string_view path) { return Find(path) != nullptr; }
    template <class T = Node>
    T& Get(std::string_view path) {
        return Require(path).Get<T>();
    }
    /// On the screen.
    Vec2 Centre(std::string_view path) { return Centre(Require(path)); }
    static Vec2 Centre(const Node& node);

    /// Whether a touch on the node's centre reaches a control on, above or below that node.
    static bool Reaches(Node& node);
    /// Taps the node's centre, having made sure that the touch reaches it.
    void Tap(std::string_view path) { Tap(Require(path)); }
    void Tap(Node& node);
    /// Each of these takes a frame, and touches whatever is there.
    void Press(Vec2 point);
    void Release();
    void TapAt(Vec2 point);
    /// In a straight line, with the finger down.
    void MoveTo(Vec2 point, float seconds = 0.2f);
    /// Comes to rest before it lets go, so nothing is flung.
    void Drag(Vec2 from, Vec2 to, float seconds = 0.3f);
    void Type(std::string text);
    void Send(const InputEvent& event);

    /// Draws the screen and returns it.
    Picture Look();
    /// Saves NAME.png in the folder that PLINTH_SHOTS names; without that it only draws.
    void Screenshot(std::string_view name);

private:
    Node& Require(std::string_view path);

    VirtualClock _clock;
    Window _window;
    Engine _engine;
    Vec2 _finger;
};

}  // namespace plinth::engine
