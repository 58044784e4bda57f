/*
 * Plays a clip through the current mixer and holds the voice it gets back, since dropping that
 * voice is what ends the sound.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/fields.h"

namespace plinth::engine {

void AudioSource::Play() {
    Stop();
    // The mixer may return null, so a voice is not certain even after this.
    if (clip && IsRunning() && Mixer::Exists()) _voice = Mixer::Current().Play(clip, _volume, loop);
}

void AudioSource::SetVolume(float volume) {
    _volume = volume;
    if (_voice) _voice->SetVolume(volume);
}

void AudioSource::Describe(Fields& fields) {
    fields.Value("clip", clip);
    fields.Value("volume", _volume);
    fields.Value("loop", loop);
    fields.Value("autoplay", autoplay);
    fields.Action("Play", [this] { Play(); });
}

void AudioSource::OnEnabled() {
    if (autoplay) Play();
}

}  // namespace plinth::engine
