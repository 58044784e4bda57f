/*
 * Fills a Recent of three keys and overfills it, to show that using a key keeps it and merely
 * finding it does not.
 */
#include "online/service/recent.h"

#include <gtest/gtest.h>

namespace plinth::online {
namespace {

TEST(Recent, ForgetsTheKeyLeftUnusedLongestAndNoOther) {
    Recent<int> recent(3);
    recent.Use("a", 1);
    recent.Use("b", 2);
    recent.Use("c", 3);
    EXPECT_EQ(recent.Use("a", 0), 1) << "a known key keeps its value";
    // Changes the kept value through the reference, from 2 to 3, and leaves "c" as the key unused
    // longest.
    ++recent.Use("b", 0);
    EXPECT_EQ(*recent.Find("c"), 3) << "finding is no use";

    EXPECT_EQ(recent.Use("d", 4), 4);
    EXPECT_EQ(recent.Size(), 3U);
    EXPECT_EQ(recent.Find("c"), nullptr);
    EXPECT_EQ(*recent.Find("a"), 1);
    EXPECT_EQ(*recent.Find("b"), 3);

    recent.Forget("a");
    recent.Forget("nobody");
    recent.Use("e", 5);
    EXPECT_EQ(recent.Size(), 3U) << "a forgotten key makes room";
    EXPECT_EQ(*recent.Find("b"), 3);

    for (int key = 0; key < 1000; ++key) recent.Use(std::to_string(key), key);
    EXPECT_EQ(recent.Size(), 3U);
    // The last three keys, 997 to 999, are left.
    EXPECT_EQ(*recent.Find("997"), 997);
    EXPECT_EQ(recent.Find("e"), nullptr);
}

}  // namespace
}  // namespace plinth::online
