#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings/game_constant.h"
#include "engine/audio/audio_source.h"

namespace plinth {

/// Plays sound effects by name on a fixed set of tracks. When all are busy, a sound takes the track of a less
/// important one or is not played.
class AudioManager {
public:
    static constexpr float DEFAULT_VOLUME = 0.5f;

    static AudioManager& Instance();

    /// Every audio source on or below `root` becomes a track.
    void Init(engine::Node& root);

    /// Returns whether the sound got a track.
    bool LoadSound(std::string_view soundName, bool loop = false, int priority = GameConstant::SOUND_PRIORITY_DEFAULT);
    void StopAllSound();
    /// Forgets the clips. What is playing plays to its end.
    void Clear() { _clips.clear(); }
    /// Plays the audio source of the node "EnterBattleSound".
    void PlaySwitchSceneSound();

private:
    struct Track {
        engine::Ref<engine::AudioSource> source;
        int priority = 0;
    };

    Track* LeastImportantTrack();
    const engine::SoundRef& Clip(std::string_view soundName);

    std::vector<Track> _tracks;
    /// Null for a clip that could not be loaded.
    std::map<std::string, engine::SoundRef, std::less<>> _clips;
};

/// `PlaySound(AssetName::UI_click)`. An empty name, as in a table's row without that sound, plays nothing.
void PlaySound(std::string_view soundName, int priority = GameConstant::SOUND_PRIORITY_DEFAULT);
/// One of a row's sounds, by chance; nothing when there are none.
void PlayOneOf(std::span<const std::string> soundNames, int priority = GameConstant::SOUND_PRIORITY_DEFAULT);

}  // namespace plinth
