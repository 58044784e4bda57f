#include "engine/engine.h"

#include <thread>

#include <malloc.h>

#include "engine/audio/audio_source.h"
#include "engine/render/screen.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"

namespace plinth::engine {
namespace {

using namespace std::chrono_literals;

/// Left to itself, the allocator stops giving blocks of a picture's size back to the system once it has seen a few, and
/// the sheets of every battle then leave holes in the heap: 100 MB of them over a hundred battles.
void GiveLargeBlocksBack() {
#ifdef M_MMAP_THRESHOLD
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace

void RegisterEngineComponents() {
    RegisterComponent<AudioSource>("AudioSource");
    RegisterComponent<Backdrop>("Backdrop");
    RegisterComponent<Button>("Button");
    RegisterComponent<Camera>("Camera");
    RegisterComponent<Canvas>("Canvas");
    RegisterComponent<Clip>("Clip");
    RegisterComponent<ColumnLayout>("ColumnLayout");
    RegisterComponent<GridLayout>("GridLayout");
    RegisterComponent<Image>("Image");
    RegisterComponent<Layer>("Layer");
    RegisterComponent<RowLayout>("RowLayout");
    RegisterComponent<ScrollView>("ScrollView");
    RegisterComponent<SpriteView>("SpriteView");
    RegisterComponent<Text>("Text");
    RegisterComponent<TextField>("TextField");
    RegisterComponent<Toggle>("Toggle");
    RegisterComponent<TouchArea>("TouchArea");
}

Engine::Engine(Window& window, AssetSource& assets) : _window(window), _stage(assets) {
    GiveLargeBlocksBack();
    Screen::Follow(_window.PixelSize());
    RegisterEngineComponents();
}

bool Engine::Step() {
    TakeEvents();
    if (_minimised) {
        _lastStep.reset();
    } else {
        const auto now = Time::now();
        Advance(std::chrono::duration<float>(now - _lastStep.value_or(now)).count());
        _lastStep = now;
        Draw();
        _window.Present();
    }
    return !_window.IsClosing() && !_stage.IsQuitting();
}

void Engine::Run() {
    for (auto due = Time::now(); Step();) {
        if (_minimised) std::this_thread::sleep_for(100ms);
        // Where presenting waits for the display this sleeps little or not at all; where it does not, this sets the
        // pace.
        due = std::max(due + _window.FramePeriod() * 98 / 100, Time::now());
        std::this_thread::sleep_until(due);
    }
}

void Engine::Advance(float seconds) {
    Screen::Follow(_window.PixelSize());
    _input.Advance();
    _stage.Advance(seconds);
    frameEnded.Emit();
}

void Engine::Draw() {
    _fonts.Tidy();
    Screen::Follow(_window.PixelSize());
    _window.Draw(_renderer.ComposeScreen(_stage.Root(), _window.PixelSize(), _window.SheetDetail()));
}

void Engine::Render(const Camera& camera) {
    if (camera.target)
        _window.DrawInto(*camera.target, _renderer.ComposeTarget(_stage.Root(), camera, _window.SheetDetail()));
}

void Engine::TakeEvents() {
    for (const InputEvent& event : _window.TakeEvents()) _input.Handle(event);

    const KeyControl* focus = _input.Focus();
    _window.SetTypingArea(focus ? std::optional(focus->Object().ToWorld()(focus->Object().Bounds())) : std::nullopt);

    if (_minimised == _window.IsMinimised()) return;
    _minimised = !_minimised;
    minimisedChanged.Emit(_minimised);
}

}  // namespace plinth::engine
