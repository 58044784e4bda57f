#pragma once

#include <string>
#include <string_view>

#include "online/advertising.h"

namespace plinth {

/// Starts the advertising service and keeps it for the run. The application object owns the one helper.
class AdsHelper {
public:
    static constexpr std::string_view placementId = "rewardedVideo";

    /// Null while there is none.
    static AdsHelper* Instance() { return _instance; }

    AdsHelper() { _instance = this; }
    ~AdsHelper() {
        if (_instance == this) _instance = nullptr;
    }
    AdsHelper(const AdsHelper&) = delete;
    AdsHelper& operator=(const AdsHelper&) = delete;

    /// To be called before the first frame.
    void Start() {
        if (online::Advertising::IsSupported()) _service.Initialize(androidGameID, enableTestMode);
    }

    online::Advertising& Service() { return _service; }

    std::string iosGameID = "plinth";
    std::string androidGameID = "plinth";
    bool enableTestMode = true;

private:
    static inline AdsHelper* _instance = nullptr;

    online::Advertising _service;
};

}  // namespace plinth
