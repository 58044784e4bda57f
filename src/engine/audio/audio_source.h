#pragma once

#include "engine/audio/mixer.h"
#include "engine/scene/codec.h"
#include "engine/scene/component.h"

namespace plinth::engine {

/// Plays one sound at a time, and falls silent when it is disabled, hidden or destroyed.
class AudioSource final : public Component {
public:
    /// From the start, in place of what it was playing.
    void Play();
    void Stop() { _voice.reset(); }
    bool IsPlaying() const { return _voice && _voice->IsPlaying(); }

    void SetVolume(float volume);

    SoundRef clip;
    bool loop = false;
    /// Plays whenever it becomes enabled and shown.
    bool autoplay = false;

private:
    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override { Stop(); }

    float _volume = 1;
    std::unique_ptr<Voice> _voice;
};

}  // namespace plinth::engine
