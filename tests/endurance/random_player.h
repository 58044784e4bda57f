#pragma once

#include <deque>
#include <random>
#include <set>
#include <string>

#include "play/fixture/running_game.h"

namespace plinth::endurance {

/// A finger without a plan. It mostly aims at controls, since taps just anywhere would seldom leave the home screen.
class RandomPlayer {
public:
    explicit RandomPlayer(unsigned seed) : _random(seed) {}

    /// One touch, and whatever else may happen before the next: a pause, typing, a jump of the clock, a helping hand.
    void Touch(RunningGame& game);

    /// From `first` to `last`, both included.
    int Between(int first, int last) { return first + static_cast<int>(_random() % (last - first + 1)); }
    bool OneIn(int count) { return Between(1, count) == 1; }

    /// The paths of all controls that it has pressed.
    const std::set<std::string>& Pressed() const { return _pressed; }
    /// Its last few touches, a line each, for the report of a failure.
    std::string Trail() const;

private:
    engine::Vec2 AnyPoint();
    engine::Vec2 Aim(RunningGame& game);
    void Drag(RunningGame& game);
    void UseKeyboard(RunningGame& game);
    void HelpAlong();
    void Pause(RunningGame& game);
    void Note(RunningGame& game, engine::Vec2 point);

    std::mt19937 _random;
    std::set<std::string> _pressed;
    std::deque<std::string> _trail;
};

}  // namespace plinth::endurance
