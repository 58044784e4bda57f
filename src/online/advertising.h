#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace plinth::online {

enum class ShowResult { Failed, Skipped, Finished };

/// Stands in for an advertising service. It fetches nothing: a placement has a video ready once the game has
/// installed a player for it.
class Advertising {
public:
    using OnResult = std::function<void(ShowResult)>;
    /// Plays a video, and says once how it ended.
    using VideoPlayer = std::function<void(OnResult)>;

    static bool IsSupported() { return true; }
    void Initialize(std::string_view /*gameId*/, bool /*testMode*/) { _initialized = true; }

    /// An empty player takes the placement's video away.
    void InstallPlayer(std::string_view placement, VideoPlayer player) {
        _players[std::string(placement)] = std::move(player);
    }

    bool IsReady(std::string_view placement) const {
        const auto found = _players.find(placement);
        return _initialized && found != _players.end() && found->second;
    }

    void Show(std::string_view placement, OnResult onResult) const {
        if (!IsReady(placement)) return onResult(ShowResult::Failed);
        _players.find(placement)->second(std::move(onResult));
    }

private:
    bool _initialized = false;
    std::map<std::string, VideoPlayer, std::less<>> _players;
};

}  // namespace plinth::online
