/*
 * Shares a fixed set of audio sources among sound effects by priority. A request asks
 * LeastImportantTrack for a track, compares priorities, and then fetches the clip from a cache
 * that is filled on first use. Init has to run first, as without tracks every request is turned
 * down.
 */
#include "core/assets/audio_manager.h"

#include "core/assets/asset_loader.h"
#include "core/settings/names.h"
#include "core/settings/switches.h"
#include "engine/scene/random.h"
#include "engine/scene/stage.h"

namespace plinth {

using engine::AudioSource;

AudioManager& AudioManager::Instance() {
    static AudioManager manager;
    return manager;
}

void AudioManager::Init(engine::Node& root) {
    _tracks.clear();
    for (AudioSource* source : root.FindAll<AudioSource>()) {
        source->autoplay = false;
        source->SetVolume(DEFAULT_VOLUME);
        _tracks.push_back({source});
    }
}

bool AudioManager::LoadSound(std::string_view soundName, bool loop, int priority) {
    if (!Switches::SoundEnabled) return false;
    Track* track = LeastImportantTrack();
    // A tie goes to the sound that is playing: priority 3 does not replace 3, but 4 does. An idle
    // track counts as 0, so a sound needs a priority above 0 to be played at all.
    if (!track || track->priority >= priority) return false;

    track->priority = priority;
    track->source->clip = Clip(soundName);
    track->source->loop = loop;
    track->source->Play();
    return true;
}

void AudioManager::StopAllSound() {
    for (const Track& track : _tracks) {
        if (track.source) track.source->Stop();
    }
}

void AudioManager::PlaySwitchSceneSound() {
    auto* source = engine::Stage::Current().Find<AudioSource>("EnterBattleSound");
    if (Switches::SoundEnabled && source) source->Play();
}

AudioManager::Track* AudioManager::LeastImportantTrack() {
    Track* least = nullptr;
    for (Track& track : _tracks) {
        if (!track.source) continue;
        if (!track.source->IsPlaying()) {
            // Nothing reports the end of a sound, so a finished track gives up its old priority
            // here, when it is next looked at.
            track.priority = 0;
            return &track;
        }
        if (!least || track.priority < least->priority) least = &track;
    }
    return least;
}

const engine::SoundRef& AudioManager::Clip(std::string_view soundName) {
    if (const auto found = _clips.find(soundName); found != _clips.end()) return found->second;
    // A failed load is stored as null too, so it is not tried again until Clear.
    return _clips[std::string(soundName)] =
               AssetLoader::LoadAsset<engine::SoundClip>({AssetInfoKey::Sounds, soundName});
}

void PlaySound(std::string_view soundName, int priority) {
    if (!soundName.empty()) AudioManager::Instance().LoadSound(soundName, false, priority);
}

void PlayOneOf(std::span<const std::string> soundNames, int priority) {
    // An empty first name stands for a row without sounds, so the rest are not looked at.
    if (!soundNames.empty() && !soundNames.front().empty()) PlaySound(engine::Random::Pick(soundNames), priority);
}

}  // namespace plinth
