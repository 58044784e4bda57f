/*
 * Checks that a seeded battle can be repeated exactly, that random battles come to an end, and
 * that the fight command of the sim program prints what the same battle gives in this process. The
 * fixture writes table files for the program and runs it through a shell, taking its output and
 * exit status together.
 */
#include <cstdio>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "apps/sim/headless_battle.h"
#include "apps/sim/trace_recorder.h"
#include "base/files.h"
#include "battle/arena/roster.h"
#include "battle/core/battle_core.h"
#include "data/rules/share_code.h"
#include "support/temporary_folder.h"

namespace plinth::test {
namespace {

std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 0xCBF29CE484222325;
    // The bytes are read as unsigned: a signed char above 127 would be sign-extended and change
    // the upper bits of the hash on some platforms.
    for (const unsigned char byte : text) hash = (hash ^ byte) * 0x100000001B3;
    return hash;
}

sim::FightResult FightRandomBattle(int seed) {
    RandomX random(seed);
    // Blue is drawn in a statement of its own because C++ leaves the order of evaluating arguments
    // open. With both draws in the call, compilers could swap the two formations and the pinned
    // hashes would not hold.
    Agent blue = RandomFormation(random);
    return sim::FightPractice(std::move(blue), RandomFormation(random), seed);
}

void ExpectRandomBattlesToEnd(int count) {
    LoadRoster(WriteRoster(FullRoster()));
    for (int seed = 0; seed < count; ++seed) EXPECT_NE(FightRandomBattle(seed).winner, kAlliance::Clear) << seed;
}

// A change to any of these changes the battles that players have stored.
TEST(Replay, TakesTheSameCourseUnderEveryCompiler) {
    LoadRoster(WriteRoster(FullRoster()));
    const std::pair<int, std::uint64_t> pinned[] = {
        {1, 0xF4ABB7AD19E59EAB}, {2, 0x837224858D5A5235}, {3, 0xDA489E33D05B06E8},
        {4, 0x4A2F629D341C600B}, {5, 0x8A457716E3D9F7A8}, {6, 0x1DFB7DD5985B4459},
    };
    for (const auto& [seed, hash] : pinned) {
        sim::TraceRecorder trace;
        FightRandomBattle(seed);
        const std::string first = trace.Take();
        EXPECT_EQ(Fnv1a(first), hash) << seed;

        // The same recorder hears the battle again, so state left over from the first run would
        // show as a different text.
        BattleCore::Instance().Clear();
        FightRandomBattle(seed);
        EXPECT_EQ(trace.Text(), first) << seed;
    }
}

TEST(RandomBattles, End) { ExpectRandomBattlesToEnd(100); }

// Long under the sanitizers: run it with --gtest_also_run_disabled_tests.
TEST(RandomBattles, DISABLED_EndByTheThousand) { ExpectRandomBattlesToEnd(5000); }

class FightCommand : public testing::Test {
protected:
    FightCommand() {
        const Bytes tables = WriteRoster({Fighter().Walking("Fast"), Fighter().Harmless()});
        WriteFile(folder.Path() / "tables", tables);
        WriteFile(folder.Path() / "cut", ByteView(tables).first(40));
        // The files serve the program; this process needs the tables too, to make share codes and
        // to fight the battle it compares with.
        LoadRoster(tables);
    }

    static Agent InFront(int entry) { return Lone(entry, {0.9f, 0, 3.6f}); }
    static std::string CodeOf(const Agent& agent) { return GameHelper::DeckToBase64(agent.TheDeck, agent.Cards); }

    /// All that it prints, and "failed" after it if so.
    std::string Run(std::string_view tables, const std::string& blue, std::string_view options = "") const {
        const std::string command =
            fmt::format("'{}' fight --tables '{}' --blue {} --red {} {} 2>&1", PLINTH_SIM,
                        (folder.Path() / tables).string(), blue, CodeOf(InFront(1002)), options);
        std::FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        // Kept as an int so that EOF differs from a byte of 0xFF.
        for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
        return pclose(pipe) == 0 ? output : output + "failed";
    }

    TemporaryFolder folder;
};

TEST_F(FightCommand, PrintsTheTraceOrJustTheEndOfEachRepeat) {
    const std::string code = CodeOf(InFront(1001));
    sim::TraceRecorder trace;
    // Both sides go through their share codes, as they do in the program, and the seed is 0, since
    // the command below names none.
    sim::FightPractice(sim::AgentFromShareCode(code), sim::AgentFromShareCode(CodeOf(InFront(1002))), 0);

    EXPECT_THAT(trace.Text(), testing::EndsWith(" end blue\n"));
    EXPECT_EQ(Run("tables", code, "--trace"), trace.Text());
    EXPECT_EQ(Run("tables", code, "--repeat 2"), sim::EndLine() + sim::EndLine());
    // Two dummies cannot hurt each other, so the round runs out and goes to red.
    EXPECT_EQ(Run("tables", CodeOf(InFront(1002))), "7200 end red\n");
}

TEST_F(FightCommand, FightsAFormationThatCostsMoreThanAPlayersDeckHolds) {
    const Bytes dear = WriteRoster({Fighter().Walking("Fast").Cost(13), Fighter().Harmless()});
    WriteFile(folder.Path() / "dear", dear);
    LoadRoster(dear);
    const std::string code = CodeOf(InFront(1001));
    Agent player;
    // Shows first that a deck of cost 13 is refused for a player; otherwise the fight below would
    // prove nothing.
    ASSERT_FALSE(GameHelper::Base64ToDeck(code, player.TheDeck, player.Cards)) << "no player could field it";

    EXPECT_THAT(Run("dear", code), testing::EndsWith(" end blue\n"));
}

TEST_F(FightCommand, FailsOnWhatItCannotRead) {
    const std::string code = CodeOf(InFront(1001));
    EXPECT_THAT(Run("missing", code), testing::MatchesRegex(".*missing.*failed"));
    EXPECT_THAT(Run("cut", code), testing::EndsWith("is not a game-data file.\nfailed"));
    EXPECT_THAT(Run("tables", "AAAA"), testing::EndsWith("is not a share code.\nfailed"));
}

}  // namespace

}  // namespace plinth::test
