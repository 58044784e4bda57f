/*
 * Resumes nested routines from the innermost outwards.
 */
#include "engine/scene/routine.h"

namespace plinth::engine {

bool Routine::Advance() {
    if (Resume()) return true;
    await_resume();
    return false;
}

bool Routine::Resume() {
    if (_coroutine.done()) return false;
    Routine*& awaited = _coroutine.promise().awaited;
    // Once the awaited routine ends, the outer one goes on within the same call, without losing a
    // frame.
    if (awaited && awaited->Resume()) return true;
    awaited = nullptr;
    _coroutine.resume();
    return !_coroutine.done();
}

void Routine::await_resume() const {
    if (const auto failure = _coroutine.promise().failure) std::rethrow_exception(failure);
}

}  // namespace plinth::engine
