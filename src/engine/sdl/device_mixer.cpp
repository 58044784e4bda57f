/*
 * Plays clips through SDL_mixer: music is streamed, the rest is decoded whole and played on one of
 * a fixed set of channels. A starting voice writes its address in the shared device's table, and
 * touches its output only while that address is still there. The mixer and its voices share
 * ownership of the device, so it closes only when the last of them has gone. If it cannot be
 * opened, a silent mixer takes its place.
 */
#include "engine/sdl/device_mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/log.h"

namespace plinth::engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 32;

using Samples = std::shared_ptr<Mix_Chunk>;
using Stream = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

// Clamped first, as SDL_mixer takes a negative volume for a query and changes nothing. With a
// maximum of 128, 0.3 gives 38 and 1.5 gives 128.
int Level(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

int Repeats(bool loop) { return loop ? -1 : 0; }

// Reads the clip's bytes in place, so they must outlive whatever reads from them.
SDL_RWops* OpenFile(const SoundClip& clip) {
    return SDL_RWFromConstMem(clip.file.view.data(), static_cast<int>(clip.file.view.size()));
}

/// The open device, and which voice has each of its outputs: a voice that has ended may find another in its place.
struct Device {
    Device() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
        if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
            // Copied before the shutdown can overwrite it. The destructor does not run when the
            // constructor throws, so the subsystem is shut down here.
            const std::string reason = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw std::runtime_error(reason);
        }
        Mix_AllocateChannels(kChannels);
    }
    ~Device() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Addresses to compare, never to follow: a slot keeps that of a destroyed voice until another
    // voice takes it.
    std::array<const Voice*, kChannels> channels{};
    const Voice* music = nullptr;
};

class EffectVoice final : public Voice {
public:
    EffectVoice(std::shared_ptr<Device> device, int channel, Samples samples, float volume, bool loop)
        : _device(std::move(device)), _channel(channel), _samples(std::move(samples)) {
        _device->channels[_channel] = this;
        Mix_Volume(_channel, Level(volume));
        Mix_PlayChannel(_channel, _samples.get(), Repeats(loop));
    }
    // If one voice ends on channel 3 and another starts there, destroying the first must not cut
    // the second off.
    ~EffectVoice() override {
        if (HasChannel()) Mix_HaltChannel(_channel);
    }

    bool IsPlaying() const override { return HasChannel() && Mix_Playing(_channel); }
    void SetVolume(float volume) override {
        if (HasChannel()) Mix_Volume(_channel, Level(volume));
    }

private:
    bool HasChannel() const { return _device->channels[_channel] == this; }

    std::shared_ptr<Device> _device;
    int _channel;
    Samples _samples;
};

class MusicVoice final : public Voice {
public:
    MusicVoice(std::shared_ptr<Device> device, SoundRef sound, Stream stream, float volume, bool loop)
        : _device(std::move(device)), _sound(std::move(sound)), _stream(std::move(stream)) {
        _device->music = this;
        Mix_VolumeMusic(Level(volume));
        Mix_PlayMusic(_stream.get(), Repeats(loop));
    }

    // False once another music voice has started, even while that one plays.
    bool IsPlaying() const override { return _device->music == this && Mix_PlayingMusic(); }
    void SetVolume(float volume) override {
        if (_device->music == this) Mix_VolumeMusic(Level(volume));
    }

private:
    // Members are destroyed from last to first: the stream, then the bytes it reads, then the
    // share in the device.
    std::shared_ptr<Device> _device;
    /// The stream reads from its bytes.
    SoundRef _sound;
    /// Freeing it stops it.
    Stream _stream;
};

class DeviceMixer final : public Mixer {
public:
    std::unique_ptr<Voice> Play(const SoundRef& sound, float volume, bool loop) override {
        if (sound->IsMusic()) {
            Stream stream(Mix_LoadMUS_RW(OpenFile(*sound), SDL_TRUE), Mix_FreeMusic);
            if (!stream) return Undecodable(*sound);
            return std::make_unique<MusicVoice>(_device, sound, std::move(stream), volume, loop);
        }

        Samples samples = Decoded(sound);
        if (!samples) return Undecodable(*sound);
        // The first channel that is not playing, or -1 when all 32 are busy; the sound is then
        // dropped.
        const int channel = Mix_GroupAvailable(-1);
        if (channel < 0) return nullptr;
        return std::make_unique<EffectVoice>(_device, channel, std::move(samples), volume, loop);
    }

    void SetPaused(bool paused) override {
        paused ? Mix_Pause(-1) : Mix_Resume(-1);
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    }

private:
    static std::nullptr_t Undecodable(const SoundClip& clip) {
        Log::Error("Cannot decode {}: {}", clip.name, Mix_GetError());
        return nullptr;
    }

    // Erasing an entry leaves a sounding voice its own share of the samples. A failed decoding
    // stays as null, so the next call tries again.
    Samples Decoded(const SoundRef& sound) {
        std::erase_if(_decoded, [](const auto& entry) { return entry.first.expired(); });
        Samples& samples = _decoded[sound];
        if (!samples) samples = Samples(Mix_LoadWAV_RW(OpenFile(*sound), SDL_TRUE), Mix_FreeChunk);
        return samples;
    }

    std::shared_ptr<Device> _device = std::make_shared<Device>();
    std::map<std::weak_ptr<const SoundClip>, Samples, std::owner_less<>> _decoded;
};

}  // namespace

std::unique_ptr<Mixer> OpenDeviceMixer() {
    try {
        return std::make_unique<DeviceMixer>();
    } catch (const std::runtime_error& error) {
        Log::Info("No sound: {}", error.what());
        return std::make_unique<SilentMixer>();
    }
}

}  // namespace plinth::engine
