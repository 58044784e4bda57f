#pragma once

#include <string>

#include "core/notifications/subscriptions.h"
#include "front/app/progress_page.h"

namespace plinth {

/// The start-up screen. It loads the bundles, the tables and the profile while it logs in, and leaves for the home
/// screen when both are over, however the login went.
class CoverPage final : public ProgressPage {
private:
    void Describe(engine::Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    engine::Routine Download();
    engine::Routine DownloadBundles();

    engine::Ref<engine::Text> _infoText;
    engine::Ref<engine::Text> _versionText;
    /// The scene has this wording itself, because the texts are not loaded yet.
    std::string _infoInChinese;
    Subscriptions _subscriptions;
    bool _clientDownload = false;
    bool _clientLogin = false;
};

}  // namespace plinth
