/*
 * Works out whether a component runs, calls its hooks when that changes, and passes delayed calls
 * and routines to the current stage.
 */
#include "engine/scene/component.h"

#include "engine/scene/stage.h"

namespace plinth::engine {

Node& Component::Parent() const { return *Ref<Node>(_node->Parent()); }

void Component::Show(bool shown) { _node->Show(shown); }

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    RefreshRunning();
}

void Component::After(float seconds, std::function<void()> call) {
    Stage::Current().CallLater(*this, seconds, std::move(call));
}

void Component::Run(Routine routine) { Stage::Current().Run(*this, std::move(routine)); }

void Component::RefreshRunning() {
    // While the age is Built this stays false, so SetEnabled then calls no hook and needs no
    // stage.
    const bool running = _enabled && _node->IsActive() && (_age == Age::Created || _age == Age::Started);
    if (running == _running) return;
    _running = running;
    if (!running) return OnDisabled();
    if (_age == Age::Created) Stage::Current()._starting.emplace_back(this);
    OnEnabled();
}

}  // namespace plinth::engine
