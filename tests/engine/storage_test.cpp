/*
 * Checks that stored data survives failures, and where the engine keeps it. The Preferences tests
 * write through a live store, then read a copy of its folder to learn what has reached the disk,
 * apart from what the store merely holds in memory. Damage, a full disk and a read-only mount are
 * staged from outside, and a virtual clock replaces the wait between retries. The DataFolder tests
 * cover exclusive use of a folder and the choice of a cache path from the environment.
 */
#include <algorithm>
#include <functional>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/files.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "support/full_disk.h"
#include "support/log_capture.h"
#include "support/read_only_folder.h"
#include "support/temporary_folder.h"
#include "support/virtual_clock.h"

namespace plinth::engine {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public testing::Test {
protected:
    /// What the next start would find if the power went now.
    std::optional<std::string> OnDisk(std::string_view key) {
        TemporaryFolder copy;
        fs::copy(folder.Path(), copy.Path());
        return Preferences(copy.Path()).GetString(key);
    }

    LogCapture log;
    VirtualClock clock;
    TemporaryFolder folder;
};

TEST_F(PreferencesTest, ChangesAreSeenAtOnceAndStoredTogether) {
    {
        Preferences store(folder.Path());
        store.SetString("cards", "one");
        store.SetString("gone", "soon");
        ASSERT_TRUE(store.Commit());

        store.SetString("cards", "two");
        store.Delete("gone");
        EXPECT_EQ(store.GetString("cards"), "two");
        EXPECT_FALSE(store.HasKey("gone"));
        EXPECT_EQ(OnDisk("cards"), "one");

        ASSERT_TRUE(store.Commit());
        EXPECT_EQ(OnDisk("cards"), "two");
        EXPECT_EQ(OnDisk("gone"), std::nullopt);
        // No Commit follows, so the value read back after the block shows that closing the store
        // writes too. The quote in the key must come through as plain text.
        store.SetInt("it's'); --", -52);
    }
    const Preferences store(folder.Path());
    EXPECT_EQ(store.GetInt("it's'); --"), -52);
    // The stored value is the string "two"; one of another kind reads as none, not as 0.
    EXPECT_EQ(store.GetInt("cards"), std::nullopt);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastCommitComesBack) {
    // The last one flips a single bit, p to q, and keeps the length, so only a check of the
    // contents can tell. It needs the value to lie in the file as plain bytes.
    const std::function<void(Bytes&)> damages[] = {
        [](Bytes& file) { file.clear(); },
        [](Bytes& file) { file.resize(file.size() / 2); },
        [](Bytes& file) { std::ranges::fill(file, 0x5A); },
        [](Bytes& file) { std::ranges::search(file, AsBytes("precious")).front() ^= 1; },
    };
    const fs::path path = folder.Path() / "preferences.db";
    for (int number = 1; const auto& damage : damages) {
        const std::string value = fmt::format("precious {}", number);
        // The store lives for this statement alone, so its value is written before the file is
        // read and damaged.
        Preferences(folder.Path()).SetString("cards", value);
        Bytes file = ReadFile(path);
        damage(file);
        WriteFile(path, file);

        EXPECT_EQ(Preferences(folder.Path()).GetString("cards"), value);
        // number goes up only here, after its last use in the round: the first round stores
        // "precious 1" and expects the suffix .damaged-1.
        EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", path.string(), number++)), file);
    }
}

TEST_F(PreferencesTest, AFailedWriteIsToldOnceAndTriedAgain) {
    Preferences store(folder.Path());
    std::vector<std::error_code> told;
    store.OnWriteFailed = [&](std::error_code cause) { told.push_back(cause); };
    store.SetString("gems", "10");
    store.Commit();

    store.SetString("gems", "20");
    bool stored = false;
    {
        const FullDisk full(16);
        // Both tries run whatever the first gives, since |= does not short-circuit. The clock
        // moves on one retry interval between them, and still told must end with a single entry.
        stored |= store.Commit();
        clock.Advance(Preferences::kRetryInterval);
        stored |= store.Commit();
    }
    EXPECT_FALSE(stored);
    // The file may grow no further, which is all that a full disk tells either.
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], std::errc::file_too_large);
    EXPECT_EQ(OnDisk("gems"), "10");

    clock.Advance(Preferences::kRetryInterval);
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(OnDisk("gems"), "20");
}

