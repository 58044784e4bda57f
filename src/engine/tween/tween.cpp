/*
 * Sets up and controls motions through weak handles. The stage's player keeps a motion alive until
 * it is over, or a timeline does once the motion is added to it. Each setting locks the handle
 * first and does nothing if the motion is gone.
 */
#include "engine/tween/tween.h"

#include "engine/scene/stage.h"

namespace plinth::engine {
namespace {

void Chain(std::function<void()>& calls, std::function<void()> next) {
    if (!calls) {
        calls = std::move(next);
        return;
    }
    calls = [first = std::move(calls), second = std::move(next)] {
        first();
        second();
    };
}

}  // namespace

// Nothing plays before the player next advances, so settings chained onto a new tween are in time.
Tween::Tween(TweenOwner owner, std::shared_ptr<Motion> motion) : _motion(motion) {
    motion->hasOwner = owner;
    Stage::Current().Motions().Add(std::move(motion));
}

Tween Tween::Delay(float seconds) const {
    if (const auto motion = _motion.lock()) motion->delay = seconds;
    return *this;
}

Tween Tween::Repeat(int laps, Lap kind) const {
    if (const auto motion = _motion.lock()) {
        // Zero laps would make Seek show lap -1 at the end, so anything but kForever is raised to
        // 1.
        motion->laps = laps == Motion::kForever ? laps : std::max(laps, 1);
        motion->lapKind = kind;
    }
    return *this;
}

Tween Tween::InFixedSteps() const {
    if (const auto motion = _motion.lock()) motion->onFixedStep = true;
    return *this;
}

Tween Tween::EndWith(TweenOwner owner) const {
    if (const auto motion = _motion.lock()) {
        motion->hasOwner = [first = std::move(motion->hasOwner), owner] { return first() && owner(); };
    }
    return *this;
}

// Runs before the starting value is read, so a call may still place the node where the tween is to
// start.
Tween Tween::OnStart(std::function<void()> call) const {
    if (const auto motion = _motion.lock()) Chain(motion->onStart, std::move(call));
    return *this;
}

Tween Tween::OnDone(std::function<void()> call) const {
    if (const auto motion = _motion.lock()) Chain(motion->onDone, std::move(call));
    return *this;
}

Tween Tween::SetPaused(bool paused) const {
    if (const auto motion = _motion.lock()) motion->paused = paused;
    return *this;
}

void Tween::Cancel() const {
    if (const auto motion = _motion.lock()) motion->Cancel();
}

bool Tween::IsAlive() const {
    // A motion that is over or cancelled can outlast that moment in the player or a timeline, so a
    // successful lock is not enough.
    const auto motion = _motion.lock();
    return motion && motion->IsViable() && !motion->HasEnded();
}

Timeline Timeline::Then(const Tween& step) const {
    if (const auto steps = Steps()) steps->AddAtEnd(step._motion.lock());
    return *this;
}

Timeline Timeline::With(const Tween& step) const {
    if (const auto steps = Steps()) steps->AddBesideLast(step._motion.lock());
    return *this;
}

// A With after this starts together with the wait: after 1 s of steps, Wait(0.5) puts With at 1 s
// and Then at 1.5 s.
Timeline Timeline::Wait(float seconds) const {
    if (const auto steps = Steps()) steps->Extend(seconds);
    return *this;
}

Timeline Timeline::Call(std::function<void()> call) const {
    // An empty schedule has no length, so it is done as soon as the timeline reaches it.
    const auto instant = std::make_shared<Schedule>();
    instant->onDone = std::move(call);
    if (const auto steps = Steps()) steps->AddAtEnd(instant);
    return *this;
}

}  // namespace plinth::engine
