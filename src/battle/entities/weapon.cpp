#include "battle/entities/weapon.h"

#include <algorithm>
#include <utility>

#include "battle/core/conversions.h"

namespace plinth {

Weapon::Weapon(float interval, float duration, std::vector<float> shotpoints)
    : _interval(interval), _duration(duration), _shotpoints(std::move(shotpoints)) {
    Calculate();
}

void Weapon::Restore() {
    _elapseTick = 0;
    _cooldown = false;
}

int Weapon::ShotpointIndex() const {
    if (_stopped) return -1;
    const auto found = std::ranges::find(_shotpointsTick, _elapseTick);
    return found == _shotpointsTick.end() ? -1 : static_cast<int>(found - _shotpointsTick.begin());
}

void Weapon::SetRawRate(float rate) {
    _rate.SetRawValue(rate);
    Calculate();
}

int Weapon::AddRateFactor(kPropertyFactorType type, float value) {
    const int key = _rate.AddFactor(type, value);
    Calculate();
    return key;
}

void Weapon::ModifyRateFactor(int key, float value) {
    _rate.ModifyFactor(key, value);
    Calculate();
}

void Weapon::RemoveRateFactor(int key) {
    _rate.RemoveFactor(key);
    Calculate();
}

void Weapon::Calculate() {
    // A stopped weapon keeps its ticks as they were, to go on from there.
    _stopped = !(_rate.Value() > 0);
    if (_stopped) return;

    const float stretch = 1 / _rate.Value();
    _intervalTick = SecondsToTicks(stretch * _interval);
    _durationTick = SecondsToTicks(stretch * _duration);
    _shotpointsTick.clear();
    for (const float point : _shotpoints) _shotpointsTick.push_back(SecondsToTicks(stretch * (point * _duration)));

    // By the whole rate and not by its change, so a shot can be repeated or lost. Recorded battles depend on it.
    _elapseTick = ToInt(stretch * static_cast<float>(_elapseTick));
}

}  // namespace plinth