/// Runs `body` in a child that alone sees `folder` turned read-only, as a disk that the system remounts so would be,
/// and returns its exit status; or nothing where this machine has no mount namespaces for it.
std::optional<int> WithFolderReadOnly(const fs::path& folder, const std::function<int()>& body) {
    // The child works on its own copy of memory, so nothing it sets in the store reaches the
    // parent; only the exit status comes back. It leaves by _exit, since a child that ran on would
    // repeat the test's clean-up on the parent's folder.
    const pid_t child = ::fork();
    if (child == 0) {
        if (!ReadOnlyFolder::EnterPrivateMounts()) ::_exit(255);
        try {
            const ReadOnlyFolder readOnly(folder);
            ::_exit(body());
        } catch (const std::system_error&) {
            ::_exit(255);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // 255 is kept for a child that could not set up the mount, so body has 0 to 254 for its own
    // results.
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 255) return std::nullopt;
    return WEXITSTATUS(status);
}

TEST_F(PreferencesTest, AFolderTurnedReadOnlyIsToldAsSuch) {
    Preferences store(folder.Path());
    store.SetString("gems", "10");
    ASSERT_TRUE(store.Commit());

    const auto told = WithFolderReadOnly(folder.Path(), [&] {
        std::error_code cause;
        store.OnWriteFailed = [&](std::error_code failure) { cause = failure; };
        store.SetString("gems", "20");
        return !store.Commit() && cause == std::errc::read_only_file_system ? 0 : 1;
    });
    if (!told) GTEST_SKIP() << "No mount namespaces here.";
    EXPECT_EQ(told, 0);
    EXPECT_EQ(OnDisk("gems"), "10");
}

TEST(DataFolder, IsRefusedWhileAnotherHasIt) {
    const TemporaryFolder parent;
    const fs::path path = parent.Path() / "new/folder";
    {
        const DataFolder first(path);
        // Refused even within the same process, until first goes out of scope.
        EXPECT_THROW(DataFolder{path}, FolderInUse);
    }
    EXPECT_NO_THROW(DataFolder{path});
}

TEST(DataFolder, KeepsWhatCanBeMadeAgainInTheDesktopsCacheOrNowhere) {
    // Copied into a string at once, since a later setenv may invalidate what getenv returned.
    const auto read = [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const auto put = [](const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    };
    const std::optional<std::string> home = read("HOME"), cache = read("XDG_CACHE_HOME");

    const struct {
        std::optional<std::string> home, cache;
        fs::path expected;
    } cases[] = {
        {"/home/ann", "/var/cache/ann", "/var/cache/ann/plinth"},
        {"/home/ann", std::nullopt, "/home/ann/.cache/plinth"},
        // A relative one means nothing, whatever the folder the game was started from.
        {"/home/ann", "cache", "/home/ann/.cache/plinth"},
        {"/home/ann", "", "/home/ann/.cache/plinth"},
        // No home is no cache, not a game that cannot start.
        {std::nullopt, std::nullopt, ""},
        {"", "cache", ""},
    };
    for (const auto& each : cases) {
        put("HOME", each.home);
        put("XDG_CACHE_HOME", each.cache);
        EXPECT_EQ(DataFolder::DefaultCachePath("plinth"), each.expected)
            << each.home.value_or("(none)") << ", " << each.cache.value_or("(none)");
    }
    // The environment belongs to the whole process, so later tests need it back as it was.
    put("HOME", home);
    put("XDG_CACHE_HOME", cache);
}

}  // namespace
}  // namespace plinth::engine
