/*
 * Runs an event's bound actions before its connected listeners.
 */
#include "engine/scene/signal.h"

#include "engine/scene/fields.h"

namespace plinth::engine {

void Event::Replace(Component& owner, Call call) {
    Clear();
    Connect(owner, std::move(call));
}

void Event::Clear() {
    Signal::Clear();
    bindings.clear();
}

void Event::Emit() {
    // Walks a copy, because an action may change the bindings.
    for (const auto& [target, action, argument] : std::vector(bindings))
        if (target) Fields(*target).FindAction(action)->call(argument);
    Signal::Emit();
}

}  // namespace plinth::engine
