#pragma once

#include <string_view>

namespace plinth {

inline constexpr std::string_view Backend_Gem = "GM";
inline constexpr std::string_view Backend_Medal = "Medal";
inline constexpr std::string_view Backend_Grade = "Grade";
inline constexpr std::string_view Backend_Ads = "Ads";

/// What the rules tell the backend, without waiting for an answer. While no client is connected, as in the simulator,
/// this class itself stands in and drops the calls.
class BackendMirror {
public:
    static BackendMirror& Current() {
        static BackendMirror nobody;
        return _connected ? *_connected : nobody;
    }

    virtual ~BackendMirror() {
        if (_connected == this) _connected = nullptr;
    }

    virtual void AddCurrency(int /*amount*/) {}
    virtual void SubtractCurrency(int /*amount*/) {}
    /// The medal score has changed by that much.
    virtual void ChangeMedals(int /*change*/) {}
    virtual void UpdateUserData(std::string_view /*key*/, std::string_view /*value*/) {}
    virtual void GetLeaderboardAroundPlayer() {}

protected:
    /// Makes this the current mirror until it is destroyed.
    void Connect() { _connected = this; }

private:
    static inline BackendMirror* _connected = nullptr;
};

}  // namespace plinth
