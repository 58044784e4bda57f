#pragma once

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace plinth {

using StateFunc = std::function<void()>;

/// Callbacks by state. The owner drives a transition itself: DoExitFunc, SetState, DoEnterFunc.
template <class State = int>
class StateMachine {
public:
    /// Any of the callbacks may be empty. Throws std::invalid_argument when the state has been added before.
    void AddState(State state, StateFunc enter, StateFunc execute, StateFunc exit) {
        if (Find(state)) throw std::invalid_argument("StateMachine already has this state.");
        _states.push_back({state, std::move(enter), std::move(execute), std::move(exit)});
    }

    State GetState() const { return _state; }
    void SetState(State state) { _state = state; }

    void DoEnterFunc() const { Run(&Callbacks::enter); }
    void DoExecuteFunc() const { Run(&Callbacks::execute); }
    void DoExitFunc() const { Run(&Callbacks::exit); }
    void Update() const { DoExecuteFunc(); }

    /// Forgets the callbacks and keeps the state. Not to be called from a callback.
    void Clear() { _states.clear(); }

private:
    struct Callbacks {
        State state;
        StateFunc enter;
        StateFunc execute;
        StateFunc exit;
    };

    const Callbacks* Find(State state) const {
        for (const Callbacks& callbacks : _states) {
            if (callbacks.state == state) return &callbacks;
        }
        return nullptr;
    }

    void Run(StateFunc Callbacks::*which) const {
        if (const Callbacks* callbacks = Find(_state); callbacks && callbacks->*which) (callbacks->*which)();
    }

    State _state{};
    std::vector<Callbacks> _states;
};

}  // namespace plinth
