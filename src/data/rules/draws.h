#pragma once

#include <cstdint>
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

/// A seed from the whole of the present moment, to its 100 ns, from 0 to 2^30 - 1, so that small numbers may be added.
/// A seed from the second and millisecond alone would repeat every minute, and the generator's first draws from
/// seeds close together follow one another; the bits of the moment are mixed instead.
inline int SeedOfThisMoment() {
    auto bits = static_cast<std::uint64_t>(Clock::Now());
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9u;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebu;
    return static_cast<int>((bits ^ (bits >> 31)) >> 34);
}

}  // namespace plinth
