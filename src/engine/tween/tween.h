#pragma once

#include <functional>
#include <memory>

#include "engine/scene/ref.h"
#include "engine/tween/motion.h"

namespace plinth::engine {

/// The node or component that a tween belongs to, given by reference or by handle. The tween ends, without its
/// callbacks, when the owner is destroyed or goes back to its pool; it goes on while the owner is only hidden.
class TweenOwner {
public:
    TweenOwner(const Tracked& owner) : _lease(owner) {}
    template <class T, std::uint32_t Generations::*Generation>
    TweenOwner(const Handle<T, Generation>& owner) : _lease(*owner) {}

    bool operator()() const { return static_cast<bool>(_lease); }

private:
    Lease<const Tracked> _lease;
};

/// A handle to a change over scaled time; engine/tween/animate.h makes them. A tween plays by itself, whether or not
/// the handle is kept. Once it is over, and for an empty handle, every operation does nothing.
class Tween {
public:
    Tween() = default;
    /// Starts playing `motion`.
    Tween(TweenOwner owner, std::shared_ptr<Motion> motion);

    /// Waits before the first lap. The starting value is read when the wait is over.
    Tween Delay(float seconds) const;
    Tween Repeat(int laps, Lap kind = Lap::Restart) const;
    Tween Forever(Lap kind = Lap::Restart) const { return Repeat(Motion::kForever, kind); }
    /// Advances with the fixed steps instead of the frames.
    Tween InFixedSteps() const;
    /// Ends with `owner` as well: for callbacks that use something which the animated node may outlive.
    Tween EndWith(TweenOwner owner) const;

    /// Called once, when the delay has passed. Each of these two adds to the calls given before.
    Tween OnStart(std::function<void()> call) const;
    /// Called after the last lap.
    Tween OnDone(std::function<void()> call) const;

    Tween SetPaused(bool paused) const;
    /// Leaves the value where it is and calls nothing.
    void Cancel() const;
    /// Neither over nor cancelled. It may be paused or still waiting.
    bool IsAlive() const;

protected:
    friend class Timeline;

    std::weak_ptr<Motion> _motion;
};

/// Tweens one after another or side by side, played as one. A tween gets its settings before it is added.
///
///     Timeline(*this).Then(Animate::Fade(Glow, 0.3f, 1)).Then(Animate::Fade(Glow, 1, 1)).Forever();
class Timeline : public Tween {
public:
    Timeline() = default;
    explicit Timeline(TweenOwner owner) : Tween(owner, std::make_shared<Schedule>()) {}

    /// Starts when everything added so far has ended.
    Timeline Then(const Tween& step) const;
    /// Starts together with the step added last.
    Timeline With(const Tween& step) const;
    Timeline Wait(float seconds) const;
    /// Called when everything added so far has ended, in every lap.
    Timeline Call(std::function<void()> call) const;

private:
    std::shared_ptr<Schedule> Steps() const { return std::static_pointer_cast<Schedule>(_motion.lock()); }
};

}  // namespace plinth::engine
