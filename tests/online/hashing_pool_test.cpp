/*
 * Tests the order in which the pool serves its callers, and which stored hashes it accepts. The
 * order tests hold the only worker, queue named jobs behind it, then let it go and compare the
 * order in which the names were recorded. The other tests use real Argon2 hashes: one made now,
 * one kept from earlier, damaged copies of that, and some at chosen costs.
 */
#include "online/service/hashing_pool.h"

#include <array>
#include <future>
#include <thread>

#include <argon2.h>
#include <gmock/gmock.h>

#include "online/secrets.h"
#include "online/service/refusal.h"

namespace plinth::online {
namespace {

using testing::ElementsAre;
using Kind = HashingPool::Kind;

/// One worker, kept busy until `Open`, so that the work queued meanwhile shows the order of the turns.
class OneWorker : public testing::Test {
protected:
    // Returns only once the worker is inside the blocking job, so whatever a test queues has to
    // wait. That job runs for "a", which therefore counts as having hashed lately.
    OneWorker() {
        std::promise<void> started;
        _blocker = std::jthread([&] {
            pool.Run("a", [&, gate = _open.get_future().share()] {
                started.set_value();
                gate.wait();
            });
        });
        started.get_future().wait();
    }

    std::function<void()> Job(std::string name) {
        return [this, name = std::move(name)] {
            const std::scoped_lock lock(_mutex);
            order.push_back(name);
        };
    }

    // Each call gets a thread of its own, because Run keeps its caller until the work is done.
    // Waiting for the count to reach the number of callers fixes the order of arrival before the
    // next one is queued.
    void Queue(const std::string& caller, std::string name, Kind kind = Kind::NewHash) {
        _callers.emplace_back([this, caller, kind, work = Job(std::move(name))] { pool.Run(caller, work, kind); });
        while (pool.Waiting() < _callers.size()) std::this_thread::yield();
    }

    // Clearing the threads joins them, so `order` is complete and can be read without the lock
    // afterwards. Each test has to call this exactly once: a second set_value throws, and without
    // the first the threads would never finish.
    void Open() {
        _open.set_value();
        _callers.clear();
    }

