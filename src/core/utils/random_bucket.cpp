/*
 * Draws from a working copy of the numbers, which Restore refills in their original order, so a
 * new Shake must follow.
 */
#include "core/utils/random_bucket.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace plinth {

void RandomBucket::Init(int capacity) {
    std::vector<int> numbers(std::max(capacity, 0));
    std::iota(numbers.begin(), numbers.end(), 0);
    Init(std::move(numbers));
}

void RandomBucket::Init(std::vector<int> numbers) {
    _original = std::move(numbers);
    Restore();
}

void RandomBucket::Shake(RandomX& random) {
    // Swapping only with later places uses Count() - 1 draws of the generator.
    for (int i = 0; i + 1 < Count(); ++i) std::swap(_bucket[i], _bucket.at(random.Range(i + 1, Count())));
}

// Check Count() first where 0 is also a number in the bag.
int RandomBucket::Pop() {
    if (_bucket.empty()) return 0;
    const int last = _bucket.back();
    _bucket.pop_back();
    return last;
}

void RandomBucket::Dump(std::vector<int>& toList) const { toList.insert(toList.end(), _bucket.begin(), _bucket.end()); }

}  // namespace plinth
