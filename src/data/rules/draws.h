#pragma once

#include <iterator>
#include <vector>

#include "base/clock.h"
#include "core/utils/random_bucket.h"

namespace plinth {

/// One of the items, of which there has to be at least one.
template <class List>
const auto& PickOne(const List& items, RandomX& random) {
    // A generator seeded below zero draws below zero.
    const int count = static_cast<int>(std::size(items));
    const int index = random.Range(0, count);
    return items.at(index < 0 ? index + count : index);
}

/// 0 to count - 1, with none in its own place.
inline std::vector<int> ShuffledIndices(int count, RandomX& random) {
    RandomBucket bucket;
    bucket.Init(count);
    bucket.Shake(random);

    std::vector<int> indices;
    bucket.Dump(indices);
    return indices;
}

/// A small seed that changes every millisecond.
inline int SeedOfThisMoment() {
    const Clock::DateTime now = Clock::ToDateTime(Clock::Now());
    return (now.millisecond + 1) * (now.second + 1);
}

}  // namespace plinth
