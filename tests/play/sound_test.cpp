/*
 * Opens the SDL mixer and plays the packed sounds through it, checking which voices it hands out
 * and which of them still play. Each test opens its own mixer on a driver named through the
 * environment, and the teardown clears that name for the next test.
 */
#include <gmock/gmock.h>

#include "base/files.h"
#include "engine/assets/asset_library.h"
#include "engine/sdl/device_mixer.h"
#include "support/log_capture.h"

namespace plinth::engine {
namespace {

class DeviceMixerTest : public testing::Test {
protected:
    static std::unique_ptr<Mixer> Open(const char* driver) {
        setenv("SDL_AUDIODRIVER", driver, true);
        return OpenDeviceMixer();
    }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }

    LogCapture log;
    AssetLibrary library{ProgramDirectory() / "assets"};
};

TEST_F(DeviceMixerTest, PlaysEveryPackedSound) {
    const auto mixer = Open("dummy");
    const auto bundle = library.OpenBundle("audios/sounds", 1);
    // An empty bundle would let the loop below pass without playing a sound.
    ASSERT_FALSE(bundle->Paths().empty());
    for (const std::string& path : bundle->Paths()) {
        const auto voice = mixer->Play(library.LoadSound(*bundle, path), 1, true);
        EXPECT_TRUE(voice && voice->IsPlaying()) << path;
    }
}

TEST_F(DeviceMixerTest, MusicThatWasReplacedDoesNotSilenceItsSuccessor) {
    const auto mixer = Open("dummy");
    auto home = mixer->Play(library.FindSound("MusicHome.ogg"), 1, true);
    const auto battle = mixer->Play(library.FindSound("MusicBattle.ogg"), 1, true);
    EXPECT_FALSE(home->IsPlaying());
    // The replaced voice is let go of only after its successor has started, so a release that
    // stopped whatever is playing now would show here.
    home.reset();
    EXPECT_TRUE(battle->IsPlaying());
}

TEST_F(DeviceMixerTest, IsSilentWithoutADevice) {
    EXPECT_EQ(Open("no-such-driver")->Play(library.FindSound("UI_click.wav"), 1, false), nullptr);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

}  // namespace
}  // namespace plinth::engine
