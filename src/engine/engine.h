#pragma once

#include <chrono>
#include <optional>

#include "engine/input/input.h"
#include "engine/render/fonts.h"
#include "engine/render/renderer.h"
#include "engine/scene/stage.h"
#include "engine/sdl/window.h"

namespace plinth::engine {

/// Lets templates use the engine's own components. Engine does it; the packer has to.
void RegisterEngineComponents();

/// A stage in a window.
class Engine final : public Sole<Engine> {
public:
    /// Throws std::runtime_error when a font is missing.
    Engine(Window& window, AssetSource& assets);

    /// Takes in what has happened and, unless minimised, advances by the time since the last step and draws. It never
    /// waits for anything but the display. Returns false when it is time to quit.
    bool Step();
    /// Steps until it is time to quit, sleeping in between.
    void Run();

    /// The two halves of a step, for a caller with a clock of its own.
    void Advance(float seconds);
    void Draw();
    /// Draws what a camera with a target sees into that target.
    void Render(const Camera& camera);

    /// After every Advance.
    Signal<> frameEnded;
    /// With whether the window is now minimised.
    Signal<bool> minimisedChanged;

private:
    using Time = std::chrono::steady_clock;

    void TakeEvents();

    Window& _window;
    Fonts _fonts;
    Renderer _renderer;
    Input _input;
    /// After the rest, because components use those until they are destroyed.
    Stage _stage;
    std::optional<Time::time_point> _lastStep;
    bool _minimised = false;
};

}  // namespace plinth::engine
