/*
 * Covers small building blocks: modifiable numbers, the seeded generator and the shuffle built on
 * it, a state machine, combined filters and zlib streams. Expected values are worked out by hand
 * from exact arithmetic, so a change in the order of additions or draws shows up here. The
 * generator's sequence matters beyond this file's tests, since shuffles and clock-seeded draws
 * follow from it.
 */
#include <gmock/gmock.h>

#include "core/utils/filter.h"
#include "core/utils/property.h"
#include "core/utils/random_bucket.h"
#include "core/utils/state_machine.h"
#include "core/utils/zlib_adapter.h"
#include "support/virtual_clock.h"

namespace plinth {
namespace {

using enum kPropertyFactorType;

TEST(Property, AddsThenMultipliesThenTruncatesTowardZero) {
    IntProperty property(10);
    property.AddFactor(Mul, 1.5f);
    const int key = property.AddFactor(Add, 0.5f);
    // The sum comes first although the multiplier was added first: (10 + 0.5) * 1.5 = 15.75, cut
    // to 15. With -17 it is -7 * 1.5 = -10.5, which rounding down would turn into -11.
    EXPECT_EQ(property.Value(), 15);

    property.ModifyFactor(key, -17);
    EXPECT_EQ(property.Value(), -10);
    property.RemoveFactor(key);
    // Removing a key that is already gone is harmless.
    property.RemoveFactor(key);
    EXPECT_EQ(property.Value(), 15);
}

TEST(Property, PutsANewFactorInThePlaceVacatedLast) {
    FloatProperty property(0);
    const int first = property.AddFactor(Add, 0);
    property.AddFactor(Add, 1e8f);
    property.AddFactor(Add, -1e8f);
    const int last = property.AddFactor(Add, 0);
    // The order of these removals decides the test: the front place is vacated last and therefore
    // refilled first. A float near 1e8 moves in steps of 8, so a 1 added there is lost.
    property.RemoveFactor(last);
    property.RemoveFactor(first);

    // Ahead of the two large factors a 1 is rounded away; behind them it survives.
    property.AddFactor(Add, 1);
    EXPECT_EQ(property.Value(), 0);
    property.AddFactor(Add, 1);
    EXPECT_EQ(property.Value(), 1);
}

TEST(RandomX, FollowsItsRecurrence) {
    RandomX random(0);
    EXPECT_EQ(random.Next(), 23);
    EXPECT_EQ(random.Range(5, 5), 5);
    // The step is x * 16807 + 23. An empty range returns its bound without using up a draw, so
    // this is the second number and not the third.
    EXPECT_EQ(random.Next(), 23 * 16807 + 23);
    EXPECT_EQ(RandomX(1).Range(0, 10), 0);
    EXPECT_EQ(RandomX(-1).Next(), -16784);
    // The remainder is taken modulo 2147483647, where 2147483646 is the same as -1. A negative
    // seed keeps its sign, as the line above shows, and the product needs more than 32 bits.
    EXPECT_EQ(RandomX(2147483646).Next(), 2147483647 - 16784);
}

TEST(RandomX, SeedsItselfFromTheTimeOfDay) {
    const VirtualClock clock({2030, 1, 1, 1, 2, 3, 4});
    // Hour, minute, second and millisecond each count one more, so that a zero among them does not
    // wipe out the product that forms the seed.
    EXPECT_EQ(RandomX().Next(), 2 * 3 * 4 * 5 * 16807 + 23);
}

TEST(RandomBucket, ShakesIntoASingleCycle) {
    // Seed 0 draws 23, then 386584: 0 swaps with 1 + 23 % 3, then 1 with 2 + 386584 % 2, then 2 with 3.
    RandomX random(0);
    RandomBucket bucket;
    bucket.Init(4);
    bucket.Shake(random);

    std::vector<int> order;
    bucket.Dump(order);
    // From 0, 1, 2, 3 the swaps make 3, 1, 2, 0, then 3, 2, 1, 0, then 3, 2, 0, 1. A place swaps
    // only with a later one, so no number stays where it was. Pop takes from the back.
    EXPECT_THAT(order, testing::ElementsAre(3, 2, 0, 1));
    EXPECT_EQ(bucket.Pop(), 1);
    EXPECT_EQ(bucket.Count(), 3);
}

TEST(StateMachine, RunsOnlyTheCallbacksOfItsCurrentState) {
    std::string calls;
    StateMachine machine;
    machine.AddState(
        1, [&] { calls += "enter "; }, [&] { calls += "execute"; }, nullptr);
    EXPECT_THROW(machine.AddState(1, nullptr, nullptr, nullptr), std::invalid_argument);

    // Before a state is set, Update does nothing. SetState calls no callback itself, and a null
    // callback is skipped.
    machine.Update();
    machine.SetState(1);
    machine.DoEnterFunc();
    machine.Update();
    machine.DoExitFunc();
    EXPECT_EQ(calls, "enter execute");
}

TEST(Filters, Combine) {
    struct Multiple : IFilter<int> {
        explicit Multiple(int of) : divisor(of) {}
        bool Match(const int& item) const override { return item % divisor == 0; }
        int divisor;
    };
    const Multiple two(2), three(3);
    FilterAnd<int> both;
    FilterOr<int> either;
    // With no filters added, the conjunction accepts and the disjunction refuses.
    EXPECT_TRUE(both.Match(1));
    EXPECT_FALSE(either.Match(1));

    for (const Multiple* filter : {&two, &three}) {
        both.AddFilter(*filter);
        either.AddFilter(*filter);
    }
    EXPECT_TRUE(both.Match(6));
    EXPECT_FALSE(both.Match(4));
    EXPECT_TRUE(either.Match(9));
}

TEST(Zlib, RoundTripsUpToItsLimitAndIgnoresWhatFollows) {
    for (const std::size_t size : {std::size_t{0}, std::size_t{5}, ZlibAdapter::kMaxPayload}) {
        const Bytes payload(size, 7);
        Bytes stream = ZlibAdapter::Compress(payload);
        EXPECT_THAT(ByteView(stream).first(2), testing::ElementsAre(0x78, 0xDA));
        stream.push_back(0xFF);
        // Comparing inside EXPECT_TRUE keeps a failure from printing the whole payload.
        EXPECT_TRUE(ZlibAdapter::Uncompress(stream) == payload);
    }
}

TEST(Zlib, RefusesCutDamagedAndOversizedStreams) {
    Bytes stream = ZlibAdapter::Compress(AsBytes("statues on a plinth"));
    for (std::size_t size = 0; size < stream.size(); ++size) {
        EXPECT_THROW(ZlibAdapter::Uncompress(ByteView(stream).first(size)), DataError);
    }
    // The stream ends in its checksum, so this damages the checksum and leaves the compressed data
    // intact.
    stream.back() ^= 1;
    EXPECT_THROW(ZlibAdapter::Uncompress(stream), DataError);
    // Compress accepts a payload above the limit; it is Uncompress that refuses it.
    EXPECT_THROW(ZlibAdapter::Uncompress(ZlibAdapter::Compress(Bytes(ZlibAdapter::kMaxPayload + 1))), DataError);
}

}  // namespace
}  // namespace plinth
