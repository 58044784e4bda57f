#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace plinth::engine {

/// Calls its listeners in the order in which they came. A listener may connect, clear and destroy as it likes.
template <class... Args>
class Signal {
public:
    using Call = std::function<void(Args...)>;

    /// Listens for as long as `owner` exists.
    void Connect(Component& owner, Call call) {
        Add([owner = Ref<Component>(owner), call = std::move(call)](Args... args) {
            if (owner) call(args...);
            return static_cast<bool>(owner);
        });
    }
    /// Listens whenever `owner` is running.
    void ConnectWhileRunning(Component& owner, Call call) {
        Connect(owner, [&owner, call = std::move(call)](Args... args) {
            if (owner.IsRunning()) call(args...);
        });
    }
    /// For a listener that outlives the signal.
    void Connect(Call call) {
        Add([call = std::move(call)](Args... args) { return call(args...), true; });
    }
    void Clear() { _listeners.clear(); }

    void Emit(Args... args) {
        for (const auto& listener : std::vector(_listeners))
            if (!(*listener)(args...)) std::erase(_listeners, listener);
    }

private:
    /// Returns whether it wants to hear more.
    using Listener = std::function<bool(Args...)>;

    void Add(Listener listener) { _listeners.push_back(std::make_shared<Listener>(std::move(listener))); }

    std::vector<std::shared_ptr<Listener>> _listeners;
};

/// A signal that a template can also bind actions to. A copy keeps those, but not the listeners that code connected.
class Event : private Signal<> {
public:
    struct Binding {
        Ref<Component> target;
        std::string action;
        int argument = 0;
    };

    using Signal::Connect;
    /// Makes `call` the only thing that happens, for a row that is used again.
    void Replace(Component& owner, Call call);
    void Clear();
    void Emit();

    std::vector<Binding> bindings;
};

}  // namespace plinth::engine
