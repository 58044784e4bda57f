/*
 * Runs a damage watch through checks that find nothing, find damage, fail or are stopped, and
 * counts the writes it admits after each. The check runs beside the test, so the fixture waits for
 * its end before it looks at the outcome. Time is a plain variable that the tests move by hand,
 * which makes the once-a-minute report exact.
 */
#include "online/service/damage_watch.h"

#include <future>

#include <gmock/gmock.h>

#include "support/log_capture.h"

namespace plinth::online {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Watch : public testing::Test {
protected:
    /// Starts a check that finds `damage`, and waits until it is over.
    void Check(std::optional<std::string> damage) {
        std::promise<void> done;
        // The lambda holds references to locals, which is sound only because this method does not
        // return before the check is over.
        watch.Start(
            [&](const std::stop_token&) {
                done.set_value();
                return damage;
            },
            "Run the mender.");
        // The promise is kept before the damage is returned, so the check may still be under way
        // here; the loop below waits for its result to be taken in.
        done.get_future().wait();
        while (watch.UnderWay()) std::this_thread::yield();
    }

    /// How many writes are let through, of so many tried.
    int Admitted(int tried) {
        int admitted = 0;
        for (int i = 0; i < tried; ++i) {
            try {
                watch.RefuseWriteIfDamaged();
                ++admitted;
            } catch (const StoreDamaged&) {
            }
        }
        return admitted;
    }

    LogCapture log;
    DamageWatch::Clock::time_point now{};
    // Declared after the log and the time, so that it is destroyed before them.
    DamageWatch watch{"the-store", [this] { return now; }};
};

TEST_F(Watch, LetsEveryWriteThroughOnASoundStore) {
    EXPECT_EQ(Admitted(3), 3) << "before the check";
    Check(std::nullopt);
    EXPECT_EQ(Admitted(3), 3);
    EXPECT_FALSE(watch.Damaged());
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(Watch, TellsTheDamageOnceWithWhatToDoAndTheWritesRefusedAtMostOnceAMinute) {
    Check("page 7 is wrong");
    EXPECT_THAT(log.errors,
                ElementsAre(AllOf(HasSubstr("the-store"), HasSubstr("page 7 is wrong"), HasSubstr("Run the mender."))));

    // As a write that ran into it while the check was under way.
    watch.Found("page 7 is wrong");
    EXPECT_EQ(Admitted(10000), 0);
    now += 59s;
    EXPECT_EQ(Admitted(10000), 0);
    EXPECT_EQ(log.errors.size(), 1U) << "within the first minute";
    now += 1s;
    EXPECT_EQ(Admitted(1), 0);
    ASSERT_EQ(log.errors.size(), 2U);
    // The report counts the refusals since the damage was told, its own included: 10000 + 10000 +
    // 1.
    EXPECT_THAT(log.errors.back(), AllOf(HasSubstr("20001 writes refused"), HasSubstr("Run the mender.")));
    EXPECT_EQ(Admitted(500), 0);
    EXPECT_EQ(log.errors.size(), 2U);
}

TEST_F(Watch, TellsACheckThatCouldNotBeMadeAndRefusesNothingForIt) {
    watch.Start([](const std::stop_token&) -> std::optional<std::string> { throw std::runtime_error("no disk"); },
                "Run the mender.");
    while (watch.UnderWay()) std::this_thread::yield();
    EXPECT_EQ(Admitted(3), 3);
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("could not be checked"), HasSubstr("no disk"))));
}

TEST_F(Watch, StopsACheckThatIsUnderWayWhenItEnds) {
    std::optional<DamageWatch> ending(std::in_place, "the-store");
    std::promise<void> begun;
    ending->Start(
        [&](const std::stop_token& stop) -> std::optional<std::string> {
            begun.set_value();
            while (!stop.stop_requested()) std::this_thread::yield();
            throw std::runtime_error("interrupted");
        },
        "");
    begun.get_future().wait();
    EXPECT_TRUE(ending->UnderWay());
    // Destruction has to ask the check to stop, or its loop would not end.
    ending.reset();
    EXPECT_THAT(log.errors, IsEmpty()) << "a check stopped is no failure";
}

}  // namespace
}  // namespace plinth::online
