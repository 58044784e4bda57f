#include "engine/tween/motion.h"

#include <algorithm>
#include <cmath>

namespace plinth::engine {
namespace {

// Durations and steps are floats: ten steps of 0.025 s must end a tween of 0.25 s however each was rounded.
constexpr double kTolerance = 1e-6;
// Rewinds a step of no length to before its start, so that it happens again in the next lap.
constexpr double kStepBack = 2 * kTolerance;

}  // namespace

double Motion::Length() const { return laps == kForever ? kEndOfTime : delay + LapLength() * laps; }

// Any call out of here may cancel this motion or destroy its owner, hence the checks after each.
void Motion::Seek(double time) {
    const bool atEnd = laps != kForever && time + kTolerance >= Length();
    if ((atEnd && _ended) || !IsViable()) return;
    if (!_begun) {
        if (time + kTolerance < delay) return;
        _begun = true;
        if (onStart) onStart();
        if (!IsViable()) return;
        Begin();
    }

    int lap = 0;
    double fraction = 1;
    if (atEnd) {
        lap = laps - 1;
    } else if (LapLength() > 0) {
        const double position = std::max(time - delay, 0.0) / LapLength();
        lap = static_cast<int>(std::min<double>(position, std::numeric_limits<int>::max()));
        fraction = position - lap;
    }

    if (lap > _lap) {
        ShowLap(_lap, 1);
        if (IsViable()) ShowLap(lap, 0);
    }
    _lap = lap;
    if (IsViable()) ShowLap(lap, fraction);

    _ended = atEnd;
    if (atEnd && onDone && IsViable()) onDone();
}

void Motion::ShowLap(int lap, double fraction) {
    const bool backwards = lapKind == Lap::Bounce && lap % 2 == 1;
    Show(backwards ? 1 - fraction : fraction, lapKind == Lap::Onward ? lap : 0);
}

void Change::Show(double fraction, int lapsBehind) { _apply(lapsBehind + Eased(_ease, static_cast<float>(fraction))); }

void Schedule::AddAtEnd(std::shared_ptr<Motion> motion) {
    _lastStart = _length;
    AddBesideLast(std::move(motion));
}

void Schedule::AddBesideLast(std::shared_ptr<Motion> motion) {
    if (!motion) return;
    // An endless step keeps playing for as long as the others do, and for one lap at least.
    const double length = motion->laps == kForever ? motion->delay + motion->LapLength() : motion->Length();
    _length = std::max(_length, _lastStart + length);
    motion->scheduled = true;
    _steps.push_back({_lastStart, std::move(motion)});
}

void Schedule::Extend(double seconds) {
    _lastStart = _length;
    _length += seconds;
}

void Schedule::Show(double fraction, int) {
    const double time = fraction * _length;
    // Going back, the later steps are undone first, so a value that two steps share ends up as the earlier has it.
    if (time < _shown) {
        for (std::size_t index = _steps.size(); index-- > 0;) {
            if (_steps[index].start <= _shown + kTolerance) SeekStep(index, time - kStepBack);
        }
    } else {
        for (std::size_t index = 0; index < _steps.size(); ++index) {
            if (_steps[index].start <= time + kTolerance) SeekStep(index, time);
        }
    }
    _shown = time;
}

void Schedule::SeekStep(std::size_t index, double time) {
    if (IsViable()) _steps[index].motion->Seek(time - _steps[index].start);
}

void MotionPlayer::Advance(float seconds, bool fixedStep) {
    // By index, and only those that were there: a callback may add motions, which start with the next step.
    for (std::size_t index = 0, count = _motions.size(); index < count; ++index) {
        Motion& motion = *_motions[index];
        if (motion.onFixedStep == fixedStep && !motion.paused && !motion.scheduled) motion.Advance(seconds);
    }
    std::erase_if(_motions,
                  [](const auto& motion) { return motion->scheduled || motion->HasEnded() || !motion->IsViable(); });
}

}  // namespace plinth::engine
