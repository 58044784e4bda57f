#pragma once

#include <vector>

#include "core/utils/random_x.h"

namespace plinth {

/// A bag of numbers that is shuffled and drawn from without replacement.
class RandomBucket {
public:
    /// Fills the bag with 0 to capacity - 1.
    void Init(int capacity);
    void Init(std::vector<int> numbers);
    void Restore() { _bucket = _original; }

    /// Shuffles into a single cycle, so that no number keeps its place.
    void Shake(RandomX& random);
    /// Takes the last number; 0 when the bag is empty.
    int Pop();
    void Dump(std::vector<int>& toList) const;

    int Capacity() const { return static_cast<int>(_original.size()); }
    int Count() const { return static_cast<int>(_bucket.size()); }

private:
    std::vector<int> _original;
    std::vector<int> _bucket;
};

}  // namespace plinth
