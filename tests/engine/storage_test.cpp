#include <algorithm>

#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/storage/data_folder.h"
#include "engine/storage/preferences.h"
#include "support/full_disk.h"
#include "support/log_capture.h"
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
        store.SetInt("it's'); --", -52);
    }
    const Preferences store(folder.Path());
    EXPECT_EQ(store.GetInt("it's'); --"), -52);
    EXPECT_EQ(store.GetInt("cards"), std::nullopt);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheLastCommitComesBack) {
    const std::function<void(Bytes&)> damages[] = {
        [](Bytes& file) { file.clear(); },
        [](Bytes& file) { file.resize(file.size() / 2); },
        [](Bytes& file) { std::ranges::fill(file, 0x5A); },
        [](Bytes& file) { std::ranges::search(file, AsBytes("precious")).front() ^= 1; },
    };
    const fs::path path = folder.Path() / "preferences.db";
    for (int number = 1; const auto& damage : damages) {
        const std::string value = fmt::format("precious {}", number);
        Preferences(folder.Path()).SetString("cards", value);
        Bytes file = ReadFile(path);
        damage(file);
        WriteFile(path, file);

        EXPECT_EQ(Preferences(folder.Path()).GetString("cards"), value);
        EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", path.string(), number++)), file);
    }
}

TEST_F(PreferencesTest, AFailedWriteIsToldOnceAndTriedAgain) {
    Preferences store(folder.Path());
    int told = 0;
    store.OnWriteFailed = [&] { ++told; };
    store.SetString("gems", "10");
    store.Commit();

    store.SetString("gems", "20");
    bool stored = false;
    {
        const FullDisk full(16);
        stored |= store.Commit();
        clock.Advance(Preferences::kRetryInterval);
        stored |= store.Commit();
    }
    EXPECT_FALSE(stored);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(OnDisk("gems"), "10");

    clock.Advance(Preferences::kRetryInterval);
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(OnDisk("gems"), "20");
}

TEST(DataFolder, IsRefusedWhileAnotherHasIt) {
    const TemporaryFolder parent;
    const fs::path path = parent.Path() / "new/folder";
    {
        const DataFolder first(path);
        EXPECT_THROW(DataFolder{path}, FolderInUse);
    }
    EXPECT_NO_THROW(DataFolder{path});
}

TEST(DataFolder, KeepsWhatCanBeMadeAgainInTheDesktopsCacheOrNowhere) {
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
    put("HOME", home);
    put("XDG_CACHE_HOME", cache);
}

}  // namespace
}  // namespace plinth::engine
