#include "online/service/hashing_pool.h"

#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "online/secrets.h"
#include "online/service/refusal.h"

namespace plinth::online {
namespace {

using testing::ElementsAre;

TEST(HashingPool, PutsWhoeverHashedLatelyLastAndRefusesAPileFromOne) {
    HashingPool pool(1);
    std::promise<void> open;
    std::mutex mutex;
    std::vector<std::string> order;
    const auto job = [&](std::string name) {
        return [&, name = std::move(name)] {
            const std::scoped_lock lock(mutex);
            order.push_back(name);
        };
    };
    const auto runWhenQueued = [&](const std::string& caller, std::string name, std::size_t waitingAfter) {
        std::jthread thread([&pool, caller, work = job(std::move(name))] { pool.Run(caller, work); });
        while (pool.Waiting() < waitingAfter) std::this_thread::yield();
        return thread;
    };

    std::promise<void> started;
    std::jthread blocker([&] {
        pool.Run("a", [&, gate = open.get_future().share()] {
            started.set_value();
            gate.wait();
        });
    });
    started.get_future().wait();
    std::vector<std::jthread> callers;
    for (const auto& [caller, name] : {std::pair{"a", "a1"}, {"a", "a2"}, {"a", "a3"}, {"b", "b1"}, {"a", "a4"}}) {
        callers.push_back(runWhenQueued(caller, name, callers.size() + 1));
    }
    EXPECT_THROW(pool.Run("a", job("a5")), Refusal);
    EXPECT_NO_THROW(callers.push_back(runWhenQueued("c", "c1", callers.size() + 1)));

    open.set_value();
    callers.clear();
    EXPECT_THAT(order, ElementsAre("b1", "c1", "a1", "a2", "a3", "a4"));
}

TEST(HashingPool, ChecksAnUnknownAccountAsHardAsAKnownOne) {
    const std::string hash = HashPassword("open sesame");
    const std::string_view decoy = kDecoyPasswordHash;
    EXPECT_EQ(hash.substr(0, hash.rfind('$', hash.rfind('$') - 1)),
              decoy.substr(0, decoy.rfind('$', decoy.rfind('$') - 1)))
        << "the same kind of hash, of the same cost";

    HashingPool pool(2);
    EXPECT_TRUE(pool.Matches("", hash, "open sesame"));
    EXPECT_FALSE(pool.Matches("", hash, "open barley"));
    EXPECT_FALSE(pool.Matches("", std::nullopt, "open sesame"));
    EXPECT_TRUE(PasswordMatches(pool.Hash("", "open barley"), "open barley"));
}

}  // namespace
}  // namespace plinth::online
