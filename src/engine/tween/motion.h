#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/tween/ease.h"

// What stands behind a Tween. The game uses engine/tween/tween.h.
namespace plinth::engine {

/// How each further lap of a repeating tween runs.
enum class Lap {
    /// From the start again.
    Restart,
    /// Back the way it came, then forth again.
    Bounce,
    /// Onward from where the last lap ended, by as much again. A timeline restarts instead.
    Onward,
};

/// Something that plays over time: a delay, then laps of equal length.
class Motion {
public:
    static constexpr int kForever = -1;
    static constexpr double kEndOfTime = std::numeric_limits<double>::infinity();

    virtual ~Motion() = default;

    virtual double LapLength() const = 0;
    /// The delay and all the laps, in seconds.
    double Length() const;
    /// Whether its owner still exists and nobody has cancelled it.
    bool IsViable() const { return !_cancelled && hasOwner(); }
    bool HasEnded() const { return _ended; }
    void Cancel() { _cancelled = true; }

    void Advance(double seconds) { Seek(_elapsed += seconds); }
    /// Shows the state at `time` after the delay began, and makes the calls that fall due on the way there.
    void Seek(double time);

    std::function<bool()> hasOwner = [] { return true; };
    std::function<void()> onStart;
    std::function<void()> onDone;
    double delay = 0;
    int laps = 1;
    Lap lapKind = Lap::Restart;
    bool paused = false;
    bool onFixedStep = false;
    /// Played by a schedule in place of the player.
    bool scheduled = false;

protected:
    /// Called once, when the delay has passed.
    virtual void Begin() {}
    /// `fraction` runs from 0 to 1 over a lap; `lapsBehind` is how many laps' worth of change came before.
    virtual void Show(double fraction, int lapsBehind) = 0;

private:
    void ShowLap(int lap, double fraction);

    double _elapsed = 0;
    int _lap = 0;
    bool _begun = false;
    bool _ended = false;
    bool _cancelled = false;
};

/// One value on its way.
class Change final : public Motion {
public:
    /// Puts the value `progress` of the way from its start to its goal.
    using Apply = std::function<void(float progress)>;

    /// `begin` is called when the change starts, and reads the starting value then.
    Change(double seconds, Ease ease, std::function<Apply()> begin)
        : _seconds(seconds), _ease(ease), _begin(std::move(begin)) {}

private:
    double LapLength() const override { return _seconds; }
    void Begin() override { _apply = _begin(); }
    void Show(double fraction, int lapsBehind) override;

    double _seconds;
    Ease _ease;
    std::function<Apply()> _begin;
    Apply _apply;
};

/// Motions that each start at a time of their own.
class Schedule final : public Motion {
public:
    void AddAtEnd(std::shared_ptr<Motion> motion);
    void AddBesideLast(std::shared_ptr<Motion> motion);
    void Extend(double seconds);

private:
    struct Step {
        double start = 0;
        std::shared_ptr<Motion> motion;
    };

    double LapLength() const override { return _length; }
    void Show(double fraction, int lapsBehind) override;
    void SeekStep(std::size_t index, double time);

    std::vector<Step> _steps;
    double _lastStart = 0;
    double _length = 0;
    double _shown = 0;
};

/// Advances every motion that is not part of a timeline, in the order in which they were made.
class MotionPlayer {
public:
    void Add(std::shared_ptr<Motion> motion) { _motions.push_back(std::move(motion)); }
    void AdvanceFrame(float seconds) { Advance(seconds, false); }
    void AdvanceFixedStep(float seconds) { Advance(seconds, true); }

private:
    void Advance(float seconds, bool fixedStep);

    std::vector<std::shared_ptr<Motion>> _motions;
};

}  // namespace plinth::engine