    HashingPool pool{1};
    std::vector<std::string> order;

private:
    std::promise<void> _open;
    std::mutex _mutex;
    // The threads are declared after what they use, so they are destroyed, and joined, first.
    std::jthread _blocker;
    std::vector<std::jthread> _callers;
};

// The check "a4" overtakes all new hashes, though it came after them. Then "b" and "c" go before
// "a", whose own three keep their order. With four of its jobs waiting, "a" is refused a fifth,
// while "c" is still let in.
TEST_F(OneWorker, PutsWhoeverHashedLatelyLastAndRefusesAPileFromOne) {
    for (const auto& [caller, name] : {std::pair{"a", "a1"}, {"a", "a2"}, {"a", "a3"}, {"b", "b1"}}) {
        Queue(caller, name);
    }
    Queue("a", "a4", Kind::Check);
    EXPECT_THROW(pool.Run("a", Job("a5")), Refusal) << "whatever kind the four waiting are";
    EXPECT_NO_THROW(Queue("c", "c1"));

    Open();
    EXPECT_THAT(order, ElementsAre("a4", "b1", "c1", "a1", "a2", "a3"));
}

TEST_F(OneWorker, ChecksPasswordsBeforeHashingNewOnes) {
    Queue("stranger 1", "new 1");
    Queue("stranger 2", "new 2");
    // "a" has hashed lately, and still goes first with a check.
    Queue("a", "check", Kind::Check);
    bool admitted = false;
    // The worker is still held here, so the refusal has to arrive without waiting for a turn, or
    // the test would hang.
    EXPECT_THROW(pool.Matches("b", std::nullopt, "open sesame", [] { throw Refusal(Status::TooManyRequests, ""); }),
                 Refusal)
        << "what the admission throws ends the call";
    Open();
    EXPECT_THAT(order, ElementsAre("check", "new 1", "new 2"));
    // With the worker free the same call runs to its end: the admission is asked, and the missing
    // hash still gives false.
    EXPECT_FALSE(pool.Matches("b", std::nullopt, "open sesame", [&] { admitted = true; }));
    EXPECT_TRUE(admitted);
    EXPECT_EQ(pool.Waiting(), 0U);
}

TEST(HashingPool, ChecksAnUnknownAccountAsHardAsAKnownOne) {
    const std::string hash = HashPassword("open sesame");
    const std::string_view decoy = kDecoyPasswordHash;
    // Cuts off the last two fields, the salt and the digest, which leaves the likes of
    // "$argon2id$v=19$m=65536,t=2,p=1" to compare.
    EXPECT_EQ(hash.substr(0, hash.rfind('$', hash.rfind('$') - 1)),
              decoy.substr(0, decoy.rfind('$', decoy.rfind('$') - 1)))
        << "the same kind of hash, of the same cost";

    HashingPool pool(2);
    EXPECT_TRUE(pool.Matches("", hash, "open sesame"));
    EXPECT_FALSE(pool.Matches("", hash, "open barley"));
    EXPECT_FALSE(pool.Matches("", std::nullopt, "open sesame"));
    EXPECT_TRUE(PasswordMatches(pool.Hash("", "open barley"), "open barley"));
}

TEST(HashingPool, ChecksThePasswordsOfHashesKeptEarlier) {
    const std::string earlier =
        "$argon2id$v=19$m=65536,t=2,p=1$ypfwdpAqurokWpHuE2Ql0g$DRvrM9DLtRCB7hSj8I18dZ7ZLbUae8fQdTlE4a3Qzco";
    HashingPool pool(1);
    EXPECT_TRUE(pool.Matches("", earlier, "open sesame"));
    EXPECT_FALSE(pool.Matches("", earlier, "open barley"));

    // `from` must occur in the hash, since replace throws when find gives npos.
    const auto changed = [&](std::string_view from, std::string_view to) {
        std::string hash = earlier;
        return hash.replace(hash.find(from), from.size(), to);
    };
    // Each entry spoils one thing: the length, the variant, the version, a cost, or a character of
    // the digest that base64 does not have. The last is empty. All must give false rather than
    // throw.
    for (const std::string& damaged :
         {earlier.substr(0, 60), changed("argon2id", "argon2i"), changed("v=19", "v=16"), changed("t=2", "t=1"),
          changed("m=65536", "m=4294967295"), changed("p=1", "p=2"), changed("$DRvr", "$!Rvr"), std::string()}) {
        EXPECT_FALSE(pool.Matches("", damaged, "open sesame")) << damaged;
    }
}

/// A hash of "open sesame" as the library makes it, at these costs.
std::string HashAt(std::uint32_t kibibytes, std::uint32_t passes) {
    const std::string_view password = "open sesame";
    const std::string_view salt = "sixteen bytes ok";
    std::array<char, 128> encoded{};
    EXPECT_EQ(argon2id_hash_encoded(passes, kibibytes, 1, password.data(), password.size(), salt.data(), salt.size(),
                                    32, encoded.data(), encoded.size()),
              ARGON2_OK);
    // The library ends the text with a zero byte, so the string stops there and not at 128.
    return encoded.data();
}

TEST(HashingPool, RefusesAStoredHashThatAsksMoreThanOursEverDid) {
    HashingPool pool(1);
    // These costs are the limit itself and still pass. Below, the memory alone and then the passes
    // alone go beyond it; the password is right each time, so only the cost can make the result
    // false.
    EXPECT_TRUE(pool.Matches("", HashAt(65536, 2), "open sesame"));
    EXPECT_TRUE(pool.Matches("", HashAt(4096, 1), "open sesame")) << "a cheaper one is still checked";
    // Its thread would keep twice the memory for good, or take more than twice the time.
    EXPECT_FALSE(pool.Matches("", HashAt(2 * 65536, 2), "open sesame"));
    EXPECT_FALSE(pool.Matches("", HashAt(65536, 3), "open sesame"));
}

}  // namespace
}  // namespace plinth::online
