#pragma once

#include <limits>
#include <vector>

#include "core/utils/property.h"

namespace plinth {

/// The timing of a unit's attacks: a motion with shots in it, then a rest until the interval has passed.
class Weapon {
public:
    /// In seconds at rate 1; the shot points are fractions of the duration.
    Weapon(float interval, float duration, std::vector<float> shotpoints);

    /// The seconds of one motion at the current rate; endless while the weapon is stopped.
    float Duration() const { return _stopped ? std::numeric_limits<float>::infinity() : _duration / _rate.Value(); }
    bool IsInDuration() const { return _cooldown && _durationTick >= _elapseTick; }

    bool CanStartup() const { return !_cooldown; }
    void Startup() { _cooldown = true; }
    /// Cuts the attack short, ready for the next.
    void Restore();
    void Tick() {
        if (!_cooldown || _stopped) return;
        if (_elapseTick >= _intervalTick) {
            Restore();
        } else {
            ++_elapseTick;
        }
    }

    /// The shot that falls on this tick, or -1.
    int ShotpointIndex() const;
    bool CanShot() const { return ShotpointIndex() >= 0; }

    /// A rate above 1 quickens the attacks. At 0 or below, the weapon stops where it is, and strikes nothing until the
    /// rate is above 0 again.
    void SetRawRate(float rate);
    int AddRateFactor(kPropertyFactorType type, float value);
    void ModifyRateFactor(int key, float value);
    void RemoveRateFactor(int key);

private:
    void Calculate();

    FloatProperty _rate{1};
    float _interval;
    float _duration;
    std::vector<float> _shotpoints;
    int _intervalTick = 0;
    int _durationTick = 0;
    std::vector<int> _shotpointsTick;
    int _elapseTick = 0;
    bool _cooldown = false;
    bool _stopped = false;
};

}  // namespace plinth
