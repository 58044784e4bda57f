#pragma once

namespace plinth {

/// A linear congruential generator. Battles, loot and streak prizes are replayed from a seed, so its sequence is fixed.
class RandomX {
public:
    /// Seeded from the time of day.
    RandomX();
    explicit RandomX(int seed) : _seed(seed) {}

    void SetSeed(int seed) { _seed = seed; }

    int Next();
    /// From `min` up to but not including `max`. Equal bounds give that bound and draw nothing.
    int Range(int min, int max);

private:
    int _seed;
};

}  // namespace plinth
