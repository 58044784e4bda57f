#pragma once

#include <memory>
#include <string>

#include "base/shared_bytes.h"
#include "engine/scene/sole.h"

namespace plinth::engine {

/// A sound as its file holds it.
struct SoundClip {
    std::string name;
    SharedBytes file;

    /// Music is decoded as it plays, and only one piece plays at a time.
    bool IsMusic() const { return name.ends_with(".ogg"); }
};

using SoundRef = std::shared_ptr<const SoundClip>;

/// One sounding of a clip. Destroying it silences it.
class Voice {
public:
    virtual ~Voice() = default;
    virtual bool IsPlaying() const = 0;
    virtual void SetVolume(float volume) = 0;
};

/// What makes sounds heard.
class Mixer : public Sole<Mixer> {
public:
    virtual ~Mixer() = default;
    /// Null when the sound cannot be played.
    virtual std::unique_ptr<Voice> Play(const SoundRef& sound, float volume, bool loop) = 0;
    /// Holds every voice where it is, for while the window is minimised.
    virtual void SetPaused(bool paused) = 0;
};

/// Stands in when there is no audio device.
class SilentMixer final : public Mixer {
public:
    std::unique_ptr<Voice> Play(const SoundRef&, float, bool) override { return nullptr; }
    void SetPaused(bool) override {}
};

}  // namespace plinth::engine
